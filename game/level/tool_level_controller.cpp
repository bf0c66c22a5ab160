/*
 * Makes, shows, hides and destroys the tool of one stage. StartWork and EndWork do no work
 * themselves: they raise the controller's own events, whose handlers are attached in Initialize
 * and removed in Deinitialize. The handlers reach the tool through _toolController and do nothing
 * while it is null, so a stage whose tool could not be made still runs without one.
 */
#include "game/level/tool_level_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "game/config/game_data.h"
#include "game/framework/log_messager.h"
#include "game/mechanics/character.h"
#include "game/mechanics/safe_result.h"
#include "game/mechanics/tool_controller.h"

namespace {
using QUELM::Logger::LogMessager;

void Error(const std::string& text) { LogMessager::Push(text, LogMessager::MessageType::Error); }
}  // namespace

void ToolLevelController::StartWork() {
  if (!OnShouldStartWork.Empty()) OnShouldStartWork();
}

void ToolLevelController::EndWork() {
  if (!OnShouldEndWork.Empty()) OnShouldEndWork();
}

void ToolLevelController::Initialize() {
  const std::string kind(WorkTypeName(_type));
  const engine::TemplateRef tool = GameData::GetTemplates().GetTool(_type);
  if (!tool) {
    Error("ToolLevelController: GameData has no tool template for the stage " + kind);
  } else if (engine::GameObject* made = engine::Templates::Instantiate(tool.name)) {
    _toolController = made->GetComponent<ToolController>();
    if (!_toolController) {
      Error("ToolLevelController: the tool template \"" + tool.name + "\" of " + kind + " has no ToolController");
      // Nothing would refer to this object once the function returns, so it is removed here
      // instead of staying in the scene.
      engine::Destroy(made);
    } else {
      made->SetActive(false);
    }
  }
  // The flag keeps a repeated Initialize from adding the handlers twice, which would run each of
  // them twice per event.
  if (!subscribed) {
    OnShouldStartWork.Add(this, &ToolLevelController::OnStartWork);
    OnShouldEndWork.Add(this, &ToolLevelController::OnEndWork);
    subscribed = true;
  }
}

void ToolLevelController::OnStartWork() {
  ToolController* tool = _toolController.get();
  if (!tool) return;
  tool->gameObject()->SetActive(true);
  // The tool is already visible by now; a missing SafeResult, customer or camera only skips the
  // camera redirection.
  SafeResult* safe = tool->GetComponent<SafeResult>();
  if (!safe) return;
  Character* customer = engine::FindObjectOfType<Character>();
  engine::Camera* camera = customer ? customer->RenderTextureCamera() : nullptr;
  if (!camera) return;
  _renderTextureCamera = camera;
  camera->targetTexture(safe->toolRenderTexture);
}

// Only hides the tool; the camera keeps the target texture it was given in OnStartWork.
void ToolLevelController::OnEndWork() {
  if (ToolController* tool = _toolController.get()) tool->gameObject()->SetActive(false);
}

void ToolLevelController::Deinitialize() {
  if (ToolController* tool = _toolController.get()) engine::Destroy(tool->gameObject());
  // With the reference cleared and the flag below reset, a second call finds nothing to destroy or
  // unsubscribe.
  _toolController.reset();
  if (subscribed) {
    OnShouldStartWork.Remove(this, &ToolLevelController::OnStartWork);
    OnShouldEndWork.Remove(this, &ToolLevelController::OnEndWork);
    subscribed = false;
  }
}
