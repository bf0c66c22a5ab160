#pragma once
// One description per hair style (tools/hair_styles/*.json), read by the hair baker. A style is
// the shape of the hair as grown, the shape of the ordered cut, how its strands flow, and one or
// more looks (a colour and a noise seed each) that become picture sets and hair materials.
// Beards are described the same way (kind "beard"), as grown hair only.
//
// Coordinates are normalised to the head frame (head_frame.h): (0, 0) is the lower left corner
// of the hair picture, y up. Lengths in "px" are pixels of the hair picture.
//
// Warning: the JSON keys below are the description format documented in docs/content.md.
#include <array>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/graphics/color.h"
#include "engine/json/json.h"

enum class StyleKind {
  Haircut,    // a regular head: grown hair, an ordered cut, the small pictures
  Extension,  // a hair-extension head: the hair as laid (no cut, no small pictures)
  Beard,      // a beard sprite for the shaving stages
};

// One primitive or group of the shape language; applied in order to the running shape.
struct ShapeStep {
  enum class Op { Add, Subtract, Intersect };
  enum class Primitive { Ellipse, Box, Capsule, Above, Below, Face, Head, Neck, Group };
  Op op = Op::Add;
  Primitive primitive = Primitive::Ellipse;
  std::array<float, 5> values{};  // ellipse cx cy rx ry; box x0 y0 x1 y1 round; capsule x0 y0 x1 y1 r; above/below y
  std::vector<ShapeStep> group;   // Primitive::Group: a shape of its own, combined as one
};

struct ShapeDescription {
  std::vector<ShapeStep> steps;
  float raggedPx = 2.0f;     // strand tips stick out or fall short by up to this much
  float bumpsPx = 0.0f;      // lumpy outline (curls): amplitude of a low-frequency wobble
  float bumpCellPx = 20.0f;  // size of one lump
};

enum class FlowKind {
  Parted,   // combed along the skull away from the parting at x = origin[0], hanging straight below `fallY`
  Up,       // brushed up and out from `origin` (below the hairline): spikes, quiffs
  Curls,    // ringlets around jittered centres `curlCellPx` apart
  Stubble,  // very short hairs in scattered directions around `origin`
};

struct StrandDescription {
  FlowKind flow = FlowKind::Parted;
  std::array<float, 2> origin{0.5f, 0.88f};
  float fallY = -1.0f;        // Parted: below this height strands hang straight down; < 0: never
  float sweepDegrees = 0.0f;  // turns every strand (a side sweep)
  float wave = 0.0f;          // waviness, 0..1
  float waveLengthPx = 40.0f;
  float curlCellPx = 14.0f;  // Curls
  int lengthPx = 12;         // how far one strand's texture runs
  float sheen = 0.5f;        // strength of the highlight ring over the crown
  float density = 1.0f;      // 1: opaque hair; lower lets the scalp show (stubble)
};

struct LookDescription {
  std::string name;     // folder under Hair/ (or file under Beards/), and the material's name
  engine::Color color;  // the hair's middle tone
  uint32_t seed = 1;
  bool orderedAsGrown = false;  // the ordered look is the hair as grown (a level with no haircut)
};

struct StyleDescription {
  std::string style;  // the description's name
  StyleKind kind = StyleKind::Haircut;
  int size = 256;  // width and height of the hair picture
  ShapeDescription grown;
  ShapeDescription ordered;  // Haircut only
  StrandDescription strands;
  std::vector<LookDescription> looks;
};

// Reads one description; the message names the file and the field.
engine::Result<StyleDescription> ReadStyleDescription(const std::string& filePath);
// Every *.json of a folder, in file-name order; fails on the first bad file or a look name
// used twice.
engine::Result<std::vector<StyleDescription>> ReadStyleDescriptions(const std::string& folder);

void from_json(const engine::Json& j, StyleDescription& value);
