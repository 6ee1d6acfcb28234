#include "host/StateReport.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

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

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\t': quoted += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          quoted += fmt::format("\\u{:04x}", c);
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

// JSON has no infinities or NaN.
std::string Number(float value) { return std::isfinite(value) ? fmt::format("{}", value) : "null"; }

std::string Vector(const engine::Vector3& v) { return "[" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + "]"; }

std::string Rows(const app::CustomController* controller) {
  std::string rows;
  if (controller != nullptr && controller->_fileListContents) {
    const engine::Transform& list = controller->_fileListContents->transform();
    for (std::size_t i = 0; i < list.childCount(); ++i) {
      const auto* item = list.GetChild(i).gameObject().GetComponent<app::FileListItem>();
      if (item == nullptr) continue;
      if (!rows.empty()) rows += ", ";
      rows += "{\"type\": " + Quoted(app::ToString(item->fileType())) + ", \"file\": " +
              Quoted(item->fileInfo().filename().string()) + "}";
    }
  }
  return "[" + rows + "]";
}

std::string Dialog(const engine::Ref<engine::GameObject>& object) {
  const auto* dialog = object ? object->GetComponent<app::LoadingDialog>() : nullptr;
  if (dialog == nullptr) return "null";
  return "{\"shown\": " + std::string(object->activeSelf() ? "true" : "false") +
         ", \"text\": " + (dialog->_progressText ? Quoted(dialog->_progressText->text) : "null") +
         ", \"value\": " + (dialog->_progressSlider ? Number(dialog->_progressSlider->value()) : "null") + "}";
}

std::string Model(engine::GameObject* model) {
  if (model == nullptr) return "null";
  const auto* source = model->GetComponent<engine::LoadedModel>();
  std::string json = "{\"file\": " + Quoted(std::filesystem::absolute(source->filename).lexically_normal().string());
  json += ", \"position\": " + Vector(model->transform().position());
  json += ", \"localScale\": " + Vector(model->transform().localScale());
  const auto renderers = model->GetComponentsInChildren<engine::Renderer>();
  engine::Bounds bounds(model->transform().position(), {0, 0, 0});
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    if (i == 0) bounds = renderers[i]->bounds();
    bounds.Encapsulate(renderers[i]->bounds());
  }
  json += ", \"worldBoundsCenter\": " + Vector(bounds.center) + ", \"worldBoundsSize\": " + Vector(bounds.size());
  const auto* collider = model->GetComponent<engine::BoxCollider>();
  json += ", \"colliderCenter\": " + (collider ? Vector(collider->center) : "null");
  json += ", \"colliderSize\": " + (collider ? Vector(collider->size) : "null");
  std::string clips;
  if (const auto* animation = model->GetComponent<engine::Animation>()) {
    for (const auto& clip : animation->clips()) {
      if (!clips.empty()) clips += ", ";
      clips += "{\"name\": " + Quoted(clip->name) + ", \"length\": " + Number(clip->length) + "}";
    }
  }
  return json + ", \"clips\": [" + clips + "]}";
}

}  // namespace

engine::GameObject* StateReport::ModelOnShow() {
  auto* model = engine::FindObjectOfType<engine::LoadedModel>();
  return model != nullptr ? &model->gameObject() : nullptr;
}

std::string StateReport::ToJson(std::optional<float> lastProgress) {
  const auto* controller = engine::FindObjectOfType<app::CustomController>(true);
  const auto* dialogs = engine::FindObjectOfType<app::DialogManager>(true);
  const std::string noDialog = "{\"phone\": null, \"glasses\": null}";
  return "{\"rows\": " + Rows(controller) +
         ", \"dialogOpen\": " + (dialogs != nullptr && dialogs->IsDialogOpen() ? "true" : "false") +
         ", \"loadingDialogs\": " +
         (controller != nullptr ? "{\"phone\": " + Dialog(controller->_controllerloadingDialog) +
                                      ", \"glasses\": " + Dialog(controller->_glassloadingDialog) + "}"
                                : noDialog) +
         ", \"lastProgress\": " + (lastProgress ? Number(*lastProgress) : "null") + ", \"model\": " + Model(ModelOnShow()) +
         "}\n";
}

std::optional<std::string> StateReport::Write(const std::string& path, std::optional<float> lastProgress) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << ToJson(lastProgress);
  file.close();
  if (!file) return "cannot write the report " + path + ": " + std::generic_category().message(errno);
  return std::nullopt;
}

}  // namespace host
