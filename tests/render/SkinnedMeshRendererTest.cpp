// Skinning matrices and bounds of a skinned renderer, on a two-bone arm: an upper bone at the
// figure's origin and a lower bone one unit above it, skinning a bar two units tall.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/render/TestGeometry.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::BoxMesh;
using testing::Near;
using ::testing::ElementsAre;

Vector3 Apply(const Matrix4x4& matrix, const Vector3& point) { return Vector3(matrix * Vector4(point, 1)); }

bool IsIdentity(const Matrix4x4& matrix) {
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      if (std::abs(matrix[column][row] - (column == row ? 1.0f : 0.0f)) > 1e-5f) return false;
    }
  }
  return true;
}

class SkinnedMeshRendererTest : public testing::EngineTest {
 protected:
  // Builds the arm in its bind pose. The transforms must be set before the bind poses are taken,
  // since those record the bones and the renderer as they stand; whatever a test moves later is
  // measured against this pose.
  SkinnedMeshRendererTest() {
    figure.transform().SetPosition({2, 0, 0});
    figure.transform().SetRotation(Euler(0, 90, 0));
    // The renderer stands apart from the bones, so that its own space shows in the matrices.
    GameObject& skin = GameObject::Create("Skin", &figure.transform());
    skin.transform().SetLocalPosition({0, 0, 0.5f});
    upper.transform().SetLocalPosition({0, 0, 0.5f});
    lower.transform().SetLocalPosition({0, 1, 0});

    auto mesh = BoxMesh({0.2f, 2, 0.2f}, {0, 1, 0});
    for (const Vector3& vertex : mesh->vertices) {
      // The box has vertices only at y 0 and y 2, so the four at the bottom go wholly to the upper
      // bone, index 0, and the four at the top to the lower bone, index 1.
      const int bone = vertex.y < 1 ? 0 : 1;
      mesh->boneWeights.push_back(BoneWeight{{bone, 0, 0, 0}, {1, 0, 0, 0}});
    }
    // Bound as they stand now.
    for (const Transform* bone : {&upper.transform(), &lower.transform()}) {
      // Takes a point from the renderer's space to the bone's; skinning carries it back through
      // the bone's present place, so an unmoved bone gives the identity. The order has to match
      // renderer->bones, as the weights index both.
      mesh->bindposes.push_back(bone->worldToLocalMatrix() * skin.transform().localToWorldMatrix());
    }
    renderer = &skin.AddComponent<SkinnedMeshRenderer>();
    renderer->sharedMesh = mesh;
    renderer->bones = {upper.transform(), lower.transform()};
    renderer->rootBone = upper.transform();
  }

  std::vector<Matrix4x4> Matrices() const {
    std::vector<Matrix4x4> matrices;
    renderer->GetSkinningMatrices(matrices);
    return matrices;
  }

  // These run before the constructor's body and in this order, as each object is the parent of the
  // next.
  GameObject& figure = GameObject::Create("Figure");
  GameObject& upper = GameObject::Create("Upper", &figure.transform());
  GameObject& lower = GameObject::Create("Lower", &upper.transform());
  SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SkinnedMeshRendererTest, InTheBindPoseEveryMatrixIsTheIdentityWhereverTheFigureStands) {
  // The renderer and the bones all hang under the figure, so moving or scaling it leaves their
  // relation as bound.
  figure.transform().SetPosition({-3, 1, 4});
  figure.transform().SetLocalScale({2, 2, 2});
  const auto matrices = Matrices();
  ASSERT_EQ(matrices.size(), 2u);
  EXPECT_TRUE(IsIdentity(matrices[0]));
  EXPECT_TRUE(IsIdentity(matrices[1]));
}

TEST_F(SkinnedMeshRendererTest, AMatrixTakesABindPoseVertexToWhereItsBoneHasItNow) {
  lower.transform().SetLocalRotation(Euler(0, 0, 90));
  upper.transform().SetLocalPosition({0, 0.5f, 0.5f});
  const auto matrices = Matrices();
  ASSERT_EQ(matrices.size(), 2u);
  // In the renderer's space: the upper bone lifted by half a unit, the lower one also turned
  // about its joint, so the bar's top end lies one unit to the side of the raised joint.
  EXPECT_TRUE(Near(Apply(matrices[0], {0, 0, 0}), {0, 0.5f, 0}));
  EXPECT_TRUE(Near(Apply(matrices[0], {0.1f, 1, 0}), {0.1f, 1.5f, 0}));
  EXPECT_TRUE(Near(Apply(matrices[1], {0, 1, 0}), {0, 1.5f, 0}));
  // The top end is (0, 1, 0) from the joint at bind time; a quarter turn about z makes that (-1,
  // 0, 0), and the joint now stands at (0, 1.5, 0).
  EXPECT_TRUE(Near(Apply(matrices[1], {0, 2, 0}), {-1, 1.5f, 0}));
}

TEST_F(SkinnedMeshRendererTest, BoundsAreTheBindPoseCarriedByTheRootBone) {
  const Bounds bound = renderer->bounds();
  // A quarter turn about y takes the local offset (0, 0, 0.5) to (0.5, 0, 0), which the figure at
  // x 2 puts at 2.5; the bar's middle adds y 1.
  EXPECT_TRUE(Near(bound.center, {2.5f, 1, 0})) << "the renderer half a unit along the figure's turned z";
  EXPECT_TRUE(Near(bound.size(), {0.2f, 2, 0.2f}));

  lower.transform().SetLocalRotation(Euler(0, 0, 90));
  EXPECT_TRUE(Near(renderer->bounds().center, bound.center)) << "a bent arm keeps its bind-pose box";
  EXPECT_TRUE(Near(renderer->bounds().size(), bound.size()));

  upper.transform().SetLocalPosition({0, 0.5f, 0.5f});
  EXPECT_TRUE(Near(renderer->localBounds().center, {0, 1.5f, 0}));
  EXPECT_TRUE(Near(renderer->bounds().center, {2.5f, 1.5f, 0}));
  EXPECT_TRUE(Near(renderer->bounds().size(), bound.size()));

  // The upper bone is still raised by half a unit here, so the return to the first centre shows
  // that the box no longer follows it.
  renderer->rootBone.Reset();
  EXPECT_TRUE(Near(renderer->bounds().center, bound.center)) << "without a root bone the box stays with the renderer";
  renderer->sharedMesh.reset();
  EXPECT_TRUE(Near(renderer->localBounds().size(), {0, 0, 0}));
  EXPECT_TRUE(Matrices().empty());
}

struct MissingBoneCase {
  std::string name;
  void (*lose)(SkinnedMeshRenderer& renderer, GameObject& lower);
};

class MissingBoneTest : public SkinnedMeshRendererTest, public ::testing::WithParamInterface<MissingBoneCase> {};

TEST_P(MissingBoneTest, LeavesTheWholeMeshInItsBindPoseWithOneWarning) {
  // Raises the bone that stays, so its matrix would differ from the identity if it were still
  // applied.
  upper.transform().SetLocalPosition({0, 0.5f, 0.5f});
  GetParam().lose(*renderer, lower);
  // Asked three times, because the single warning checked below must not be repeated on each call.
  for (int frame = 0; frame < 3; ++frame) {
    const auto matrices = Matrices();
    ASSERT_EQ(matrices.size(), 2u);
    EXPECT_TRUE(IsIdentity(matrices[0])) << "the bone still there does not move its vertices either";
    EXPECT_TRUE(IsIdentity(matrices[1]));
  }
  EXPECT_THAT(log->Texts(LogLevel::Warning),
              ElementsAre("SkinnedMeshRenderer 'Skin': bone 1 is missing, so the mesh keeps its bind pose"));
}

// Destroying the object leaves the bone list two entries long with the second one dead, whereas
// pop_back makes the list shorter than the mesh's two bind poses. Both have to end in the same
// fallback and the same warning.
void DestroyLower(SkinnedMeshRenderer&, GameObject& lower) { Object::DestroyImmediate(&lower); }
void DropLastBone(SkinnedMeshRenderer& renderer, GameObject&) { renderer.bones.pop_back(); }

INSTANTIATE_TEST_SUITE_P(Bones, MissingBoneTest,
                         ::testing::Values(MissingBoneCase{"Destroyed", DestroyLower},
                                           MissingBoneCase{"NeverSet", DropLastBone}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
