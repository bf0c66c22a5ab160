// The customer's head mesh: a relief facing the viewer, and six blend shapes that each move the
// part of the face they are named after, visibly and the right way.
#include "game/mechanics/head_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/graphics/mesh.h"

namespace {

const glm::vec2 kFaceHalfSize{1.5f, 2.0f};
// A move smaller than this share of the face's half height does not show on a phone.
constexpr float kVisible = 0.03f;

class HeadMeshTest : public ::testing::Test {
 protected:
  // Index of the vertex at rest nearest to a point given in face units.
  int Nearest(glm::vec2 face) const {
    const glm::vec2 target = face * kFaceHalfSize;
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
      const float d = glm::length(glm::vec2(mesh->vertices[i]) - target);
      if (d < bestDistance) bestDistance = d, best = static_cast<int>(i);
    }
    return best;
  }
  // How far a vertex moves up (in face half heights) with one shape at full weight.
  float Lift(HeadBlendShape shape, int vertex) const {
    std::vector<float> weights(kHeadBlendShapeNames.size(), 0.0f);
    weights[static_cast<size_t>(shape)] = 100.0f;
    return (mesh->Deformed(weights)[vertex].y - mesh->vertices[vertex].y) / kFaceHalfSize.y;
  }

  const HeadShape shape{};
  const std::shared_ptr<engine::Mesh> mesh = BuildHeadMesh(shape, kFaceHalfSize);
};

TEST_F(HeadMeshTest, TheBlendShapesAreNamedInTheOrderTheFaceAssetsUse) {
  std::vector<std::string> names;
  for (const auto& blendShape : mesh->blendShapes) names.push_back(blendShape.name);
  EXPECT_EQ(names, (std::vector<std::string>{"smile", "frown", "browsUp", "browsAngry", "eyesClosed", "mouthOpen"}));
  for (const auto& blendShape : mesh->blendShapes) EXPECT_EQ(blendShape.deltaVertices.size(), mesh->vertices.size());
}

TEST_F(HeadMeshTest, TheFaceBulgesTowardsTheViewerAndIsFlatAtItsOutline) {
  const float middle = mesh->vertices[Nearest({0.0f, 0.0f})].z;
  const float outline = mesh->vertices[Nearest({shape.FaceHalfWidth(0.5f), 0.5f})].z;
  EXPECT_LT(middle, -0.5f * kFaceHalfSize.x);
  EXPECT_NEAR(outline, 0.0f, 0.15f * kFaceHalfSize.x);
  EXPECT_LT(mesh->vertices[Nearest(shape.noseCentre)].z, middle) << "the nose stands out of the face";
}

struct Move {
  const char* what;
  HeadBlendShape shape;
  glm::vec2 point;  // face units
  int direction;    // +1 up, -1 down
};

class HeadExpressionTest : public HeadMeshTest, public ::testing::WithParamInterface<Move> {};

TEST_P(HeadExpressionTest, MovesItsPartOfTheFaceVisiblyTheRightWay) {
  const Move& move = GetParam();
  EXPECT_GT(Lift(move.shape, Nearest(move.point)) * static_cast<float>(move.direction), kVisible);
}

const HeadShape kShape;
INSTANTIATE_TEST_SUITE_P(
    Shapes, HeadExpressionTest,
    ::testing::Values(
        Move{"smile_lifts_the_corners", HeadBlendShape::smile, {kShape.mouthHalfWidth, kShape.mouthY}, 1},
        Move{"frown_drops_the_corners", HeadBlendShape::frown, {kShape.mouthHalfWidth, kShape.mouthY}, -1},
        Move{"browsUp_lifts_the_brows", HeadBlendShape::browsUp, {kShape.eyeCentre.x, kShape.browY}, 1},
        Move{"browsAngry_drops_the_inner_ends", HeadBlendShape::browsAngry, {kShape.browInnerX, kShape.browY}, -1},
        Move{"browsAngry_lifts_the_outer_ends", HeadBlendShape::browsAngry, {kShape.browOuterX, kShape.browY}, 1},
        Move{"eyesClosed_drops_the_upper_lid", HeadBlendShape::eyesClosed,
             kShape.eyeCentre + glm::vec2(0.0f, kShape.eyeRadius.y), -1},
        Move{"eyesClosed_lifts_the_lower_lid", HeadBlendShape::eyesClosed,
             kShape.eyeCentre - glm::vec2(0.0f, kShape.eyeRadius.y), 1},
        Move{"mouthOpen_drops_the_lower_lip", HeadBlendShape::mouthOpen, {0.0f, kShape.mouthY - 0.1f}, -1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HeadMeshTest, ClosedEyesShutTheEyeToASlit) {
  const int upper = Nearest(shape.eyeCentre + glm::vec2(0.0f, shape.eyeRadius.y));
  const int lower = Nearest(shape.eyeCentre - glm::vec2(0.0f, shape.eyeRadius.y));
  const float open = mesh->vertices[upper].y - mesh->vertices[lower].y;
  const float shut =
      open + (Lift(HeadBlendShape::eyesClosed, upper) - Lift(HeadBlendShape::eyesClosed, lower)) * kFaceHalfSize.y;
  EXPECT_LT(shut, 0.15f * open);
}

}  // namespace
