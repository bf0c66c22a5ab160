#pragma once
// The notice that progress is not being saved: a strip along the top of the screen that says why
// ("Progress is not being saved: the disk is full."), up while the store reports changes it could
// not commit (Prefs::UnsavedReason). It catches no pointer, so the game plays on under it. While
// it is up it asks the store to try again every kRetrySeconds of real time, so it goes once saving
// works again even if the game writes nothing meanwhile (every write retries as well).
//
// Lifetime: Install() makes one persistent object ("[service] save notice") in the current world
// and returns the one there is on later calls; it goes with its world.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/services/ui_consent_dialog.h"

namespace engine {

class GameObject;
class Text;

class SaveNotice final : public Behaviour {
 public:
  // Over the game, under the dialogs that take the whole screen.
  static constexpr int kSortingOrder = UiConsentDialog::kSortingOrder - 1;
  static constexpr double kRetrySeconds = 5.0;
  static constexpr const char* kObjectName = "[service] save notice";

  // The notice of the current world, made on first call; null without a world.
  static SaveNotice* Install();

  bool shown() const;
  // What the strip says ("" while it is hidden).
  std::string text() const;

  void Update() override;

 private:
  void Show(const std::string& reason);

  Ref<GameObject> strip_;
  Ref<Text> label_;
  std::string reason_;
  double nextRetry_ = 0.0;
};

}  // namespace engine
