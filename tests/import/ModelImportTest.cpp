// The importer's own work, run in this process: a file it cannot read named with the system's
// reason, Assimp's checks turned into errors, and skins cut to four influences a vertex.

#include <assimp/material.h>
#include <assimp/scene.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

#include "engine/import/ModelImport.h"
#include "engine/import/SceneConverter.h"
#include "tests/import/TestModels.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

// make creates what the case needs in the test's own folder and returns the path to import; the
// error is compared as a whole.
struct UnreadableCase {
  std::string name;
  std::function<std::filesystem::path(testing::TestModels&)> make;
  std::string error;
};

void PrintTo(const UnreadableCase& unreadable, std::ostream* out) { *out << unreadable.name; }

class UnreadableFileTest : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableFileTest, IsRefusedWithTheSystemsReasonRatherThanAsAnUnknownFormat) {
  // Declared first so that the folder is still there while the import runs.
  testing::TestModels models;
  ImportProgress progress;
  const auto outcome = ModelImport::Import(GetParam().make(models), progress);
  ASSERT_TRUE(std::holds_alternative<LoadError>(outcome));
  EXPECT_EQ(std::get<LoadError>(outcome).message(), GetParam().error);
}

// The errors name the file without its folder. The pipe has no writer, so an ordinary open for
// reading would block for good; it has to be recognised before that.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFileTest,
    ::testing::Values(UnreadableCase{"Missing",
                                     [](testing::TestModels& models) { return models.folder() / "gone.fbx"; },
                                     "Cannot open \"gone.fbx\": No such file or directory"},
                      UnreadableCase{"AFolder",
                                     [](testing::TestModels& models) {
                                       // The folder bears a model's extension, so its name alone
                                       // does not give it away. Linux lets a folder be opened for
                                       // reading and fails only the read.
                                       std::filesystem::create_directory(models.folder() / "model.glb");
                                       return models.folder() / "model.glb";
                                     },
                                     "Cannot open \"model.glb\": Is a directory"},
                      UnreadableCase{"ANamedPipe",
                                     [](testing::TestModels& models) {
                                       ::mkfifo((models.folder() / "pipe.obj").c_str(), 0600);
                                       return models.folder() / "pipe.obj";
                                     },
                                     "Cannot open \"pipe.obj\": Not a regular file"}),
    [](const auto& info) { return info.param.name; });

TEST(AssimpChecksTest, ThrowInsteadOfAbortingTheProcess) {
  float value = 0;
  unsigned count = 1;
  // The null material trips one of Assimp's own checks. An abort there would end the whole test
  // program, not just this test.
  EXPECT_THROW(aiGetMaterialFloatArray(nullptr, "x", 0, 0, &value, &count), std::runtime_error);
}

// A scene of one node with two meshes of three vertices each, and bones named B0 to B5 that are
// nodes of the scene, and "Ghost", which is not.
class SkinConversionTest : public ::testing::Test {
 protected:
  SkinConversionTest() {
    // The scene owns what is hung into it and deletes it in its destructor, so all of it is made
    // with new, and the arrays with new[].
    scene.mRootNode = new aiNode("Root");
    // Only the pointers are handed to addChildren, which copies them, so the array itself can be a
    // local one.
    aiNode* children[] = {new aiNode("Body")};
    scene.mRootNode->addChildren(1, children);
    for (int b = 0; b < 6; ++b) {
      aiNode* bone[] = {new aiNode("B" + std::to_string(b))};
      scene.mRootNode->addChildren(1, bone);
    }
    scene.mNumMaterials = 1;
    scene.mMaterials = new aiMaterial* [1] { new aiMaterial() };
    scene.mNumMeshes = 2;
    scene.mMeshes = new aiMesh* [2] { Triangle(), Triangle() };
    // Both meshes hang on Body and share the one material, and Convert makes a single mesh of six
    // vertices from them. Vertex v of the second becomes v + 3.
    children[0]->mNumMeshes = 2;
    children[0]->mMeshes = new unsigned[2]{0, 1};
  }

  static aiMesh* Triangle() {
    auto* mesh = new aiMesh();
    mesh->mNumVertices = 3;
    mesh->mVertices = new aiVector3D[3]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->mNumFaces = 1;
    mesh->mFaces = new aiFace[1];
    mesh->mFaces[0].mNumIndices = 3;
    mesh->mFaces[0].mIndices = new unsigned[3]{0, 1, 2};
    return mesh;
  }

  // Bones of a mesh, each a name, its bind translation and (vertex, weight) pairs.
  struct BoneSpec {
    std::string name;
    aiVector3D bind;
    std::vector<aiVertexWeight> weights;
  };
  // To be called at most once for a mesh and before Convert: the new list replaces the pointer
  // without freeing an earlier one.
  static void SetBones(aiMesh& mesh, const std::vector<BoneSpec>& bones) {
    mesh.mNumBones = static_cast<unsigned>(bones.size());
    mesh.mBones = new aiBone*[bones.size()];
    for (std::size_t b = 0; b < bones.size(); ++b) {
      auto* bone = new aiBone();
      bone->mName = bones[b].name;
      // Writes a pure translation as the bone's offset matrix, which the converted skin gives back
      // as its bind pose.
      aiMatrix4x4::Translation(bones[b].bind, bone->mOffsetMatrix);
      bone->mNumWeights = static_cast<unsigned>(bones[b].weights.size());
      bone->mWeights = new aiVertexWeight[bones[b].weights.size()];
      std::copy(bones[b].weights.begin(), bones[b].weights.end(), bone->mWeights);
      mesh.mBones[b] = bone;
    }
  }

  // Converts the scene built here directly, with no file for Assimp to read, so the bones may be
  // set up freely before the call.
  ImportedModel Convert() {
    ImportProgress progress;
    return SceneConverter::Convert(scene, "/nowhere", progress);
  }

  aiScene scene;
};

// Vertex 0 has six influences. The largest four are 0.3, 0.25, 0.2 and 0.1, from B1, B4, B3 and
// B0; 0.08 and 0.05 are dropped. The rest add up to 0.85, and dividing by that brings the sum back
// to 1, with B1 at about 0.353.
TEST_F(SkinConversionTest, KeepsTheFourLargestInfluencesOfAVertexRenormalisedAndLargestFirst) {
  SetBones(*scene.mMeshes[0], {{"B0", {0, 0, 0}, {{0, 0.1f}}},
                               {"B1", {0, 0, 0}, {{0, 0.3f}, {1, 0.5f}}},
                               {"B2", {0, 0, 0}, {{0, 0.05f}}},
                               {"B3", {0, 0, 0}, {{0, 0.2f}}},
                               {"B4", {0, 0, 0}, {{0, 0.25f}}},
                               {"B5", {0, 0, 0}, {{0, 0.08f}}}});
  const auto model = Convert();
  ASSERT_EQ(model.meshes.size(), 1u);
  ASSERT_TRUE(model.meshes[0].skin);
  const auto& weights = model.meshes[0].skin->weights;
  ASSERT_EQ(weights.size(), 6u) << "one a vertex of both meshes";
  EXPECT_THAT(weights[0].bones, ElementsAre(1, 4, 3, 0));
  EXPECT_THAT(weights[0].weights,
              Pointwise(FloatNear(1e-6f), {0.3f / 0.85f, 0.25f / 0.85f, 0.2f / 0.85f, 0.1f / 0.85f}));
  // The three unused places hold bone 0 with weight 0, so a 0 among the bones means something only
  // together with its weight.
  EXPECT_THAT(weights[1].bones, ElementsAre(1, 0, 0, 0));
  EXPECT_THAT(weights[1].weights, ElementsAre(1, 0, 0, 0)) << "a single influence becomes whole";
  for (std::size_t v = 2; v < 6; ++v) EXPECT_THAT(weights[v].weights, ElementsAre(0, 0, 0, 0)) << "no bone moves " << v;
}

TEST_F(SkinConversionTest, MergedMeshesShareTheirBonesAndFindTheBoneNodes) {
  SetBones(*scene.mMeshes[0], {{"B2", {1, 2, 3}, {{0, 1}}}});
  // The second mesh lists Ghost before B2, the other way round from the merged skin, where B2 is
  // already bone 0 from the first mesh. Its own indices 0 and 1 must therefore become 1 and 0, or
  // the weights would move the wrong bones.
  SetBones(*scene.mMeshes[1], {{"Ghost", {0, 0, 0}, {{2, 1}}}, {"B2", {1, 2, 3}, {{1, 1}}}});
  const auto model = Convert();
  const auto& skin = *model.meshes[0].skin;
  // Three entries in the two meshes make two bones, as B2 appears in both with the same bind
  // translation.
  ASSERT_EQ(skin.bones.size(), 2u);
  EXPECT_EQ(skin.bones[0].name, "B2");
  EXPECT_EQ(model.nodes[skin.bones[0].node].name, "B2");
  EXPECT_EQ(skin.bones[0].bindPose[3], Vector4(1, 2, 3, 1)) << "column-major: the translation is the last column";
  EXPECT_EQ(skin.bones[1].name, "Ghost");
  EXPECT_EQ(skin.bones[1].node, -1) << "no node of that name";
  EXPECT_THAT(skin.weights[0].bones, ElementsAre(0, 0, 0, 0));
  EXPECT_EQ(skin.weights[4].bones[0], 0u) << "the second mesh's vertex 1 is the merged mesh's vertex 4";
  EXPECT_EQ(skin.weights[4].weights[0], 1.0f);
  // Vertex 2 of the second mesh is vertex 5 here. Ghost keeps its place in the list although it
  // has no node, so weights can still name it.
  EXPECT_EQ(skin.weights[5].bones[0], 1u);
}

// The fixture sets no bones, and the result must be no skin at all rather than one with empty
// weights.
TEST_F(SkinConversionTest, AMeshNoBoneMovesHasNoSkin) { EXPECT_FALSE(Convert().meshes[0].skin); }

}  // namespace
}  // namespace engine
