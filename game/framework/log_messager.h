#pragma once
// LogMessager: every framework log line goes through Push, which prefixes the message type in
// colour and bold using the platform log's rich-text markup:
//   <color=#0069C0><b>[System] </b></color><color=#000000>GameManager initialized</color>
// Warning: tests and tools read this exact shape; the colours are part of the line format.
#include <string>
#include <string_view>

namespace QUELM::Logger {

class LogMessager {
 public:
  enum class MessageType { System = 0, Debug = 1, Game = 2, Error = 3 };

  // --- writing: one line at information level (also for Error); an empty text writes nothing
  static void Push(std::string_view text, MessageType type);
  static void Push(std::string_view text);  // as Debug

  // --- formatting
  static std::string GetColorSystem(MessageType type);   // colour of the [Type] tag
  static std::string GetColorMessage(MessageType type);  // colour of the text
  // "System", "Debug", "Game", "Error"; the decimal value for anything else.
  static std::string TypeName(MessageType type);
  // The whole line Push writes.
  static std::string Format(std::string_view text, MessageType type);
};

}  // namespace QUELM::Logger
