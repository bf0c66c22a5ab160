#pragma once
// The consent (terms of service) dialog: two links and a button that closes it. The UI kit
// implements it for windowed runs; ImmediateConsentDialog is the default.
//
// Contract: Show calls onClosed exactly once, when the player has accepted.
#include <functional>
#include <string>

namespace engine {

class ConsentDialog {
 public:
  virtual ~ConsentDialog() = default;
  virtual void Show(const std::string& termsUrl, const std::string& privacyUrl, std::function<void()> onClosed) = 0;
};

// Nothing to show headless: logs the links and closes at once, inside Show.
class ImmediateConsentDialog final : public ConsentDialog {
 public:
  void Show(const std::string& termsUrl, const std::string& privacyUrl, std::function<void()> onClosed) override;
  int timesShown() const { return timesShown_; }

 private:
  int timesShown_ = 0;
};

}  // namespace engine
