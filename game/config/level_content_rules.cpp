#include "game/config/level_content_rules.h"

#include <algorithm>

#include "engine/graphics/texture2d.h"
#include "game/config/evaluate_data.h"
#include "game/mechanics/regular_score.h"

namespace level_content_rules {

std::vector<std::string> CheckRegularLevel(const std::string& file, const std::vector<WorkType>& sequence) {
  std::vector<std::string> faults;
  if (std::find(sequence.begin(), sequence.end(), WorkType::Vacuum) != sequence.end())
    faults.push_back(file +
                     ": a regular level must not have a Vacuum stage (vacuuming removes the customer, and hair "
                     "scraps fall only on bonus levels)");
  const auto shaving = std::find(sequence.begin(), sequence.end(), WorkType::Shaving);
  if (shaving != sequence.end() && std::find(sequence.begin(), shaving, WorkType::Foam) == shaving)
    faults.push_back(file +
                     ": a Shaving stage needs a Foam stage before it (the razor's stage ends once the foam the "
                     "can laid is gone)");
  return faults;
}

std::vector<std::string> CheckBonusLevel(const std::string& file, const std::vector<WorkType>& sequence) {
  const bool workThenVacuum = sequence.size() == 2 && sequence[0] != WorkType::Vacuum &&
                              sequence[0] != WorkType::None && sequence[1] == WorkType::Vacuum;
  if (!workThenVacuum) return {file + ": a bonus level's stages must be its one work stage followed by Vacuum"};
  if (sequence[0] == WorkType::Foam || sequence[0] == WorkType::Shaving)
    return {file + ": a bonus level cannot have a Foam or Shaving stage (its customers have no beard)"};
  return {};
}

std::vector<std::string> CheckScoreDivisors(const std::string& file, const engine::Texture2D& ordered,
                                            const engine::Texture2D& started) {
  constexpr int kSize = EvaluateData::PictureSize;
  auto small = engine::Texture2D::Create(kSize, kSize, engine::TextureFormat::RGBA32, "OrderedSmall");
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const int u = (2 * x + 1) * ordered.width() / (2 * kSize), v = (2 * y + 1) * ordered.height() / (2 * kSize);
      const bool hair = ordered.GetPixel32(u, v).a > 0;
      small->SetPixel(x, y, hair ? engine::Color32{0, 0, 0, 255} : engine::Color32::white());
    }
  const regular_score::Divisors divisors = regular_score::HalvedHair(*small, started, kSize, kSize);
  std::vector<std::string> faults;
  if (divisors.PerfectPixels == 0)
    faults.push_back(file + ": the ordered look (OrderedHair) leaves no hair in the evaluation's " +
                     std::to_string(kSize) + "-pixel picture, so the score has nothing to divide by");
  else if (divisors.BasePerfectPixels > 0 && divisors.BasePerfectPixels < divisors.PerfectPixels)
    faults.push_back(file + ": the ordered look has more hair (" + std::to_string(divisors.PerfectPixels) +
                     ") than Starting_32 (" + std::to_string(divisors.BasePerfectPixels) +
                     "), so the score's multiplier would be 0");
  return faults;
}

}  // namespace level_content_rules
