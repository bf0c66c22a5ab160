#pragma once
// Haptics by kind name ("LightImpact", "Success", ...): the game names the kinds, a provider
// plays them. The default, for machines without a vibration motor, logs "haptic <kind>" the first
// time each kind is asked for and counts the rest (a tool asks every frame it moves); tests record.
#include <map>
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
  // How often each kind was asked for.
  int played(const std::string& kind) const;

 private:
  std::map<std::string, int> played_;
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
