/*
 * Builds the controllers of one level and runs them as a group. The constructor creates each
 * controller and then collects plain pointers to them in one list, which Initialize and
 * Deinitialize walk from front to back. The unique_ptr members own the controllers; the list only
 * refers to them.
 */
#include "game/level/level_controllers.h"

namespace {

std::vector<std::unique_ptr<ToolLevelController>> MakeTools(const std::vector<WorkType>& types) {
  std::vector<std::unique_ptr<ToolLevelController>> tools;
  tools.reserve(types.size());
  for (WorkType type : types) tools.push_back(std::make_unique<ToolLevelController>(type));
  return tools;
}

std::vector<LevelController*> InOrder(const LevelControllers& bundle) {
  std::vector<LevelController*> order{bundle.workSequenceLevelController.get(),
                                      bundle.characterAnimationLevelController.get(),
                                      bundle.bonusLevelController.get()};
  for (const auto& tool : bundle.toolLevelControllers) order.push_back(tool.get());
  return order;
}

}  // namespace

// Members are constructed in the order the header declares them, not the order written here.
// `controllers` is declared last because InOrder reads the other members through *this.
LevelControllers::LevelControllers(const std::vector<WorkType>& toolsTypes)
    : toolLevelControllers(MakeTools(toolsTypes)),
      workSequenceLevelController(std::make_unique<WorkSequenceLevelController>()),
      characterAnimationLevelController(std::make_unique<CharacterAnimationLevelController>()),
      bonusLevelController(std::make_unique<BonusLevelController>()),
      controllers(InOrder(*this)) {}

void LevelControllers::Initialize() {
  for (LevelController* controller : controllers) controller->Initialize();
}

void LevelControllers::Deinitialize() {
  for (LevelController* controller : controllers) controller->Deinitialize();
}

ToolLevelController* LevelControllers::GetToolLevelController(WorkType type) const {
  for (const auto& tool : toolLevelControllers)
    if (tool->GetType() == type) return tool.get();
  return nullptr;
}
