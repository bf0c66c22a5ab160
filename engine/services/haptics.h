#pragma once
// Haptics by kind name ("light", "success", ...): the game names the kinds, a provider plays
// them. The default logs "haptic <kind>"; tests record.
#include <string>
#include <vector>

namespace engine {

class HapticsProvider {
 public:
  virtual ~HapticsProvider() = default;
  virtual void Play(const std::string& kind) = 0;
};

class LoggingHaptics final : public HapticsProvider {
 public:
  void Play(const std::string& kind) override;
};

class RecordingHaptics final : public HapticsProvider {
 public:
  void Play(const std::string& kind) override { played_.push_back(kind); }
  const std::vector<std::string>& played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  std::vector<std::string> played_;
};

// The game's entry: plays through Services::Haptics().
class Haptics {
 public:
  static void Play(const std::string& kind);
};

}  // namespace engine
