/*
 * Turns a message type and a text into one rich-text line and writes it to the engine log. Push
 * drops empty text and Format joins the tag to the body, taking colours and type name from three
 * switches.
 */
#include "game/framework/log_messager.h"

#include "engine/base/log.h"

namespace QUELM::Logger {

std::string LogMessager::GetColorSystem(MessageType type) {
  switch (type) {
    case MessageType::System:
      return "#0069C0";
    case MessageType::Debug:
      return "#153850";
    case MessageType::Game:
      return "#000000";
    case MessageType::Error:
      return "#B80054";
  }
  // Reached only by a value outside the enum, such as one cast from an integer, since each named
  // case returns.
  return "";
}

std::string LogMessager::GetColorMessage(MessageType type) {
  switch (type) {
    case MessageType::System:
    case MessageType::Debug:
    case MessageType::Game:
    case MessageType::Error:
      return "#000000";
  }
  return "";
}

std::string LogMessager::TypeName(MessageType type) {
  switch (type) {
    case MessageType::System:
      return "System";
    case MessageType::Debug:
      return "Debug";
    case MessageType::Game:
      return "Game";
    case MessageType::Error:
      return "Error";
  }
  return std::to_string(static_cast<int>(type));
}

std::string LogMessager::Format(std::string_view text, MessageType type) {
  std::string line;
  // Markup, colours and tag add at most 62 characters for the named types (System is the longest),
  // so 64 avoids regrowing the string.
  line.reserve(text.size() + 64);
  line += "<color=";
  line += GetColorSystem(type);
  line += "><b>[";
  line += TypeName(type);
  line += "] </b></color><color=";
  line += GetColorMessage(type);
  line += ">";
  line += text;
  line += "</color>";
  return line;
}

void LogMessager::Push(std::string_view text, MessageType type) {
  if (text.empty()) return;
  engine::Log::Info(Format(text, type));
}

void LogMessager::Push(std::string_view text) { Push(text, MessageType::Debug); }

}  // namespace QUELM::Logger
