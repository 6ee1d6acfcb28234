// The generated sample files: every model imports with Assimp and has the parts, materials and
// clips it was made with; the paddler is skinned to its skeleton; every image decodes.

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using ::testing::UnorderedElementsAreArray;

// The directory is fixed at compile time by a macro from the build, and the tests read the files
// where they stand, so a changed or added asset shows up here without any copying.
const std::filesystem::path folder = MV_PACKAGED_ASSETS_DIR;

// What one model must contain. The three lists are compared without regard to order but with
// regard to number, so a mesh name that occurs twice in the file would have to be listed twice.
struct ModelCase {
  std::string testName;
  std::string file;
  std::vector<std::string> meshes;
  std::vector<std::string> materials;  // named ones; importers may add an unnamed default
  std::vector<std::string> clips;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ModelCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ModelCase& model, std::ostream* out) { *out << model.file; }

std::vector<std::string> MeshNames(const aiScene& scene) {
  std::vector<std::string> names;
  for (unsigned i = 0; i < scene.mNumMeshes; ++i) names.emplace_back(scene.mMeshes[i]->mName.C_Str());
  return names;
}

// Goes from the meshes to their materials, not through the material list, so a default material
// that no mesh uses is left out. The set merges shared materials: the five meshes of the rocking
// chair yield just "Cushion" and "Wood".
std::vector<std::string> UsedMaterialNames(const aiScene& scene) {
  std::set<std::string> names;
  for (unsigned i = 0; i < scene.mNumMeshes; ++i) {
    names.insert(scene.mMaterials[scene.mMeshes[i]->mMaterialIndex]->GetName().C_Str());
  }
  return {names.begin(), names.end()};
}

std::vector<std::string> ClipNames(const aiScene& scene) {
  std::vector<std::string> names;
  for (unsigned i = 0; i < scene.mNumAnimations; ++i) names.emplace_back(scene.mAnimations[i]->mName.C_Str());
  return names;
}

class SampleModelTest : public ::testing::TestWithParam<ModelCase> {};

// The importer owns the scene, so the scene pointer is valid only while the importer lives; both
// stay local to the test. The validation flag makes Assimp check indices and references during the
// import, and a file that fails the check gives a null scene and an error string.
TEST_P(SampleModelTest, ImportsWithItsMeshesMaterialsAndClips) {
  const ModelCase& expected = GetParam();
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile((folder / expected.file).string(), aiProcess_ValidateDataStructure);
  ASSERT_NE(scene, nullptr) << importer.GetErrorString();

  EXPECT_THAT(MeshNames(*scene), UnorderedElementsAreArray(expected.meshes));
  EXPECT_THAT(UsedMaterialNames(*scene), UnorderedElementsAreArray(expected.materials));
  EXPECT_THAT(ClipNames(*scene), UnorderedElementsAreArray(expected.clips));
  for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
    const aiMesh& mesh = *scene->mMeshes[i];
    EXPECT_GT(mesh.mNumFaces, 0u) << mesh.mName.C_Str();
    EXPECT_TRUE(mesh.HasNormals()) << mesh.mName.C_Str();
    EXPECT_TRUE(mesh.HasTextureCoords(0)) << mesh.mName.C_Str();
  }
  for (unsigned i = 0; i < scene->mNumAnimations; ++i) {
    const aiAnimation& clip = *scene->mAnimations[i];
    EXPECT_GT(clip.mDuration, 0) << clip.mName.C_Str();
    // An assertion and not an expectation: a clip without channels ends the test here, before the
    // search for movement.
    ASSERT_GT(clip.mNumChannels, 0u) << clip.mName.C_Str();
    // A clip that moves something has more than one key in some channel.
    bool moves = false;
    for (unsigned c = 0; c < clip.mNumChannels; ++c) {
      const aiNodeAnim& channel = *clip.mChannels[c];
      // Channels are tied to nodes by name alone. A channel whose name matches no node would
      // import without complaint and animate nothing.
      EXPECT_NE(scene->mRootNode->FindNode(channel.mNodeName), nullptr) << channel.mNodeName.C_Str();
      moves = moves || channel.mNumPositionKeys > 1 || channel.mNumRotationKeys > 1 || channel.mNumScalingKeys > 1;
    }
    EXPECT_TRUE(moves) << clip.mName.C_Str();
  }
}

// GoogleTest allows only letters, digits and underscores in the name of a case, so testName is
// kept apart from the file name with its spaces and dots. The bicycle has an empty clip list,
// which requires that its scene has no animations and leaves the clip loop without work.
INSTANTIATE_TEST_SUITE_P(
    Samples, SampleModelTest,
    ::testing::Values(
        ModelCase{"Heart", "HumanHeart_FBX.fbx", {"Heart", "Vessels"}, {"HeartMuscle", "Vessel"}, {"Beat"}},
        ModelCase{"Bicycle",
                  "MTB Full Suspension.obj",
                  {"FrontTyre", "RearTyre", "Fork", "TopTube", "DownTube", "SeatTube", "ChainStays", "SeatStays",
                   "Handlebar", "Stem", "Saddle", "Shock", "Crankset"},
                  {"FrontTyre", "RearTyre", "Fork", "TopTube", "DownTube", "SeatTube", "ChainStays", "SeatStays",
                   "Handlebar", "Stem", "Saddle", "Shock", "Crankset"},
                  {}},
        ModelCase{"RockingChair",
                  "Rocking_Chair.glb",
                  {"Seat", "Back", "Legs", "Rockers", "Armrests"},
                  {"Cushion", "Wood"},
                  {"Rocking"}},
        ModelCase{"Paddler",
                  "WomWithPaddleFree.glb",
                  {"Kayak", "Body", "Head", "Arms", "Paddle"},
                  {"Hull", "Shirt", "Skin", "Paddle"},
                  {"Paddling", "Idle"}}),
    [](const auto& info) { return info.param.testName; });

// Walks from the node up to the root and multiplies each parent on the left, because Assimp
// matrices act on column vectors. For root, A and B below each other the result is root * A * B. A
// null node gives the identity, which is what the matrix starts as.
aiMatrix4x4 GlobalTransform(const aiNode* node) {
  aiMatrix4x4 global;
  for (; node != nullptr; node = node->mParent) global = node->mTransformation * global;
  return global;
}

// Compares element by element with an absolute tolerance of 0.0001, which absorbs the rounding of
// chained float products. The same limit applies to the rotation and the translation elements.
bool Near(const aiMatrix4x4& a, const aiMatrix4x4& b) {
  for (unsigned row = 0; row < 4; ++row) {
    for (unsigned column = 0; column < 4; ++column) {
      if (std::abs(a[row][column] - b[row][column]) > 1e-4f) return false;
    }
  }
  return true;
}

// Goes through the meshes first, checking bind pose and weights and collecting the bones that
// really move vertices. The clips come second because their channels are checked against that
// collected set.
TEST(SampleFilesTest, PaddlerIsSkinnedInItsRestPoseAndItsClipsMoveItsBones) {
  Assimp::Importer importer;
  const aiScene* scene =
      importer.ReadFile((folder / "WomWithPaddleFree.glb").string(), aiProcess_ValidateDataStructure);
  ASSERT_NE(scene, nullptr) << importer.GetErrorString();

  // Filled across all meshes with the names of bones that have at least one weight other than
  // zero.
  std::set<std::string> bones;
  bool blended = false;
  for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
    const aiMesh& mesh = *scene->mMeshes[m];
    const std::string name = mesh.mName.C_Str();
    // The kayak is the one rigid mesh; each other mesh must have bones.
    EXPECT_EQ(mesh.HasBones(), name != "Kayak") << name;
    const aiNode* meshNode = nullptr;
    // Looks only at direct children of the root, and only at nodes that hold this single mesh. A
    // mesh placed deeper in the tree, or one that shares its node with another, leaves meshNode
    // null and stops the test.
    for (unsigned c = 0; c < scene->mRootNode->mNumChildren; ++c) {
      const aiNode* child = scene->mRootNode->mChildren[c];
      if (child->mNumMeshes == 1 && child->mMeshes[0] == m) meshNode = child;
    }
    ASSERT_NE(meshNode, nullptr) << name;

    std::vector<float> sums(mesh.mNumVertices, 0.0f);
    std::vector<int> influences(mesh.mNumVertices, 0);
    // The offset matrix takes a vertex from mesh space to bone space, and the bone's global
    // transform takes it on to the scene. When the product equals the mesh node's own transform,
    // skinning leaves the vertex where the unskinned mesh would have it.
    for (unsigned b = 0; b < mesh.mNumBones; ++b) {
      const aiBone& bone = *mesh.mBones[b];
      const aiNode* boneNode = scene->mRootNode->FindNode(bone.mName);
      ASSERT_NE(boneNode, nullptr) << bone.mName.C_Str();
      // The bind pose is the pose the file stands in, so the figure is whole before any clip plays.
      EXPECT_TRUE(Near(GlobalTransform(boneNode) * bone.mOffsetMatrix, GlobalTransform(meshNode)))
          << name << " on " << bone.mName.C_Str();
      for (unsigned w = 0; w < bone.mNumWeights; ++w) {
        const aiVertexWeight& weight = bone.mWeights[w];
        if (weight.mWeight == 0) continue;  // the reader gives every bone a weight, even one it does not move
        bones.insert(bone.mName.C_Str());
        sums[weight.mVertexId] += weight.mWeight;
        ++influences[weight.mVertexId];
      }
    }
    // The HasBones condition skips the kayak, whose sums stay at 0 and would fail the check. A
    // vertex with weights 0.7 and 0.3 passes with a sum of 1 and two influences, and it also sets
    // blended.
    for (unsigned v = 0; v < mesh.mNumVertices && mesh.HasBones(); ++v) {
      ASSERT_NEAR(sums[v], 1.0f, 1e-4f) << name << " vertex " << v;
      ASSERT_LE(influences[v], 4) << name << " vertex " << v;
      blended = blended || influences[v] > 1;
    }
  }
  // An exact match: a further bone that moves vertices fails here, and so does a listed bone that
  // no vertex follows.
  EXPECT_THAT(bones, UnorderedElementsAreArray<std::string>({"Hips", "Spine", "Neck", "PaddleGrip"}));
  EXPECT_TRUE(blended) << "some vertex follows two bones";

  std::map<std::string, double> seconds;
  for (unsigned i = 0; i < scene->mNumAnimations; ++i) {
    const aiAnimation& clip = *scene->mAnimations[i];
    // Assimp gives the duration in ticks, so it is divided by the tick rate: 3000 ticks at 1000
    // per second are 3.0 seconds.
    seconds[clip.mName.C_Str()] = clip.mDuration / clip.mTicksPerSecond;
    for (unsigned c = 0; c < clip.mNumChannels; ++c) {
      EXPECT_TRUE(bones.contains(clip.mChannels[c]->mNodeName.C_Str())) << clip.mChannels[c]->mNodeName.C_Str();
    }
  }
  // The doubles are compared exactly, without a tolerance, so the quotients must come out as
  // precisely 3.0 and 2.0.
  EXPECT_EQ(seconds, (std::map<std::string, double>{{"Idle", 3.0}, {"Paddling", 2.0}}));
}

// The iterator does not descend into subfolders but does list them as entries, so a stray folder
// fails the test as a stray file would. Its order is unspecified, hence the unordered match.
TEST(SampleFilesTest, FolderHoldsExactlyTheEighteenSampleFiles) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  EXPECT_THAT(names, UnorderedElementsAreArray<std::string>(
                         {"FORK DECAL4.png", "HumanHeart_FBX.fbx", "MTB Full Suspension.mtl", "MTB Full Suspension.obj",
                          "ROCKLOGOblueblue.png", "ROCKLOGOgrey.png", "ROCKLOGOlime green.png", "ROCKLOGOorange.png",
                          "ROCKLOGOpale blue.png", "ROCKLOGOred.png", "ROCKLOGOredred.png", "ROCKLOGOyellowlime.png",
                          "ROCKLOGOyellowyellow.png", "Rocking_Chair.glb", "TYRE DECAL ALPHA MTB.png",
                          "TYRE DECAL MTB.png", "UntitledROCKLOGO 1.png", "WomWithPaddleFree.glb"}));
}

TEST(SampleFilesTest, HeartIsBinaryFbx) {
  std::ifstream file(folder / "HumanHeart_FBX.fbx", std::ios::binary);
  // The expected text has exactly 18 characters. If the file is missing or shorter, the rest of
  // the buffer keeps its zero bytes and the comparison fails.
  std::string magic(18, '\0');
  file.read(magic.data(), static_cast<std::streamsize>(magic.size()));
  EXPECT_EQ(magic, "Kaydara FBX Binary");
}

// The paths are compared as the importer reports them, so a folder prefix or a difference in case
// fails. Since repeats count, each image must be used by exactly one material.
TEST(SampleFilesTest, BicycleMaterialsUseTheThirteenImagesByTheirExactNames) {
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile((folder / "MTB Full Suspension.obj").string(), 0);
  ASSERT_NE(scene, nullptr) << importer.GetErrorString();
  std::vector<std::string> textures;
  for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
    aiString path;
    // Materials without a diffuse texture, such as a default one added by the importer, return
    // another status and are passed over.
    if (scene->mMaterials[i]->GetTexture(aiTextureType_DIFFUSE, 0, &path) == aiReturn_SUCCESS) {
      textures.emplace_back(path.C_Str());
    }
  }
  std::vector<std::string> images;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".png") images.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(images.size(), 13u);
  EXPECT_THAT(textures, UnorderedElementsAreArray(images));
}

TEST(SampleFilesTest, EveryImageDecodes) {
  const std::vector<std::string> names = {
      "FORK DECAL4.png",       "ROCKLOGOblueblue.png",     "ROCKLOGOgrey.png",         "ROCKLOGOlime green.png",
      "ROCKLOGOorange.png",    "ROCKLOGOpale blue.png",    "ROCKLOGOred.png",          "ROCKLOGOredred.png",
      "ROCKLOGOyellowlime.png", "ROCKLOGOyellowyellow.png", "TYRE DECAL ALPHA MTB.png", "TYRE DECAL MTB.png",
      "UntitledROCKLOGO 1.png"};
  // The checks in this loop do not end the test, so one bad image does not hide the results of the
  // others. A failed load returns null, and the sizes start at zero so that they hold a defined
  // value even then; freeing null does nothing.
  for (const auto& name : names) {
    int width = 0, height = 0, channels = 0;
    // The final 0 keeps the number of channels stored in the file instead of converting the
    // pixels.
    unsigned char* pixels = stbi_load((folder / name).string().c_str(), &width, &height, &channels, 0);
    EXPECT_NE(pixels, nullptr) << name;
    EXPECT_GT(width, 0) << name;
    EXPECT_GT(height, 0) << name;
    stbi_image_free(pixels);
  }
}

}  // namespace
