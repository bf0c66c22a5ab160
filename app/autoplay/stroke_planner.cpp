#include "app/autoplay/stroke_planner.h"

#include <algorithm>

#include "app/autoplay/hair_view.h"
#include "app/autoplay/screen_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particle_system.h"
#include "game/mechanics/shaving_foam.h"
#include "game/mechanics/tool_controller.h"
#include "game/mechanics/trail_controll.h"
#include "game/scenes/foam_templates.h"

namespace app::autoplay {
namespace {

// A careless hand calls a stage done once this share of its work is left.
constexpr float kCarelessLeavesShare = 0.45f;
// Strokes in a row that changed nothing before the stage is given up.
constexpr int kStaleStrokes = 3;
// Work cells left that a perfect hand does not go back for (stray texels at the rim).
constexpr int kLeftoverCells = 2;
// The trail's width when the tool has none to say (world units).
constexpr float kDefaultBrush = 0.5f;
// Names of the things the foam, razor and vacuum stages work on.
const char* const kSweepTargets[] = {"Scrap", "Foam", "Beard", "Stubble"};
// Rows of things a sweep goes along, in window heights.
constexpr float kRowShare = 0.03f;
// How fast a sweep goes, in window heights a frame, and the frames it rests on each thing once
// a sweep changed nothing.
constexpr float kSweepStepShare = 0.01f;
constexpr int kRestFrames = 4;
// How far the tool rubs over a lone thing, in window heights.
constexpr float kRubShare = 0.02f;
// Cells per side of the blocks whose reach is tested at their middle.
constexpr int kReachBlock = 4;
// Sweeps over a stage without anything found to sweep, before it is left to end by itself.
constexpr int kBlindSweeps = 2;

// The active tool's trail and where its working point sits from the finger, in window pixels.
struct ToolReach {
  float brush = kDefaultBrush;
  glm::vec2 offset{0.0f};
};

ToolReach ReadTool() {
  ToolReach reach;
  engine::Camera* camera = engine::Camera::main();
  for (ToolController* tool : engine::FindObjectsOfType<ToolController>()) {
    TrailControll* trail = tool->trailControll.get();
    if (!trail) continue;
    if (trail->size > 0.0f) reach.brush = trail->size;
    engine::Transform* spawn = trail->SpawnPoint.get();
    if (camera && spawn) {
      const glm::vec3 a = camera->WorldToScreenPoint(spawn->position());
      const glm::vec3 b = camera->WorldToScreenPoint(tool->transform()->position());
      reach.offset = glm::vec2(a.x - b.x, a.y - b.y);
    }
    break;
  }
  return reach;
}

bool OnScreen(glm::vec2 p) {
  return p.x >= 1.0f && p.y >= 1.0f && p.x < engine::Screen::width() - 1.0f && p.y < engine::Screen::height() - 1.0f;
}

}  // namespace

void StrokePlanner::Begin(WorkType stage, uint64_t customer) {
  stage_ = stage;
  customer_ = customer;
  begun_ = true;
  done_ = false;
  firstWorkable_ = lastWorkable_ = firstTarget_ = -1;
  if (stage == WorkType::Haircut || stage == WorkType::HairColor || stage == WorkType::HairExtension)
    outcomes_.push_back({stage, 0.0f, 0.0f});
  stale_ = sweeps_ = 0;
  reachable_.clear();
}

std::optional<Gesture> StrokePlanner::Next(WorkType stage, uint64_t customer) {
  if (!begun_ || stage != stage_ || customer != customer_) Begin(stage, customer);
  if (done_) return std::nullopt;
  std::optional<Gesture> g;
  switch (stage) {
    case WorkType::Haircut:
    case WorkType::HairColor:
    case WorkType::HairExtension:
      g = NextOnHair();
      break;
    default:
      g = NextSweep();
      break;
  }
  if (!g) done_ = true;
  return g;
}

std::optional<Gesture> StrokePlanner::NextOnHair() {
  const std::optional<HairView> view = hair_.Read();
  if (!view) return std::nullopt;
  const ToolReach tool = ReadTool();
  constexpr int n = HairView::kCells;
  CoverageGrid grid(n);
  if (reachable_.empty()) {
    // Hit-testing the interface costs; blocks of cells are small beside any button.
    reachable_.assign(static_cast<size_t>(n * n), false);
    for (int by = 0; by < n; by += kReachBlock)
      for (int bx = 0; bx < n; bx += kReachBlock) {
        const glm::vec2 middle(static_cast<float>(bx) + kReachBlock * 0.5f - 0.5f,
                               static_cast<float>(by) + kReachBlock * 0.5f - 0.5f);
        const glm::vec2 finger = view->ScreenOf(middle) - tool.offset;
        const bool reach = OnScreen(finger) && !OverInterface(finger);
        for (int y = by; y < std::min(n, by + kReachBlock); ++y)
          for (int x = bx; x < std::min(n, bx + kReachBlock); ++x) reachable_[grid.Index(x, y)] = reach;
      }
  }
  grid.reachable = reachable_;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const size_t i = grid.Index(x, y);
      if (view->extension()) {
        grid.target[i] = view->ordered(x, y) && !view->worked(x, y);
        grid.forbidden[i] = !view->ordered(x, y);
      } else if (view->painting()) {
        grid.target[i] = view->hairNow(x, y) && !view->worked(x, y);
        grid.forbidden[i] = false;
      } else {
        grid.target[i] = view->hairNow(x, y) && !view->ordered(x, y);
        grid.forbidden[i] = view->ordered(x, y);
      }
    }
  int mustStay = 0, spoiled = 0;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const size_t i = grid.Index(x, y);
      mustStay += grid.forbidden[i] ? 1 : 0;
      spoiled += grid.forbidden[i] && view->worked(x, y) ? 1 : 0;
    }
  const float radius = view->CellsOf(tool.brush);
  const CoverageFields& fields = fields_.For(grid, radius, skill_);
  const CoverageStatus status = Measure(grid, fields);
  if (firstWorkable_ < 0) firstWorkable_ = status.workable;
  if (firstTarget_ < 0) firstTarget_ = status.target;
  if (!outcomes_.empty()) {
    outcomes_.back().done = firstTarget_ > 0 ? 1.0f - static_cast<float>(status.target) / firstTarget_ : 1.0f;
    outcomes_.back().spoiled = mustStay > 0 ? static_cast<float>(spoiled) / mustStay : 0.0f;
  }
  if (status.workable <= kLeftoverCells) return std::nullopt;
  if (skill_ == Skill::Careless && status.workable <= firstWorkable_ * kCarelessLeavesShare) return std::nullopt;
  stale_ = lastWorkable_ >= 0 && status.workable >= lastWorkable_ ? stale_ + 1 : 0;
  lastWorkable_ = status.workable;
  if (stale_ >= kStaleStrokes) return std::nullopt;
  const std::optional<CellStroke> stroke = PlanStroke(grid, fields, radius, skill_, dice_);
  if (!stroke) return std::nullopt;
  Gesture g;
  g.points = {view->ScreenOf(stroke->from) - tool.offset, view->ScreenOf(stroke->to) - tool.offset};
  return g;
}

// Where the things this stage works on are, in world space: the foam can's targets on the face,
// the foam the razor wipes; on other stages, objects named like what a tool works on.
std::vector<glm::vec3> SweepTargets(WorkType stage) {
  std::vector<glm::vec3> out;
  if (stage == WorkType::Foam) {
    // The cells over the face leave foam targets where the beard is; the can takes them.
    for (engine::GameObject* object : engine::World::Current().AllObjects(false))
      if (object->name().rfind(foam_templates::kFoamTargetName, 0) == 0) out.push_back(object->transform()->position());
    return out;
  }
  if (stage == WorkType::Shaving) {
    if (engine::ParticleSystem* foam = ShavingFoam::_particleSystem.get()) {
      const bool local = foam->main.simulationSpace == engine::ParticleSimulationSpace::Local;
      for (const engine::Particle& p : foam->particles())
        out.push_back(local ? foam->transform()->TransformPoint(p.position) : p.position);
    }
    return out;
  }
  for (engine::GameObject* object : engine::World::Current().AllObjects(false)) {
    bool wanted = false;
    for (const char* name : kSweepTargets) wanted = wanted || object->name().find(name) != std::string::npos;
    if (wanted) out.push_back(object->transform()->position());
  }
  return out;
}

std::optional<Gesture> StrokePlanner::NextSweep() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  const ToolReach tool = ReadTool();
  std::vector<glm::vec2> points;
  for (const glm::vec3& world : SweepTargets(stage_)) {
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    const glm::vec2 finger = glm::vec2(s.x, s.y) - tool.offset;
    if (OnScreen(finger) && !OverInterface(finger)) points.push_back(finger);
  }
  if (points.empty()) {
    // Nothing known to work on: pass the tool over the customer's face a couple of times, as a
    // person trying the tool would, and then let the stage end by itself.
    if (sweeps_++ >= kBlindSweeps) return std::nullopt;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    Gesture g;
    for (int i = 0; i <= 6; ++i)
      g.points.push_back({w * (0.3f + 0.4f * static_cast<float>(i % 2)), h * (0.62f - 0.04f * static_cast<float>(i))});
    return g;
  }
  // What is worked goes away: a sweep that leaves as many things as before changed nothing.
  const int left = static_cast<int>(points.size());
  stale_ = lastWorkable_ >= 0 && left >= lastWorkable_ ? stale_ + 1 : 0;
  if (firstWorkable_ < 0) firstWorkable_ = left;
  lastWorkable_ = left;
  if (stale_ >= kStaleStrokes) return std::nullopt;
  // Row by row from the top, alternating direction, as a hand goes over a face.
  const float row = kRowShare * static_cast<float>(engine::Screen::height());
  std::sort(points.begin(), points.end(), [row](glm::vec2 a, glm::vec2 b) {
    const int ra = static_cast<int>(-a.y / row), rb = static_cast<int>(-b.y / row);
    if (ra != rb) return ra < rb;
    return (ra % 2 == 0) ? a.x < b.x : a.x > b.x;
  });
  Gesture g;
  // Slowly: the can's nozzle and the razor's blade take what they touch in the physics steps,
  // which a quick finger passes between. After a sweep that changed nothing, rest on each thing.
  g.stepShare = kSweepStepShare;
  const int rests = stale_ > 0 ? kRestFrames : 1;
  for (const glm::vec2 p : points)
    for (int i = 0; i < rests; ++i) g.points.push_back(p);
  if (points.size() == 1) {
    // A short rub over a lone thing.
    g.points.push_back(points.front() + glm::vec2(kRubShare * static_cast<float>(engine::Screen::height()), 0.0f));
  }
  return g;
}

std::vector<StageOutcome> StrokePlanner::TakeOutcomes() {
  std::vector<StageOutcome> out;
  out.swap(outcomes_);
  return out;
}

std::string StrokePlanner::Describe() const {
  std::string out(WorkTypeName(stage_));
  if (lastWorkable_ >= 0) {
    out += ' ';
    out += std::to_string(lastWorkable_);
    out += '/';
    out += std::to_string(firstWorkable_);
    out += " cells left";
  }
  if (done_) out += " (done)";
  return out;
}

}  // namespace app::autoplay
