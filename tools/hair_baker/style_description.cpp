#include "tools/hair_baker/style_description.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

using engine::Json;

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

template <class T>
void ReadOptional(const Json& j, const char* key, T& into) {
  if (auto it = j.find(key); it != j.end()) it->get_to(into);
}

template <class Enum, size_t N>
Enum ReadName(const Json& j, const char* key, const std::pair<const char*, Enum> (&names)[N], Enum fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  const std::string name = it->get<std::string>();
  for (const auto& [text, value] : names)
    if (name == text) return value;
  Fail(std::string("\"") + key + "\": unknown value \"" + name + "\"");
}

constexpr std::pair<const char*, StyleKind> kKinds[] = {
    {"haircut", StyleKind::Haircut}, {"extension", StyleKind::Extension}, {"beard", StyleKind::Beard}};
constexpr std::pair<const char*, ShapeStep::Op> kOps[] = {
    {"add", ShapeStep::Op::Add}, {"subtract", ShapeStep::Op::Subtract}, {"intersect", ShapeStep::Op::Intersect}};
constexpr std::pair<const char*, FlowKind> kFlows[] = {
    {"parted", FlowKind::Parted}, {"up", FlowKind::Up}, {"curls", FlowKind::Curls}, {"stubble", FlowKind::Stubble}};

// Primitives by key, with the number of values each takes (0: a flag such as "face": true).
struct PrimitiveKey {
  const char* key;
  ShapeStep::Primitive primitive;
  size_t values;
};
constexpr PrimitiveKey kPrimitives[] = {
    {"ellipse", ShapeStep::Primitive::Ellipse, 4}, {"box", ShapeStep::Primitive::Box, 5},
    {"capsule", ShapeStep::Primitive::Capsule, 5}, {"above", ShapeStep::Primitive::Above, 1},
    {"below", ShapeStep::Primitive::Below, 1},     {"face", ShapeStep::Primitive::Face, 0},
    {"head", ShapeStep::Primitive::Head, 0},       {"neck", ShapeStep::Primitive::Neck, 0},
    {"group", ShapeStep::Primitive::Group, 0}};

std::vector<ShapeStep> ReadSteps(const Json& j);

ShapeStep ReadStep(const Json& j) {
  if (!j.is_object()) Fail("a shape step must be an object");
  ShapeStep step;
  step.op = ReadName(j, "op", kOps, ShapeStep::Op::Add);
  int found = 0;
  for (const PrimitiveKey& p : kPrimitives) {
    auto it = j.find(p.key);
    if (it == j.end()) continue;
    ++found;
    step.primitive = p.primitive;
    if (p.primitive == ShapeStep::Primitive::Group) {
      step.group = ReadSteps(*it);
    } else if (p.values == 1) {
      step.values[0] = it->get<float>();
    } else if (p.values > 1) {
      const auto numbers = it->get<std::vector<float>>();
      if (numbers.size() != p.values)
        Fail(std::string("\"") + p.key + "\" takes " + std::to_string(p.values) + " numbers, not " +
             std::to_string(numbers.size()));
      std::copy(numbers.begin(), numbers.end(), step.values.begin());
    }
  }
  if (found != 1)
    Fail("a shape step names exactly one of ellipse, box, capsule, above, below, face, head, neck, group");
  return step;
}

std::vector<ShapeStep> ReadSteps(const Json& j) {
  if (!j.is_array() || j.empty()) Fail("a shape is a non-empty array of steps");
  std::vector<ShapeStep> steps;
  for (const Json& step : j) steps.push_back(ReadStep(step));
  return steps;
}

ShapeDescription ReadShape(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) Fail(std::string("\"") + key + "\" is missing");
  ShapeDescription shape;
  try {
    shape.steps = ReadSteps(it->at("shape"));
    ReadOptional(*it, "raggedPx", shape.raggedPx);
    ReadOptional(*it, "bumpsPx", shape.bumpsPx);
    ReadOptional(*it, "bumpCellPx", shape.bumpCellPx);
  } catch (const std::exception& e) {
    Fail(std::string("\"") + key + "\": " + e.what());
  }
  if (shape.bumpCellPx <= 0.0f) Fail(std::string("\"") + key + "\": bumpCellPx must be above 0");
  return shape;
}

StrandDescription ReadStrands(const Json& j) {
  StrandDescription strands;
  auto it = j.find("strands");
  if (it == j.end()) return strands;
  strands.flow = ReadName(*it, "flow", kFlows, strands.flow);
  ReadOptional(*it, "origin", strands.origin);
  ReadOptional(*it, "fallY", strands.fallY);
  ReadOptional(*it, "sweepDegrees", strands.sweepDegrees);
  ReadOptional(*it, "wave", strands.wave);
  ReadOptional(*it, "waveLengthPx", strands.waveLengthPx);
  ReadOptional(*it, "curlCellPx", strands.curlCellPx);
  ReadOptional(*it, "lengthPx", strands.lengthPx);
  ReadOptional(*it, "sheen", strands.sheen);
  ReadOptional(*it, "density", strands.density);
  if (strands.lengthPx < 1) Fail("\"strands\": lengthPx must be at least 1");
  if (strands.curlCellPx <= 0.0f || strands.waveLengthPx <= 0.0f)
    Fail("\"strands\": curlCellPx and waveLengthPx must be above 0");
  return strands;
}

LookDescription ReadLook(const Json& j) {
  LookDescription look;
  look.name = j.at("name").get<std::string>();
  if (look.name.empty() || look.name.find_first_of("/\\. ") != std::string::npos)
    Fail("a look's name must be a plain file name, not \"" + look.name + "\"");
  const std::string color = j.at("color").get<std::string>();
  if (!engine::Color::Parse(color.c_str(), look.color))
    Fail("look " + look.name + ": \"" + color + "\" is not a colour");
  ReadOptional(j, "seed", look.seed);
  ReadOptional(j, "orderedAsGrown", look.orderedAsGrown);
  return look;
}

}  // namespace

void from_json(const engine::Json& j, StyleDescription& value) {
  if (!j.is_object()) Fail("a style description must be an object");
  value.style = j.at("style").get<std::string>();
  value.kind = ReadName(j, "kind", kKinds, StyleKind::Haircut);
  ReadOptional(j, "size", value.size);
  if (value.size < 8) Fail("\"size\" must be at least 8");
  value.grown = ReadShape(j, "grown");
  if (value.kind == StyleKind::Haircut) value.ordered = ReadShape(j, "ordered");
  value.strands = ReadStrands(j);
  for (const Json& look : j.at("looks")) value.looks.push_back(ReadLook(look));
  if (value.looks.empty()) Fail("\"looks\" is empty");
}

engine::Result<StyleDescription> ReadStyleDescription(const std::string& filePath) {
  using Read = engine::Result<StyleDescription>;
  std::ifstream file(filePath);
  if (!file) return Read::Fail(filePath + ": cannot open the file");
  std::stringstream text;
  text << file.rdbuf();
  auto json = engine::ParseJson(text.str());
  if (!json) return Read::Fail(filePath + ": " + json.error());
  try {
    return json.value().get<StyleDescription>();
  } catch (const std::exception& e) {
    return Read::Fail(filePath + ": " + engine::JsonErrorDetail(e));
  }
}

engine::Result<std::vector<StyleDescription>> ReadStyleDescriptions(const std::string& folder) {
  using Read = engine::Result<std::vector<StyleDescription>>;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (error) return Read::Fail(folder + ": " + error.message());
  if (files.empty()) return Read::Fail(folder + ": no style descriptions (*.json)");
  std::sort(files.begin(), files.end());

  std::vector<StyleDescription> styles;
  std::set<std::string> names;
  for (const auto& path : files) {
    auto style = ReadStyleDescription(path.string());
    if (!style) return Read::Fail(style.error());
    for (const auto& look : style->looks)
      if (!names.insert(look.name).second)
        return Read::Fail(path.string() + ": the look name \"" + look.name + "\" is used by another description");
    styles.push_back(std::move(style.value()));
  }
  return styles;
}
