/*
 * Keeps a strip at the top of the screen in step with the store's reason for unsaved changes.
 * Install builds the objects once and hides the strip; from then on Update polls the store each
 * frame, retries the save at intervals and calls Show when the reason differs from the one shown
 * last.
 */
#include "engine/services/ui_save_notice.h"

#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/services/service_ticker.h"
#include "engine/services/ui_overlay_kit.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// --- look of the strip (canvas units of the 1080 x 1920 reference)
constexpr float kStripHeight = 110.0f;
constexpr glm::vec2 kTextSize{1000.0f, kStripHeight};
constexpr int kFontSize = 36;
constexpr const char* kLead = "Progress is not being saved: ";

Ref<SaveNotice>& Installed() {
  static Ref<SaveNotice> notice;
  return notice;
}
const bool kRegistered = StaticRegistry::Register("engine::SaveNotice", [] { Installed() = {}; });

}  // namespace

SaveNotice* SaveNotice::Install() {
  (void)kRegistered;
  if (SaveNotice* notice = Installed().get()) return notice;
  if (!World::HasCurrent()) return nullptr;
  GameObject* root = GameObject::CreateUI(kObjectName);
  SceneManager::DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  auto* notice = root->AddComponent<SaveNotice>();

  // The kit's panel, moved to the top edge and stretched across.
  Image* strip = ui_overlay::Panel(*root, {0.0f, kStripHeight});
  strip->raycastTarget = false;
  RectTransform* rect = strip->gameObject()->rectTransform();
  // The anchors span the parent's width, so the panel's width of 0 means no difference from full
  // width. With the pivot on the top edge, the 110 units of height hang down from it.
  rect->anchorMin = {0.0f, 1.0f};
  rect->anchorMax = {1.0f, 1.0f};
  rect->pivot = {0.5f, 1.0f};
  rect->anchoredPosition = {0.0f, 0.0f};
  notice->label_ = ui_overlay::Label("reason", *strip->gameObject(), {0.0f, 0.0f}, kTextSize, "", kFontSize);
  notice->strip_ = strip->gameObject();
  // Only the strip is switched off. The root that carries the notice stays active, so Update goes
  // on watching the store.
  strip->gameObject()->SetActive(false);
  Installed() = notice;
  return notice;
}

bool SaveNotice::shown() const {
  GameObject* strip = strip_.get();
  return strip && strip->activeSelf();
}

std::string SaveNotice::text() const {
  Text* label = label_.get();
  return shown() && label ? label->text : std::string();
}

void SaveNotice::Update() {
  std::string reason = Prefs::UnsavedReason();
  if (!reason.empty() && ServiceTime() >= nextRetry_) {
    // Set before the try, so a failing store is asked at most every 5 seconds: a try at 12.0 s
    // puts the next at 17.0 s or later. A first try that succeeds clears reason, and the strip
    // never appears.
    nextRetry_ = ServiceTime() + kRetrySeconds;
    if (Prefs::Retry()) reason.clear();
  }
  if (reason != reason_) Show(reason);
}

void SaveNotice::Show(const std::string& reason) {
  reason_ = reason;
  if (Text* label = label_.get()) label->text = reason.empty() ? "" : kLead + reason + ".";
  if (GameObject* strip = strip_.get()) strip->SetActive(!reason.empty());
}

}  // namespace engine
