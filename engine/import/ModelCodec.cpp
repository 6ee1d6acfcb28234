/*
 * Turns a model into one flat run of bytes and back. Encoding walks the model through Write twice,
 * first with a Writer that only counts, then with one that stores, so size and bytes come from the
 * same code. Decoding takes the same fields in the same order through a Reader, which throws
 * rather than pass the end, and checks the indices between tables. Tables precede those that point
 * into them (textures, materials, meshes, nodes); only a skin's bones point forward, to nodes. A
 * change to one side's order or types needs the same on the other.
 */
#include "engine/import/ModelCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t magic = 0x444D564D;  // "MVMD"
// Decode accepts this number only, so a change of the layout needs a new one.
constexpr std::uint32_t version = 1;

std::runtime_error Damaged(const std::string& what) {
  return std::runtime_error("the importer's model data is damaged: " + what);
}

// Writes the bytes, or only counts them when it has nowhere to write.
class Writer {
 public:
  explicit Writer(std::byte* out = nullptr) : out_(out) {}

  void Bytes(const void* data, std::size_t size) {
    // An empty vector's data() may be null, which memcpy must not get even for zero bytes. The
    // size grows in both modes, being the count as well as the place of the next write.
    if (out_ != nullptr && size > 0) std::memcpy(out_ + size_, data, size);
    size_ += size;
  }
  // The bytes go out as they lie in memory, so the reading side must name exactly the same type.
  template <class T>
  void Value(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    Bytes(&value, sizeof value);
  }
  template <class T>
  void Array(const std::vector<T>& items) {
    static_assert(std::is_trivially_copyable_v<T>);
    // The length here takes eight bytes, where Text and Count use four, so an array must be read
    // with Reader::Array. Three 32-bit indices take 8 + 12 = 20 bytes.
    Value<std::uint64_t>(items.size());
    Bytes(items.data(), items.size() * sizeof(T));
  }
  void Text(const std::string& text) {
    Value<std::uint32_t>(static_cast<std::uint32_t>(text.size()));
    Bytes(text.data(), text.size());
  }
  void Count(std::size_t count) { Value<std::uint32_t>(static_cast<std::uint32_t>(count)); }

  std::size_t size() const { return size_; }

 private:
  std::byte* out_;
  std::size_t size_ = 0;
};

class Reader {
 public:
  explicit Reader(std::span<const std::byte> bytes) : bytes_(bytes) {}

  void Bytes(void* out, std::size_t size) {
    // Comparing with what remains, not adding size to at_, cannot overflow, and it keeps at_
    // within the data, so remaining() never wraps below zero.
    if (size > remaining()) throw Damaged("it ends early");
    if (size > 0) std::memcpy(out, bytes_.data() + at_, size);
    at_ += size;
  }
  template <class T>
  T Value() {
    // Copied out rather than read in place, because a value may lie at any address: the texts
    // before it have any length.
    T value;
    Bytes(&value, sizeof value);
    return value;
  }
  template <class T>
  std::vector<T> Array() {
    const auto count = Value<std::uint64_t>();
    // Dividing avoids the overflow that count * sizeof(T) could have. With 100 bytes left, a list
    // of 32-bit numbers may hold 25; 26 throws before anything is allocated.
    if (count > remaining() / sizeof(T)) throw Damaged("a list is longer than the data");
    std::vector<T> items(static_cast<std::size_t>(count));
    Bytes(items.data(), items.size() * sizeof(T));
    return items;
  }
  std::string Text() {
    const auto size = Value<std::uint32_t>();
    // Checked before the string is made, so that a wrong length cannot ask for a huge allocation.
    if (size > remaining()) throw Damaged("a text is longer than the data");
    std::string text(size, '\0');
    Bytes(text.data(), size);
    return text;
  }
  // A count of items that take at least a byte each.
  std::size_t Count() {
    const auto count = Value<std::uint32_t>();
    if (count > remaining()) throw Damaged("a list is longer than the data");
    return count;
  }
  // An index into a table of size items, or -1.
  int Index(std::size_t size, const char* what) {
    const auto index = Value<std::int32_t>();
    if (index < -1 || (index >= 0 && static_cast<std::size_t>(index) >= size)) {
      throw Damaged(std::string(what) + " index out of range");
    }
    return index;
  }
  std::size_t remaining() const { return bytes_.size() - at_; }

 private:
  std::span<const std::byte> bytes_;
  std::size_t at_ = 0;
};

// The textures of the model's materials, each once, in the order first used.
std::vector<const Texture*> TexturesOf(const ImportedModel& model) {
  std::vector<const Texture*> textures;
  std::map<const Texture*, std::size_t> known;
  for (const auto& material : model.materials) {
    const Texture* texture = material->mainTexture.get();
    // The map only tells whether a texture was seen; the order comes from the materials, not from
    // the pointers' order, so both passes of Write agree. Materials using A, none, A, B give the
    // list A, B.
    if (texture != nullptr && known.try_emplace(texture, textures.size()).second) textures.push_back(texture);
  }
  return textures;
}

void WriteMesh(Writer& out, const ImportedModel::MeshEntry& entry) {
  const Mesh& mesh = *entry.mesh;
  out.Text(mesh.name);
  out.Array(mesh.vertices);
  out.Array(mesh.normals);
  out.Array(mesh.uv);
  out.Count(mesh.subMeshes.size());
  for (const auto& indices : mesh.subMeshes) out.Array(indices);
  out.Array(entry.materials);
  // The skin's fields follow only after a 1; ReadMesh decides by this byte whether to read them.
  out.Value<std::uint8_t>(entry.skin ? 1 : 0);
  if (!entry.skin) return;
  out.Count(entry.skin->bones.size());
  for (const auto& bone : entry.skin->bones) {
    out.Text(bone.name);
    out.Value<std::int32_t>(bone.node);
    out.Value(bone.bindPose);
  }
  out.Array(entry.skin->weights);
}

void WriteClip(Writer& out, const AnimationClip& clip) {
  out.Text(clip.name);
  out.Value(clip.length);
  out.Count(clip.channels.size());
  for (const auto& channel : clip.channels) {
    out.Text(channel.path);
    out.Array(channel.positions);
    out.Array(channel.rotations);
    out.Array(channel.scales);
  }
}

void Write(Writer& out, const ImportedModel& model) {
  out.Value(magic);
  out.Value(version);
  const auto textures = TexturesOf(model);
  out.Count(textures.size());
  for (const Texture* texture : textures) {
    out.Text(texture->name);
    out.Value<std::int32_t>(texture->width);
    out.Value<std::int32_t>(texture->height);
    out.Array(texture->pixels);
  }
  out.Count(model.materials.size());
  for (const auto& material : model.materials) {
    out.Text(material->name);
    out.Value(material->color);
    // TexturesOf leaves null out, so a material without a texture is not found and gets -1.
    const auto used = std::find(textures.begin(), textures.end(), material->mainTexture.get());
    out.Value<std::int32_t>(used == textures.end() ? -1 : static_cast<std::int32_t>(used - textures.begin()));
  }
  out.Count(model.meshes.size());
  for (const auto& entry : model.meshes) WriteMesh(out, entry);
  out.Count(model.nodes.size());
  for (const auto& node : model.nodes) {
    out.Text(node.name);
    out.Value<std::int32_t>(node.parent);
    out.Value(node.position);
    out.Value(node.rotation);
    out.Value(node.scale);
    out.Value<std::int32_t>(node.mesh);
  }
  out.Count(model.clips.size());
  for (const auto& clip : model.clips) WriteClip(out, *clip);
  out.Count(model.warnings.size());
  for (const auto& warning : model.warnings) out.Text(warning);
}

std::shared_ptr<const Texture> ReadTexture(Reader& in) {
  auto texture = std::make_shared<Texture>();
  texture->name = in.Text();
  texture->width = in.Value<std::int32_t>();
  texture->height = in.Value<std::int32_t>();
  texture->pixels = in.Array<std::uint8_t>();
  // A 2 by 2 texture must have 16 bytes. The product is taken in 64 bits, which hold it for any
  // two non-negative 32-bit sides; the signs are tested first because the casts would turn a
  // negative side into a huge one.
  if (texture->width < 0 || texture->height < 0 ||
      texture->pixels.size() !=
          static_cast<std::uint64_t>(texture->width) * static_cast<std::uint64_t>(texture->height) * 4) {
    throw Damaged("a texture's pixels do not match its size");
  }
  return texture;
}

ImportedModel::Skin ReadSkin(Reader& in, std::size_t vertexCount) {
  ImportedModel::Skin skin;
  // The count is read once, in the loop's start; the growing list then drives the loop.
  for (std::size_t count = in.Count(); skin.bones.size() < count;) {
    ImportedModel::Skin::Bone bone;
    bone.name = in.Text();
    bone.node = in.Value<std::int32_t>();  // checked once the nodes are read
    bone.bindPose = in.Value<Matrix4x4>();
    skin.bones.push_back(std::move(bone));
  }
  skin.weights = in.Array<ImportedModel::BoneWeight>();
  // At least one bone is needed because the unused places of a vertex name bone 0, and the check
  // below covers those places too.
  if (skin.bones.empty() || skin.weights.size() != vertexCount) throw Damaged("a skin does not fit its mesh");
  for (const auto& vertex : skin.weights) {
    for (std::uint32_t bone : vertex.bones) {
      if (bone >= skin.bones.size()) throw Damaged("a vertex names a bone the skin does not have");
    }
  }
  return skin;
}

ImportedModel::MeshEntry ReadMesh(Reader& in, std::size_t materialCount) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = in.Text();
  mesh->vertices = in.Array<Vector3>();
  mesh->normals = in.Array<Vector3>();
  mesh->uv = in.Array<Vector2>();
  const std::size_t vertexCount = mesh->vertices.size();
  // Normals and texture coordinates may be absent altogether, but a list that is there needs one
  // item for each vertex.
  if ((!mesh->normals.empty() && mesh->normals.size() != vertexCount) ||
      (!mesh->uv.empty() && mesh->uv.size() != vertexCount)) {
    throw Damaged("a mesh's vertex lists differ in length");
  }
  for (std::size_t count = in.Count(); mesh->subMeshes.size() < count;) {
    auto indices = in.Array<std::uint32_t>();
    // Three indices make a triangle, so a list of 7 is refused. An empty list passes.
    if (indices.size() % 3 != 0) throw Damaged("a sub-mesh holds part of a triangle");
    for (std::uint32_t index : indices) {
      if (index >= vertexCount) throw Damaged("a triangle names a vertex the mesh does not have");
    }
    mesh->subMeshes.push_back(std::move(indices));
  }
  ImportedModel::MeshEntry entry;
  entry.materials = in.Array<int>();
  // The two lists are matched by position, one material index for each sub-mesh, with -1 for none.
  if (entry.materials.size() != mesh->subMeshes.size()) throw Damaged("a mesh's materials do not match its sub-meshes");
  for (int material : entry.materials) {
    if (material < -1 || (material >= 0 && static_cast<std::size_t>(material) >= materialCount)) {
      throw Damaged("material index out of range");
    }
  }
  const auto skinned = in.Value<std::uint8_t>();
  if (skinned > 1) throw Damaged("a mesh's skin mark is neither yes nor no");
  if (skinned == 1) entry.skin = ReadSkin(in, vertexCount);
  // WriteMesh stores no bounds, so they are worked out here, once the vertices are in and before
  // the mesh is shared as const.
  mesh->RecalculateBounds();
  entry.mesh = std::move(mesh);
  return entry;
}

std::shared_ptr<const AnimationClip> ReadClip(Reader& in) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = in.Text();
  clip->length = in.Value<float>();
  for (std::size_t count = in.Count(); clip->channels.size() < count;) {
    AnimationClip::Channel channel;
    channel.path = in.Text();
    channel.positions = in.Array<AnimationClip::Key<Vector3>>();
    channel.rotations = in.Array<AnimationClip::Key<Quaternion>>();
    channel.scales = in.Array<AnimationClip::Key<Vector3>>();
    clip->channels.push_back(std::move(channel));
  }
  return clip;
}

void ReadNodes(Reader& in, ImportedModel& model) {
  for (std::size_t count = in.Count(); model.nodes.size() < count;) {
    ImportedModel::Node node;
    node.name = in.Text();
    // The table's size here is the number of nodes read so far, so a parent must be an earlier
    // node: the third node may name -1, 0 or 1. This rules out cycles and lets ModelBuilder create
    // the objects in one pass.
    node.parent = in.Index(model.nodes.size(), "node parent");
    node.position = in.Value<Vector3>();
    node.rotation = in.Value<Quaternion>();
    node.scale = in.Value<Vector3>();
    node.mesh = in.Index(model.meshes.size(), "node mesh");
    model.nodes.push_back(std::move(node));
  }
  // The meshes were read before the node count was known, so their bones' nodes are checked only
  // now.
  for (const auto& entry : model.meshes) {
    if (!entry.skin) continue;
    for (const auto& bone : entry.skin->bones) {
      if (bone.node < -1 || bone.node >= static_cast<int>(model.nodes.size()))
        throw Damaged("bone node index out of range");
    }
  }
}

}  // namespace

std::size_t ModelCodec::EncodedSize(const ImportedModel& model) {
  Writer counter;
  Write(counter, model);
  return counter.size();
}

// out needs at least EncodedSize(model) bytes for the same, unchanged model; the Writer does not
// look at the span's length.
void ModelCodec::Encode(const ImportedModel& model, std::span<std::byte> out) {
  Writer writer(out.data());
  Write(writer, model);
}

ImportedModel ModelCodec::Decode(std::span<const std::byte> bytes) {
  Reader in(bytes);
  // The order matters: the left side is evaluated first and takes the first four bytes, and the
  // version is read only when those match.
  if (in.Value<std::uint32_t>() != magic || in.Value<std::uint32_t>() != version) throw Damaged("it is not model data");
  std::vector<std::shared_ptr<const Texture>> textures;
  for (std::size_t count = in.Count(); textures.size() < count;) textures.push_back(ReadTexture(in));
  ImportedModel model;
  for (std::size_t count = in.Count(); model.materials.size() < count;) {
    auto material = std::make_shared<Material>();
    material->name = in.Text();
    material->color = in.Value<Vector4>();
    const int texture = in.Index(textures.size(), "texture");
    // Materials that shared a texture before encoding share one object again here; -1 leaves the
    // texture unset.
    if (texture >= 0) material->mainTexture = textures[static_cast<std::size_t>(texture)];
    model.materials.push_back(std::move(material));
  }
  for (std::size_t count = in.Count(); model.meshes.size() < count;)
    model.meshes.push_back(ReadMesh(in, model.materials.size()));
  ReadNodes(in, model);
  for (std::size_t count = in.Count(); model.clips.size() < count;) model.clips.push_back(ReadClip(in));
  for (std::size_t count = in.Count(); model.warnings.size() < count;) model.warnings.push_back(in.Text());
  // Data longer than the model means that the two sides disagree about the layout or the size, so
  // the span must end exactly at the last warning.
  if (in.remaining() != 0) throw Damaged("bytes are left over");
  return model;
}

}  // namespace engine
