// The model data between the importer and the player: every part of a model comes through, and
// bytes that are not a whole, sound model are refused with the reason, never read past.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/import/ModelCodec.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A model with one of everything: two nodes, a skinned mesh of two sub-meshes, materials that
// share a texture and one without, a clip, a warning.
ImportedModel FullModel() {
  ImportedModel model;
  auto texture = std::make_shared<Texture>();
  texture->name = "paint.png";
  texture->width = 1;
  texture->height = 2;
  // One by two pixels at four bytes each make eight bytes, and their distinct values would show a
  // changed order.
  texture->pixels = {1, 2, 3, 4, 5, 6, 7, 8};
  for (const char* name : {"A", "B", "Plain"}) {
    auto material = std::make_shared<Material>();
    material->name = name;
    material->color = {0.5f, 0.25f, 1, 1};
    // A and B hold the same texture object, not equal copies, which lets the test see whether
    // sharing survives.
    if (std::string(name) != "Plain") material->mainTexture = texture;
    model.materials.push_back(material);
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Body";
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  mesh->normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  // Two triangles over four vertices, so 3 is the highest index allowed.
  mesh->subMeshes = {{0, 1, 2}, {1, 2, 3}};
  ImportedModel::Skin skin;
  skin.bones = {{.name = "Hip", .node = 1, .bindPose = Matrix4x4(2)}};
  skin.weights.resize(4);
  skin.weights[3].weights = {1, 0, 0, 0};
  // One material for each sub-mesh, A and Plain. No mesh uses B, and it still has to come through.
  model.meshes.push_back({.mesh = mesh, .materials = {0, 2}, .skin = skin});
  // A parent comes before its children, and -1 stands for no parent. Hip names no mesh, which the
  // decoded model must show as -1.
  model.nodes = {
      {.name = "Root", .parent = -1, .position = {1, 2, 3}, .rotation = {0, 1, 0, 0}, .scale = {2, 2, 2}, .mesh = 0},
      {.name = "Hip", .parent = 0}};
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Walk";
  clip->length = 2;
  // The empty list of scales makes sure that a list of length zero comes through too.
  clip->channels.push_back({.path = "Root/Hip",
                            .positions = {{0, {0, 0, 0}}, {2, {0, 1, 0}}},
                            .rotations = {{1, {1, 0, 0, 0}}},
                            .scales = {}});
  model.clips.push_back(clip);
  model.warnings = {"Missing file \"a.mtl\": the model loads without it."};
  return model;
}

// EncodedSize has to be exact, not an upper bound: Encode fills a buffer of that size, and Decode
// refuses bytes left over.
std::vector<std::byte> Encoded(const ImportedModel& model) {
  std::vector<std::byte> bytes(ModelCodec::EncodedSize(model));
  ModelCodec::Encode(model, bytes);
  return bytes;
}

TEST(ModelCodecTest, EveryPartOfAModelComesThroughAndSharedTexturesStayShared) {
  const ImportedModel decoded = ModelCodec::Decode(Encoded(FullModel()));
  ASSERT_EQ(decoded.materials.size(), 3u);
  EXPECT_EQ(decoded.materials[0]->name, "A");
  EXPECT_EQ(decoded.materials[0]->color, Vector4(0.5f, 0.25f, 1, 1));
  ASSERT_TRUE(decoded.materials[0]->mainTexture);
  // Compares the pointers, so two textures with the same content would fail here.
  EXPECT_EQ(decoded.materials[0]->mainTexture, decoded.materials[1]->mainTexture);
  EXPECT_EQ(decoded.materials[0]->mainTexture->height, 2);
  EXPECT_THAT(decoded.materials[0]->mainTexture->pixels, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_FALSE(decoded.materials[2]->mainTexture);

  ASSERT_EQ(decoded.meshes.size(), 1u);
  const auto& entry = decoded.meshes[0];
  EXPECT_EQ(entry.mesh->name, "Body");
  EXPECT_EQ(entry.mesh->uv[3], Vector2(1, 1));
  EXPECT_EQ(entry.mesh->subMeshes[1], (std::vector<std::uint32_t>{1, 2, 3}));
  // FullModel sets no bounds. The vertices reach from 0 to 1 on the three axes, so bounds made
  // from them measure (1, 1, 1).
  EXPECT_EQ(entry.mesh->bounds.size(), Vector3(1, 1, 1)) << "bounds are made anew";
  EXPECT_THAT(entry.materials, ElementsAre(0, 2));
  ASSERT_TRUE(entry.skin);
  EXPECT_EQ(entry.skin->bones[0].name, "Hip");
  EXPECT_EQ(entry.skin->bones[0].node, 1);
  EXPECT_EQ(entry.skin->bones[0].bindPose, Matrix4x4(2));
  EXPECT_THAT(entry.skin->weights[3].weights, ElementsAre(1, 0, 0, 0));

  ASSERT_EQ(decoded.nodes.size(), 2u);
  EXPECT_EQ(decoded.nodes[0].rotation, Quaternion(0, 1, 0, 0));
  EXPECT_EQ(decoded.nodes[0].scale, Vector3(2, 2, 2));
  EXPECT_EQ(decoded.nodes[1].parent, 0);
  EXPECT_EQ(decoded.nodes[1].mesh, -1);
  ASSERT_EQ(decoded.clips.size(), 1u);
  EXPECT_EQ(decoded.clips[0]->channels[0].path, "Root/Hip");
  EXPECT_EQ(decoded.clips[0]->channels[0].positions[1].value, Vector3(0, 1, 0));
  EXPECT_EQ(decoded.clips[0]->channels[0].rotations[0].time, 1);
  EXPECT_THAT(decoded.warnings, ElementsAre("Missing file \"a.mtl\": the model loads without it."));
}

TEST(ModelCodecTest, DataCutAnywhereOrWithBytesLeftOverIsRefused) {
  const auto bytes = Encoded(FullModel());
  // Tries each length from empty to one byte short; the full length is the one that decodes. The
  // exception's type counts as well: a bad_alloc from trusting a damaged count is no runtime_error
  // and would fail the test.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(ModelCodec::Decode(std::span(bytes).first(size)), std::runtime_error) << size;
  }
  auto longer = bytes;
  longer.push_back(std::byte{0});
  EXPECT_THROW(ModelCodec::Decode(longer), std::runtime_error);
}

// The damage is done to a sound model before it is encoded, so the data has its full length and
// only what it says is wrong.
struct UnsoundCase {
  std::string name;
  std::function<void(ImportedModel&)> damage;
  std::string reason;
};

void PrintTo(const UnsoundCase& unsound, std::ostream* out) { *out << unsound.name; }

class UnsoundModelTest : public ::testing::TestWithParam<UnsoundCase> {};

TEST_P(UnsoundModelTest, IsRefusedWithTheReason) {
  ImportedModel model = FullModel();
  GetParam().damage(model);
  try {
    ModelCodec::Decode(Encoded(model));
    // Reached only if nothing was thrown, so data that decodes after all does not pass unnoticed.
    ADD_FAILURE() << "decoded";
  } catch (const std::runtime_error& refused) {
    // The reason is checked together with its prefix, as another runtime_error must not pass for
    // the refusal.
    EXPECT_THAT(refused.what(), HasSubstr("the importer's model data is damaged: " + GetParam().reason));
  }
}

// Casting const away is allowed because FullModel creates the mesh as a non-const object. The
// damage stays within one case, as each test run builds a new model.
Mesh& MeshOf(ImportedModel& model) { return const_cast<Mesh&>(*model.meshes[0].mesh); }

// The bad indices are the first ones out of range: vertex 4 of four, material 3 of three, node 2
// of two, and bone 1 and mesh 1 where there is only one. The parent is different: node 1 exists,
// but it comes after node 0, and a parent has to come first. The remaining cases shorten one list
// so that it no longer fits the others.
INSTANTIATE_TEST_SUITE_P(
    Faults, UnsoundModelTest,
    ::testing::Values(
        UnsoundCase{"ATriangleBeyondTheVertices", [](ImportedModel& m) { MeshOf(m).subMeshes[0][2] = 4; },
                    "a triangle names a vertex the mesh does not have"},
        UnsoundCase{"APartTriangle", [](ImportedModel& m) { MeshOf(m).subMeshes[0].pop_back(); },
                    "a sub-mesh holds part of a triangle"},
        UnsoundCase{"NormalsShort", [](ImportedModel& m) { MeshOf(m).normals.pop_back(); },
                    "a mesh's vertex lists differ in length"},
        UnsoundCase{"AParentAfterItsChild", [](ImportedModel& m) { m.nodes[0].parent = 1; },
                    "node parent index out of range"},
        UnsoundCase{"AMeshThatIsNotThere", [](ImportedModel& m) { m.nodes[1].mesh = 1; },
                    "node mesh index out of range"},
        UnsoundCase{"AMaterialThatIsNotThere", [](ImportedModel& m) { m.meshes[0].materials[1] = 3; },
                    "material index out of range"},
        UnsoundCase{"AMaterialPerSubMeshMissing", [](ImportedModel& m) { m.meshes[0].materials.pop_back(); },
                    "a mesh's materials do not match its sub-meshes"},
        UnsoundCase{"ABoneThatIsNotThere", [](ImportedModel& m) { m.meshes[0].skin->weights[0].bones[1] = 1; },
                    "a vertex names a bone the skin does not have"},
        UnsoundCase{"WeightsShort", [](ImportedModel& m) { m.meshes[0].skin->weights.pop_back(); },
                    "a skin does not fit its mesh"},
        UnsoundCase{"ABoneNodeThatIsNotThere", [](ImportedModel& m) { m.meshes[0].skin->bones[0].node = 2; },
                    "bone node index out of range"},
        UnsoundCase{"PixelsShort",
                    [](ImportedModel& m) { const_cast<Texture&>(*m.materials[0]->mainTexture).pixels.pop_back(); },
                    "a texture's pixels do not match its size"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
