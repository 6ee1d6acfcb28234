/*
 * Converts an Assimp scene into FBX records and hands them to FbxBinaryWriter. Convert walks the
 * nodes first and the clips second, and both passes append to two growing records, one for objects
 * and one for the connections that link them by id. AddObject also counts each kind, which is why
 * the definitions are built after the walk although they stand before the objects in the file.
 * Clips find their nodes through the ids that AddModel stored, so the two passes cannot be
 * swapped. An exporter serves one conversion, since Convert moves its records out.
 */
#include "assets/FbxSceneExporter.h"

#include <map>
#include <stdexcept>
#include <string>

#include "assets/FbxBinaryWriter.h"

namespace samples {
namespace {

constexpr std::int64_t ticksPerSecond = 46186158000;  // FBX time unit
constexpr std::int32_t timeModeFrames30 = 6;

// The names of objects: "<name>\0\x01<class>".
std::string ObjectName(const std::string& name, const char* objectClass) {
  // The explicit length keeps the leading zero byte; built from the bare literal, the string would
  // end before it.
  return name + std::string("\0\x01", 2) + objectClass;
}

// A property record holds four strings (name, type, label and flags) followed by its data. The
// variant alternative of each data value decides the type code in the file, so callers must pass
// the exact type, such as a double for a "Number".
FbxNode Property(const char* name, const char* type, const char* label, std::vector<FbxValue> values) {
  std::vector<FbxValue> all{std::string(name), std::string(type), std::string(label), std::string("A")};
  all.insert(all.end(), values.begin(), values.end());
  return {"P", std::move(all), {}, false};
}

// Taking doubles widens Assimp's float components, so they are written as doubles.
FbxNode VectorProperty(const char* name, const char* type, double x, double y, double z) {
  return Property(name, type, "", {x, y, z});
}

}  // namespace

std::vector<FbxNode> FbxSceneExporter::Convert() {
  std::vector<FbxNode> records;
  // The reference points into the vector and is good only until the next emplace_back, so each
  // record is filled completely before the following one is added.
  auto& header = records.emplace_back(FbxNode{"FBXHeaderExtension", {}, {}, false});
  header.Add("FBXHeaderVersion", {std::int32_t{1003}});
  header.Add("FBXVersion", {std::int32_t{7400}});
  header.Add("Creator", {std::string("Model viewer sample generator")});

  auto& settings = records.emplace_back(FbxNode{"GlobalSettings", {}, {}, false});
  settings.Add("Version", {std::int32_t{1000}});
  auto& settingsProperties = settings.Add("Properties70");
  const std::pair<const char*, std::int32_t> axes[] = {{"UpAxis", 1},    {"UpAxisSign", 1}, {"FrontAxis", 2},
                                                       {"FrontAxisSign", 1}, {"CoordAxis", 0}, {"CoordAxisSign", 1}};
  for (const auto& [name, value] : axes) settingsProperties.children.push_back(Property(name, "int", "Integer", {value}));
  settingsProperties.children.push_back(Property("UnitScaleFactor", "double", "Number", {100.0}));  // metres
  settingsProperties.children.push_back(Property("TimeMode", "enum", "", {timeModeFrames30}));

  // Parent 0 stands for the scene itself; ids handed out start at 1000000 and never collide with
  // it. The root node's own transform and meshes are not written.
  for (unsigned i = 0; i < scene_.mRootNode->mNumChildren; ++i) AddModel(*scene_.mRootNode->mChildren[i], 0);
  for (unsigned i = 0; i < scene_.mNumAnimations; ++i) AddClip(*scene_.mAnimations[i]);

  auto& definitions = records.emplace_back(FbxNode{"Definitions", {}, {}, false});
  definitions.Add("Version", {std::int32_t{100}});
  // A scene of one mesh node without clips counts one Model, one Geometry and one Material, so the
  // total is 3.
  std::int32_t total = 0;
  for (const auto& [type, count] : counts_) total += count;
  definitions.Add("Count", {total});
  for (const auto& [type, count] : counts_) definitions.Add("ObjectType", {type}).Add("Count", {count});

  records.push_back(std::move(objects_));
  records.push_back(std::move(connections_));
  return records;
}

// The returned reference points into the child vector of objects_, and the next AddObject may move
// that vector's elements. Callers must finish with a record before they create another object;
// Connect is harmless to it because it appends to a different record.
FbxNode& FbxSceneExporter::AddObject(const char* kind, std::int64_t id, const std::string& name, const char* objectClass,
                   const char* subclass) {
  ++counts_[kind];
  return objects_.Add(kind, {id, ObjectName(name, objectClass), std::string(subclass)});
}

// The source is the child and the destination its parent: a geometry to its model, or a layer to
// its stack.
void FbxSceneExporter::Connect(std::int64_t source, std::int64_t destination) {
  connections_.Add("C", {std::string("OO"), source, destination});
}
// Links the source to one named property of the destination instead of to the object as a whole.
void FbxSceneExporter::Connect(std::int64_t source, std::int64_t destination, const char* property) {
  connections_.Add("C", {std::string("OP"), source, destination, std::string(property)});
}

// Writes a node, its mesh and material, then its children recursively with this node's id as their
// parent.
void FbxSceneExporter::AddModel(const aiNode& node, std::int64_t parent) {
  if (node.mNumMeshes > 1) throw std::invalid_argument("an FBX model holds one mesh: " + std::string(node.mName.C_Str()));
  aiVector3D scaling, position;
  aiQuaternion rotation;
  node.mTransformation.Decompose(scaling, rotation, position);
  // w is the cosine of half the angle, so this lets turns below about half a degree pass, and they
  // are dropped. It absorbs the rounding of Decompose.
  if (rotation.w < 0.99999f) throw std::invalid_argument("rotated nodes are not written to FBX");

  const std::int64_t id = nextId_++;
  // Channels look nodes up by name, so animated nodes need unique names; a later node of the same
  // name replaces the entry.
  modelIds_[node.mName.C_Str()] = id;
  auto& model = AddObject("Model", id, node.mName.C_Str(), "Model", node.mNumMeshes ? "Mesh" : "Null");
  model.Add("Version", {std::int32_t{232}});
  auto& properties = model.Add("Properties70");
  properties.children.push_back(VectorProperty("Lcl Translation", "Lcl Translation", position.x, position.y, position.z));
  properties.children.push_back(VectorProperty("Lcl Scaling", "Lcl Scaling", scaling.x, scaling.y, scaling.z));
  Connect(id, parent);

  if (node.mNumMeshes == 1) {
    const aiMesh& mesh = *scene_.mMeshes[node.mMeshes[0]];
    // Geometry is not cached: two nodes that share a mesh each get their own copy, while a shared
    // material is written once.
    Connect(AddGeometry(mesh), id);
    Connect(MaterialId(mesh.mMaterialIndex), id);
  }
  for (unsigned i = 0; i < node.mNumChildren; ++i) AddModel(*node.mChildren[i], id);
}

// Needs normals and a first texture coordinate set for each vertex, as MeshBuilder::Build
// supplies; both are read without a test.
std::int64_t FbxSceneExporter::AddGeometry(const aiMesh& mesh) {
  const std::int64_t id = nextId_++;
  auto& geometry = AddObject("Geometry", id, mesh.mName.C_Str(), "Geometry", "Mesh");
  std::vector<double> positions, normals, uvs;
  for (unsigned i = 0; i < mesh.mNumVertices; ++i) {
    positions.insert(positions.end(), {mesh.mVertices[i].x, mesh.mVertices[i].y, mesh.mVertices[i].z});
    normals.insert(normals.end(), {mesh.mNormals[i].x, mesh.mNormals[i].y, mesh.mNormals[i].z});
    uvs.insert(uvs.end(), {mesh.mTextureCoords[0][i].x, mesh.mTextureCoords[0][i].y});
  }
  std::vector<std::int32_t> polygons;
  for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
    const aiFace& face = mesh.mFaces[f];
    for (unsigned k = 0; k < face.mNumIndices; ++k) {
      const auto index = static_cast<std::int32_t>(face.mIndices[k]);
      // The complement is used rather than a minus sign because index 0 has no negative. The
      // triangle 0, 1, 2 becomes 0, 1, -3.
      polygons.push_back(k + 1 == face.mNumIndices ? ~index : index);  // a negative index ends a polygon
    }
  }
  geometry.Add("Vertices", {std::move(positions)});
  geometry.Add("PolygonVertexIndex", {std::move(polygons)});
  geometry.Add("GeometryVersion", {std::int32_t{124}});

  // Appends to geometry, so the returned element must be filled before the next call, which may
  // move it.
  const auto layerElement = [&](const char* type, const char* name, const char* mapping, const char* reference) -> FbxNode& {
    auto& element = geometry.Add(type, {std::int32_t{0}});
    element.Add("Version", {std::int32_t{101}});
    element.Add("Name", {std::string(name)});
    element.Add("MappingInformationType", {std::string(mapping)});
    element.Add("ReferenceInformationType", {std::string(reference)});
    return element;
  };
  layerElement("LayerElementNormal", "", "ByVertice", "Direct").Add("Normals", {std::move(normals)});
  layerElement("LayerElementUV", "UVMap", "ByVertice", "Direct").Add("UV", {std::move(uvs)});
  // One entry for the whole mesh: index 0 refers to the only material connected to the model.
  layerElement("LayerElementMaterial", "", "AllSame", "IndexToDirect").Add("Materials", {std::vector<std::int32_t>{0}});

  auto& layer = geometry.Add("Layer", {std::int32_t{0}});
  layer.Add("Version", {std::int32_t{100}});
  // The layer refers to the elements above by type and index, so these names must match theirs,
  // and the index 0 matches the value each was created with.
  for (const char* type : {"LayerElementNormal", "LayerElementUV", "LayerElementMaterial"}) {
    auto& entry = layer.Add("LayerElement");
    entry.Add("Type", {std::string(type)});
    entry.Add("TypedIndex", {std::int32_t{0}});
  }
  return id;
}

std::int64_t FbxSceneExporter::MaterialId(unsigned index) {
  // Nodes that share a material get the same id, and the object is written at the first request
  // only.
  if (const auto found = materialIds_.find(index); found != materialIds_.end()) return found->second;
  const aiMaterial& source = *scene_.mMaterials[index];
  aiColor3D diffuse(0.8f, 0.8f, 0.8f), ambient(0, 0, 0);
  source.Get(AI_MATKEY_COLOR_DIFFUSE, diffuse);
  source.Get(AI_MATKEY_COLOR_AMBIENT, ambient);
  const std::int64_t id = nextId_++;
  auto& material = AddObject("Material", id, source.GetName().C_Str(), "Material", "");
  material.Add("Version", {std::int32_t{102}});
  material.Add("ShadingModel", {std::string("phong")});
  material.Add("MultiLayer", {std::int32_t{0}});
  auto& properties = material.Add("Properties70");
  properties.children.push_back(VectorProperty("DiffuseColor", "Color", diffuse.r, diffuse.g, diffuse.b));
  properties.children.push_back(VectorProperty("AmbientColor", "Color", ambient.r, ambient.g, ambient.b));
  properties.children.push_back(Property("ShininessExponent", "Number", "", {20.0}));
  materialIds_[index] = id;
  return id;
}

void FbxSceneExporter::AddClip(const aiAnimation& clip) {
  // A clip without a tick rate is taken to run at one tick per second.
  const double secondsPerTick = 1.0 / (clip.mTicksPerSecond > 0 ? clip.mTicksPerSecond : 1.0);
  // At 2 ticks per second, tick 1 is 0.5 s and becomes 23093079000 units. Fractions of a unit are
  // cut off.
  const auto fbxTime = [&](double ticks) { return static_cast<std::int64_t>(ticks * secondsPerTick * ticksPerSecond); };

  const std::int64_t stackId = nextId_++;
  auto& stack = AddObject("AnimationStack", stackId, clip.mName.C_Str(), "AnimStack", "");
  auto& stackProperties = stack.Add("Properties70");
  stackProperties.children.push_back(Property("LocalStart", "KTime", "Time", {std::int64_t{0}}));
  stackProperties.children.push_back(Property("LocalStop", "KTime", "Time", {fbxTime(clip.mDuration)}));
  const std::int64_t layerId = nextId_++;
  // The layer has no child records, so the flag makes the writer still close it with a null
  // record.
  AddObject("AnimationLayer", layerId, "BaseLayer", "AnimLayer", "").scope = true;
  Connect(layerId, stackId);

  for (unsigned c = 0; c < clip.mNumChannels; ++c) {
    const aiNodeAnim& channel = *clip.mChannels[c];
    // A single rotation key is a constant pose and is skipped; more would be motion that this
    // export cannot carry.
    if (channel.mNumRotationKeys > 1) throw std::invalid_argument("rotation keys are not written to FBX");
    const auto model = modelIds_.find(channel.mNodeName.C_Str());
    // This also stops a clip that animates the root node, as AddModel never registers it.
    if (model == modelIds_.end()) throw std::invalid_argument("a clip animates an unknown node");
    AddCurves(layerId, model->second, "T", "Lcl Translation", channel.mPositionKeys, channel.mNumPositionKeys, secondsPerTick);
    AddCurves(layerId, model->second, "S", "Lcl Scaling", channel.mScalingKeys, channel.mNumScalingKeys, secondsPerTick);
  }
}

void FbxSceneExporter::AddCurves(std::int64_t layerId, std::int64_t modelId, const char* name, const char* property,
               const aiVectorKey* keys, unsigned count, double secondsPerTick) {
  const auto fbxTime = [&](double ticks) { return static_cast<std::int64_t>(ticks * secondsPerTick * ticksPerSecond); };
  // A single key holds no motion, and the value already stands in the model's own property.
  if (count < 2) return;
  const std::int64_t nodeId = nextId_++;
  auto& curveNode = AddObject("AnimationCurveNode", nodeId, name, "AnimCurveNode", "");
  auto& nodeProperties = curveNode.Add("Properties70");
  const char* components[] = {"d|X", "d|Y", "d|Z"};
  for (int axis = 0; axis < 3; ++axis) {
    // The first key serves as the node's default value. The component names must equal those used
    // to connect the curves below.
    nodeProperties.children.push_back(Property(components[axis], "Number", "", {static_cast<double>(keys[0].mValue[axis])}));
  }
  Connect(nodeId, layerId);
  // This link makes the curve node drive the model's translation or scaling; the one above only
  // places it in the layer.
  Connect(nodeId, modelId, property);

  std::vector<std::int64_t> times;
  for (unsigned k = 0; k < count; ++k) times.push_back(fbxTime(keys[k].mTime));
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<float> values;
    for (unsigned k = 0; k < count; ++k) values.push_back(keys[k].mValue[axis]);
    const std::int64_t curveId = nextId_++;
    auto& curve = AddObject("AnimationCurve", curveId, "", "AnimCurve", "");
    curve.Add("Default", {static_cast<double>(values[0])});
    curve.Add("KeyVer", {std::int32_t{4008}});
    // Copied, not moved, because all three axes share the same key times.
    curve.Add("KeyTime", {times});
    curve.Add("KeyValueFloat", {std::move(values)});
    curve.Add("KeyAttrFlags", {std::vector<std::int32_t>{0x00000104}});  // linear interpolation
    curve.Add("KeyAttrDataFloat", {std::vector<float>{0, 0, 0, 0}});
    // The single flags entry applies to this many keys: with 5 keys, one entry with a count of 5
    // covers them all.
    curve.Add("KeyAttrRefCount", {std::vector<std::int32_t>{static_cast<std::int32_t>(count)}});
    Connect(curveId, nodeId, components[axis]);
  }
}

// The conversion ends before the file is opened, so a scene that is rejected leaves an existing
// file as it was.
void FbxSceneExporter::Export(const aiScene& scene, const std::filesystem::path& path) {
  FbxBinaryWriter::Write(path, FbxSceneExporter(scene).Convert());
}

}  // namespace samples
