/*
 * Gathers what the scene shows at the moment of the call into one JSON object and writes it to a
 * file. ToJson looks up the controller, the dialog manager and the loaded model, and hands each to
 * a helper that accepts null, so the same top-level keys appear whatever the scene holds. A
 * missing object shows as null, a missing list as an empty array. ModelOnShow also serves the load
 * watcher, so both agree on what counts as a loaded model.
 */
#include "host/StateReport.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/CustomController/CustomController.h"
#include "app/CustomController/FileListItem.h"
#include "app/Dialog/LoadingDialog.h"
#include "app/Manager/DialogManager.h"
#include "engine/animation/Animation.h"
#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "engine/import/LoadedModel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"

namespace host {
namespace {

// Keys stay in the order they are set. The numbers are the engine's floats, held as floats so that
// they print in their shortest form (0.7, not 0.699999988079071); a non-finite one prints as null,
// JSON having no infinities or NaN.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t,
                                  float>;

Json Vector(const engine::Vector3& v) { return Json::array({v.x, v.y, v.z}); }

// Lists the rows in child order, which is their order under the list object; without a controller
// or list the array is empty.
Json Rows(const app::CustomController* controller) {
  Json rows = Json::array();
  if (controller != nullptr && controller->_fileListContents) {
    const engine::Transform& list = controller->_fileListContents->transform();
    for (std::size_t i = 0; i < list.childCount(); ++i) {
      const auto* item = list.GetChild(i).gameObject().GetComponent<app::FileListItem>();
      // Children that are not file rows are left out.
      if (item == nullptr) continue;
      // As rows is already an array, the braced pairs are added as one object with two keys.
      rows.push_back({{"type", app::ToString(item->fileType())}, {"file", item->fileInfo().filename().string()}});
    }
  }
  return rows;
}

// Null when the reference is empty or its object has no LoadingDialog; a dialog that exists but is
// hidden is reported with "shown" false.
Json Dialog(const engine::Ref<engine::GameObject>& object) {
  const auto* dialog = object ? object->GetComponent<app::LoadingDialog>() : nullptr;
  if (dialog == nullptr) return nullptr;
  // Both arms of each conditional are wrapped in Json to give them one type, and a missing text or
  // slider becomes null on its own without dropping the other values.
  return {{"shown", object->activeSelf()},
          {"text", dialog->_progressText ? Json(dialog->_progressText->text) : Json(nullptr)},
          {"value", dialog->_progressSlider ? Json(dialog->_progressSlider->value()) : Json(nullptr)}};
}

Json LoadingDialogs(const app::CustomController* controller) {
  // Both keys stay, so a reader of the report finds the same shape with or without a controller.
  if (controller == nullptr) return {{"phone", nullptr}, {"glasses", nullptr}};
  return {{"phone", Dialog(controller->_controllerloadingDialog)}, {"glasses", Dialog(controller->_glassloadingDialog)}};
}

engine::Bounds WorldBounds(engine::GameObject& model) {
  const auto renderers = model.GetComponentsInChildren<engine::Renderer>();
  // A box of no size at the model's position, which is the answer for a model without renderers.
  engine::Bounds bounds(model.transform().position(), {0, 0, 0});
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    // The first renderer replaces the starting box instead of growing it. For a model at x = 0
    // whose only renderer spans 2 to 3, the result is 2 to 3; growing the start would give 0 to 3.
    if (i == 0) bounds = renderers[i]->bounds();
    bounds.Encapsulate(renderers[i]->bounds());
  }
  return bounds;
}

// A model without an Animation component gives an empty array, the same as one with no clips.
Json Clips(const engine::GameObject& model) {
  Json clips = Json::array();
  if (const auto* animation = model.GetComponent<engine::Animation>()) {
    for (const auto& clip : animation->clips()) clips.push_back({{"name", clip->name}, {"length", clip->length}});
  }
  return clips;
}

// The object must carry a LoadedModel, as those from ModelOnShow do, since source is used without
// a null check.
Json Model(engine::GameObject* model) {
  if (model == nullptr) return nullptr;
  const auto* source = model->GetComponent<engine::LoadedModel>();
  const engine::Bounds bounds = WorldBounds(*model);
  const auto* collider = model->GetComponent<engine::BoxCollider>();
  // A relative name is resolved against the working directory and tidied as text, without
  // following links: "models/../a.glb" in /data becomes "/data/a.glb".
  return {{"file", std::filesystem::absolute(source->filename).lexically_normal().string()},
          {"position", Vector(model->transform().position())},
          {"localScale", Vector(model->transform().localScale())},
          {"worldBoundsCenter", Vector(bounds.center)},
          {"worldBoundsSize", Vector(bounds.size())},
          {"colliderCenter", collider ? Vector(collider->center) : Json(nullptr)},
          {"colliderSize", collider ? Vector(collider->size) : Json(nullptr)},
          {"clips", Clips(*model)}};
}

}  // namespace

engine::GameObject* StateReport::ModelOnShow() {
  auto* model = engine::FindObjectOfType<engine::LoadedModel>();
  return model != nullptr ? &model->gameObject() : nullptr;
}

// The indent of -1 puts the whole report on one line, which the added newline ends.
std::string StateReport::ToJson(std::optional<float> lastProgress) {
  const auto* controller = engine::FindObjectOfType<app::CustomController>(true);
  const auto* dialogs = engine::FindObjectOfType<app::DialogManager>(true);
  const Json report = {{"rows", Rows(controller)},
                       {"dialogOpen", dialogs != nullptr && dialogs->IsDialogOpen()},
                       {"loadingDialogs", LoadingDialogs(controller)},
                       {"lastProgress", lastProgress ? Json(*lastProgress) : Json(nullptr)},
                       {"model", Model(ModelOnShow())}};
  // File names are bytes; those that are not UTF-8 become U+FFFD so that the file stays JSON.
  return report.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<std::string> StateReport::Write(const std::string& path, std::optional<float> lastProgress) {
  // An existing report is replaced. If the file cannot be opened the stream is already in a failed
  // state, the write does nothing, and the check below reports it.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << ToJson(lastProgress);
  // Closed before the check because buffered bytes may reach the disk only now; a full disk would
  // otherwise go unnoticed.
  file.close();
  if (!file) return "cannot write the report " + path;
  return std::nullopt;
}

}  // namespace host
