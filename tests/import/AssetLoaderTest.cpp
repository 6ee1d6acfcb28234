// Loading models through the AssetLoader: the sample models, broken files, missing parts,
// cancellation, the engine's space and the load's arguments.

#include <assimp/material.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "assets/MeshBuilder.h"
#include "assets/SceneBuilder.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/import/LoadedModel.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/import/LoadRecorder.h"
#include "tests/import/TestModels.h"
#include "tests/render/TestGeometry.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::LoadRecorder;
using testing::Near;
using testing::TestModels;

// Loads model files through the AssetLoader and checks what a caller sees: the order of the
// callbacks, the error text, the logged warnings and the finished object tree. A LoadRecorder
// starts the load and notes its events, and RunUntilEnded drives the fixture's loop until the load
// is over, so results are read only after it returns. The log is shared by all loads of a test;
// one that loads several times clears it in between and takes a new recorder for each load. Two
// parameterised suites cover the samples and the broken files.
const std::filesystem::path sampleFolder = MV_PACKAGED_ASSETS_DIR;

// Returns at most count bytes. The buffer is cut to what was really read, so a 12-byte file gives
// 12 bytes and a missing one gives none.
std::string ReadBytes(const std::filesystem::path& path, std::size_t count) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes(count, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

// A model without an Animation component gives an empty list, which equals the empty clip list of
// a still sample.
std::vector<std::string> ClipNames(GameObject& root) {
  std::vector<std::string> names;
  if (auto* animation = root.GetComponent<Animation>()) {
    for (const auto& clip : animation->clips()) names.push_back(clip->name);
  }
  return names;
}

class AssetLoaderTest : public testing::EngineTest {
 protected:
  std::vector<std::string> Warnings() const { return log->Texts(LogLevel::Warning); }

  LoadRecorder load;
  TestModels models;
};

struct SampleCase {
  std::string file;
  // Renderers of both kinds, so the skinned ones are counted here too.
  std::size_t renderers;
  std::size_t skinned;  // of the renderers, those that bones move
  std::vector<std::string> clips;
  // Counts material slots over all renderers, not distinct materials: one textured material used
  // by two renderers adds 2.
  std::size_t texturedMaterials;
};

// GoogleTest finds this by argument-dependent lookup and names the case by its file instead of
// dumping the struct's bytes.
void PrintTo(const SampleCase& sample, std::ostream* out) { *out << sample.file; }

class SampleLoadTest : public AssetLoaderTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SampleLoadTest, LoadsHiddenWithItsMeshesMaterialsAndClipsInCallbackOrder) {
  const SampleCase& sample = GetParam();
  load.Load((sampleFolder / sample.file).string());
  ASSERT_TRUE(load.RunUntilEnded(*loop));
  ASSERT_FALSE(load.error) << *load.error;

  EXPECT_TRUE(load.allOnMainThread);
  ASSERT_GE(load.progress.size(), 2u);
  EXPECT_EQ(load.progress.front(), 0.0f);
  EXPECT_EQ(load.progress.back(), 1.0f);
  EXPECT_TRUE(std::is_sorted(load.progress.begin(), load.progress.end()));
  // Together with the sorted check this makes the progress strictly rising: 0, 0.5, 0.5, 1 is
  // sorted but fails here.
  EXPECT_EQ(std::adjacent_find(load.progress.begin(), load.progress.end()), load.progress.end()) << "each value once";
  // How many progress events come before "load" is left open, so only the tail from "load" on is
  // compared. It must hold exactly one progress event, after the materials.
  const auto loaded = std::find(load.events.begin(), load.events.end(), "load");
  ASSERT_NE(loaded, load.events.end());
  EXPECT_THAT(std::vector<std::string>(loaded, load.events.end()), ElementsAre("load", "materials", "progress"));

  ASSERT_TRUE(load.root);
  GameObject& root = *load.root;
  EXPECT_TRUE(load.rootHiddenAtLoad);
  EXPECT_FALSE(root.activeSelf()) << "stays hidden until the caller shows it";
  EXPECT_EQ(root.name, std::filesystem::path(sample.file).stem().string());
  ASSERT_NE(root.GetComponent<LoadedModel>(), nullptr);
  EXPECT_EQ(root.GetComponent<LoadedModel>()->filename, (sampleFolder / sample.file).string());
  // The tree is still hidden at this point; the lookups pass true and must find its renderers all
  // the same.
  const auto renderers = root.GetComponentsInChildren<Renderer>(true);
  EXPECT_EQ(renderers.size(), sample.renderers);
  EXPECT_EQ(root.GetComponentsInChildren<SkinnedMeshRenderer>(true).size(), sample.skinned);
  std::size_t textured = 0;
  for (const Renderer* renderer : renderers) {
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
    // The cast to a reference throws std::bad_cast for a renderer that is neither skinned nor a
    // MeshRenderer, so a new kind of renderer fails the test instead of being skipped.
    const auto& mesh = skinned != nullptr ? skinned->sharedMesh : dynamic_cast<const MeshRenderer&>(*renderer).mesh;
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->triangleCount(), 0u);
    // The sum lets a mesh pass that is flat along x or along y, but not one without extent in
    // both.
    EXPECT_GT(renderer->localBounds().extents.x + renderer->localBounds().extents.y, 0.0f);
    // Material i belongs to submesh i, so the two lists have to be equally long.
    ASSERT_EQ(renderer->sharedMaterials.size(), mesh->subMeshes.size());
    if (skinned != nullptr) {
      // Skinning needs one set of weights for each vertex and one bind pose for each bone.
      EXPECT_EQ(mesh->boneWeights.size(), mesh->vertices.size());
      EXPECT_EQ(skinned->bones.size(), mesh->bindposes.size());
      EXPECT_TRUE(skinned->rootBone) << "the skeleton's top joint";
      for (const auto& bone : skinned->bones) EXPECT_TRUE(bone) << "every bone is a node of the model";
    }
    for (const auto& material : renderer->sharedMaterials) {
      ASSERT_TRUE(material);
      // A texture object without any width does not count as textured.
      if (material->mainTexture && material->mainTexture->width > 0) ++textured;
    }
  }
  EXPECT_EQ(textured, sample.texturedMaterials);
  EXPECT_EQ(ClipNames(root), sample.clips);
  EXPECT_THAT(Warnings(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleLoadTest,
                         ::testing::Values(SampleCase{"HumanHeart_FBX.fbx", 2, 0, {"Beat"}, 0},
                                           SampleCase{"MTB Full Suspension.obj", 13, 0, {}, 13},
                                           SampleCase{"Rocking_Chair.glb", 5, 0, {"Rocking"}, 0},
                                           SampleCase{"WomWithPaddleFree.glb", 5, 4, {"Paddling", "Idle"}, 0}),
                         [](const auto& info) {
                           std::string name = std::filesystem::path(info.param.file).stem().string();
                           // GoogleTest allows no blanks or dots in test names: "MTB Full
                           // Suspension" becomes "MTBFullSuspension". The cast is needed because
                           // isalnum is undefined for negative char values.
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

// One unusable input and a part of the error text it must lead to. The bytes come from a function,
// so they are made when the test runs and not when the suite is registered.
struct BrokenCase {
  std::string name;
  std::string file;
  std::function<std::string()> bytes;  // none: no file at all
  std::string error;
};

void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }

class BrokenFileTest : public AssetLoaderTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFileTest, EndsInTheErrorCallbackWithTheImportersText) {
  const BrokenCase& broken = GetParam();
  // Without a bytes function nothing is written. An empty file name then leaves the path at the
  // folder itself, which is how the Folder case gets a directory to load.
  const auto path = broken.bytes ? models.Write(broken.file, broken.bytes()) : models.folder() / broken.file;
  load.Load(path.string());
  ASSERT_TRUE(load.RunUntilEnded(*loop));
  ASSERT_TRUE(load.error);
  EXPECT_THAT(*load.error, HasSubstr(broken.error));
  EXPECT_THAT(load.events, ::testing::Not(::testing::Contains("load")));
  EXPECT_EQ(load.events.back(), "error");
  // Three more frames give a late callback the chance to show up after the error.
  RunFrames(3);
  EXPECT_EQ(load.events.back(), "error") << "nothing follows the error";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFileTest,
    ::testing::Values(
        BrokenCase{"TruncatedGlb", "cut.glb", [] { return ReadBytes(sampleFolder / "Rocking_Chair.glb", 20000); },
                   "GLTF: Invalid byteLength exceeds size of actual data."},
        BrokenCase{"ZeroByteFbx", "empty.fbx", [] { return std::string(); }, "FBX-Parser unexpected end of file"},
        BrokenCase{"RandomBytesFbx", "noise.fbx",
                   [] {
                     // The seed is fixed and the standard defines mt19937's sequence, so the noise
                     // is the same in every run; the cast keeps the low byte of each number.
                     std::mt19937 random(7);
                     std::string bytes(50000, '\0');
                     for (char& byte : bytes) byte = static_cast<char>(random());
                     return bytes;
                   },
                   "FBX-"},
        BrokenCase{"TextNamedGlb", "notes.glb", [] { return std::string("hello world\n"); },
                   "No suitable reader found for the file format of file"},
        BrokenCase{"TextNamedObj", "notes.obj", [] { return std::string("This is a text file, not a model.\n"); },
                   "mNumMeshes is 0"},
        BrokenCase{"MissingFile", "missing.obj", nullptr, "Cannot open \"missing.obj\": No such file or directory"},
        BrokenCase{"Folder", "", nullptr, ": Is a directory"}),
    [](const auto& info) { return info.param.name; });

TEST_F(AssetLoaderTest, AnObjWhoseMaterialFileOrTextureIsMissingLoadsUntexturedAndSaysWhichFile) {
  const auto withoutMtl = models.TexturedObj("NoMtl", "paint.png");
  // The material file is removed only after the model has been written, so the OBJ still refers to
  // it.
  std::filesystem::remove(models.folder() / "NoMtl.mtl");
  load.Load(withoutMtl.string());
  ASSERT_TRUE(load.RunUntilEnded(*loop));
  ASSERT_FALSE(load.error) << *load.error;
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_THAT(Warnings()[0], HasSubstr((models.folder() / "NoMtl.mtl").string()));

  // Without this the warning of the first load would be counted again below.
  log->Clear();
  LoadRecorder second;
  const auto withoutTexture = models.TexturedObj("NoPng", "decal.png");
  std::filesystem::remove(models.folder() / "decal.png");
  second.Load(withoutTexture.string());
  ASSERT_TRUE(second.RunUntilEnded(*loop));
  ASSERT_FALSE(second.error) << *second.error;
  const auto* renderer = second.root->GetComponentInChildren<MeshRenderer>(true);
  ASSERT_NE(renderer, nullptr);
  ASSERT_EQ(renderer->sharedMaterials.size(), 1u);
  // The material itself survives; only its texture is null.
  EXPECT_EQ(renderer->sharedMaterials[0]->mainTexture, nullptr);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_THAT(Warnings()[0], HasSubstr((models.folder() / "decal.png").string()));

  log->Clear();
  LoadRecorder quiet;
  // The same file as before with the second option set to true: the load still succeeds, now
  // without a warning.
  quiet.Load(withoutTexture.string(), AssetLoader::CreateDefaultLoaderOptions(false, true));
  ASSERT_TRUE(quiet.RunUntilEnded(*loop));
  EXPECT_THAT(Warnings(), IsEmpty()) << "suppressed";
}

TEST_F(AssetLoaderTest, PercentEncodedAndEmbeddedTexturesAreFound) {
  models.Write("my texture.png", TestModels::Png());
  samples::SceneBuilder builder("Root");
  // The file on disk has a blank in its name while the material says %20, so the texture is found
  // only if the name is decoded.
  const unsigned linked = builder.AddMaterial("Linked", {1, 1, 1}, std::string("my%20texture.png"));
  // In Assimp "*0" stands for the scene's embedded texture with index 0, which is attached further
  // down.
  const unsigned embedded = builder.AddMaterial("Embedded", {1, 1, 1}, std::string("*0"));
  samples::MeshBuilder box;
  box.AddBox(aiMatrix4x4(), {0.5f, 0.5f, 0.5f});
  builder.AddNode("A", "Root", {0, 0, 0}, std::pair{&box, linked});
  builder.AddNode("B", "Root", {2, 0, 0}, std::pair{&box, embedded});
  auto scene = builder.Build();
  const std::string png = TestModels::Png();
  auto* texture = new aiTexture();
  texture->mWidth = static_cast<unsigned>(png.size());
  // A height of 0 tells Assimp that pcData holds a compressed file and that mWidth is its size in
  // bytes, not in pixels.
  texture->mHeight = 0;
  std::strcpy(texture->achFormatHint, "png");
  texture->pcData = reinterpret_cast<aiTexel*>(new char[png.size()]);
  std::memcpy(texture->pcData, png.data(), png.size());
  scene->mNumTextures = 1;
  // The scene's destructor deletes the array and the texture, so both are allocated with new and
  // not freed here.
  scene->mTextures = new aiTexture* [1] { texture };

  load.Load(models.Export(*scene, "glb2", "textures.glb").string());
  ASSERT_TRUE(load.RunUntilEnded(*loop));
  ASSERT_FALSE(load.error) << *load.error;
  for (const auto* renderer : load.root->GetComponentsInChildren<MeshRenderer>(true)) {
    ASSERT_EQ(renderer->sharedMaterials.size(), 1u);
    const auto& decoded = renderer->sharedMaterials[0]->mainTexture;
    ASSERT_NE(decoded, nullptr) << renderer->sharedMaterials[0]->name;
    EXPECT_EQ(decoded->width, 2);
    // The first pixel has to be opaque red, which shows that the PNG was decoded and not just
    // found.
    EXPECT_THAT(std::vector<int>(decoded->pixels.begin(), decoded->pixels.begin() + 4), ElementsAre(255, 0, 0, 255));
  }
  EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(AssetLoaderTest, CancelEndsTheLoadInTheNextFrameAndDropsTheResult) {
  auto context = load.Load((sampleFolder / "WomWithPaddleFree.glb").string());
  // Cancelling only marks the load. The error callback comes with the next frame, so the caller is
  // not called back from inside its own Cancel.
  context->cancellationTokenSource.Cancel();
  EXPECT_THAT(load.events, ElementsAre("preload")) << "nothing at the request itself";
  RunFrames(1);
  EXPECT_THAT(load.events, ElementsAre("preload", "error"));
  EXPECT_EQ(load.error, "LoadError: The operation was canceled.");
  loop.reset();  // joins the worker; its result had nowhere to go
  EXPECT_THAT(load.events, ElementsAre("preload", "error"));
  // A new loop on the same clock, so that the fixture is not left with a null loop after the test
  // body.
  loop = std::make_unique<PlayerLoop>(clock);
}

TEST_F(AssetLoaderTest, CancelAfterTheTreeExistsRemovesItAndEndsInTheError) {
  // Cancels from inside the load callback, when the tree already exists but the materials are not
  // yet reported.
  load.onLoad = [](AssetLoaderContext& context) { context.cancellationTokenSource.Cancel(); };
  load.Load((sampleFolder / "Rocking_Chair.glb").string());
  ASSERT_TRUE(load.RunUntilEnded(*loop));
  EXPECT_FALSE(load.materialsDone);
  EXPECT_EQ(load.events.back(), "error");
  // The root is looked at one frame after the error; the load may end before the tree is really
  // gone.
  RunFrames(1);
  EXPECT_FALSE(load.root) << "the half-made model is destroyed";
}

TEST_F(AssetLoaderTest, MaterialsDoneWithoutARootWhenTheTreeWentBefore) {
  // Destroying the tree in the load callback is not an error: the load goes on to report its
  // materials and a progress of 1, with an empty root in the context.
  load.onLoad = [](AssetLoaderContext& context) { Object::DestroyImmediate(context.rootGameObject.TryGet()); };
  const auto context = load.Load((sampleFolder / "Rocking_Chair.glb").string());
  ASSERT_TRUE(load.RunUntilEnded(*loop));
  EXPECT_TRUE(load.materialsDone);
  EXPECT_FALSE(context->rootGameObject);
  EXPECT_EQ(load.progress.back(), 1.0f);
}

TEST_F(AssetLoaderTest, ConvertsNodesMeshesAndClipsToTheLeftHandedSpace) {
  const auto file = models.Box("box.glb", {2, 1, 0.5f}, {{"Push", 2.0}}, {0, 0, 1});
  load.Load(file.string());
  ASSERT_TRUE(load.RunUntilEnded(*loop));
  ASSERT_FALSE(load.error) << *load.error;
  GameObject& root = *load.root;
  ASSERT_EQ(root.transform().childCount(), 1u);
  // Below the root named after the file comes the file's own top node, and the box hangs under
  // that one.
  Transform& fileRoot = root.transform().GetChild(0);
  EXPECT_EQ(fileRoot.gameObject().name, "Root");
  Transform& box = fileRoot.GetChild(0);
  EXPECT_TRUE(Near(box.localPosition(), {0, 0, -1})) << "z mirrored";
  const auto* renderer = box.gameObject().GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  // Mirroring changes the sign of z but not the size of the box.
  EXPECT_TRUE(Near(renderer->localBounds().size(), {2, 1, 0.5f}));

  root.SetActive(true);
  auto* animation = root.GetComponent<Animation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->clip, animation->clips().front());
  EXPECT_FLOAT_EQ(animation->clip->length, 2.0f);
  EXPECT_TRUE(animation->isPlaying()) << "plays from the first frame it is shown";
  RunFrames(1);
  EXPECT_TRUE(Near(box.localPosition(), {0, 0, -1}));
  RunFrames(1, 1.0);
  // One frame of 1.0 s takes the 2 s clip to its middle, where the box has gone from -1 to -2.
  // Keys left unmirrored would put it on the positive side.
  EXPECT_TRUE(Near(box.localPosition(), {0, 0, -2})) << "the clip's keys are mirrored too";
}

TEST_F(AssetLoaderTest, HonoursWrapperCollidersCustomDataHaltingAndPreLoad) {
  GameObject& wrapper = GameObject::Create("Wrapper");
  AssetLoaderOptions options = AssetLoader::CreateDefaultLoaderOptions();
  options.generateColliders = true;
  // The last argument starts the load halted: five frames bring no event, not even "preload",
  // until Continue is called.
  const auto context = load.Load((sampleFolder / "Rocking_Chair.glb").string(), options, &wrapper, true);
  EXPECT_EQ(std::any_cast<std::string>(context->customData), "custom");
  RunFrames(5);
  EXPECT_THAT(load.events, IsEmpty()) << "halted";

  context->Continue();
  // Continue makes the preload callback at once; no frame runs between the two lines.
  EXPECT_THAT(load.events, ElementsAre("preload"));
  ASSERT_TRUE(load.RunUntilEnded(*loop));
  ASSERT_FALSE(load.error) << *load.error;
  EXPECT_EQ(load.root->transform().parent(), &wrapper.transform());
  const auto colliders = load.root->GetComponentsInChildren<MeshCollider>(true);
  const auto renderers = load.root->GetComponentsInChildren<MeshRenderer>(true);
  ASSERT_EQ(colliders.size(), renderers.size());
  // Both lists come in the same order, and the sizes were asserted equal above, so index i is
  // valid in each and pairs a collider with its renderer.
  for (std::size_t i = 0; i < colliders.size(); ++i) EXPECT_EQ(colliders[i]->sharedMesh, renderers[i]->mesh);
}

TEST_F(AssetLoaderTest, RefusesZipArchivesAndAssetGeneration) {
  // This sample loads well in the other tests, so the refusal comes from the last argument alone.
  load.Load((sampleFolder / "Rocking_Chair.glb").string(), AssetLoader::CreateDefaultLoaderOptions(), nullptr, false,
            true);
  ASSERT_TRUE(load.RunUntilEnded(*loop));
  EXPECT_THAT(load.events, ElementsAre("preload", "error"));
  EXPECT_THAT(*load.error, HasSubstr("unsupported"));
  // Asset generation is refused when the options are made, by an exception and not through the
  // error callback.
  EXPECT_THROW(AssetLoader::CreateDefaultLoaderOptions(true), std::invalid_argument);
}

}  // namespace
}  // namespace engine
