#include "engine/present/UiRenderer.h"

#include <algorithm>

#include <backends/imgui_impl_opengl3.h>

#include "engine/present/PresentException.h"

namespace engine {

UiRenderer::UiRenderer(FontFile font) : context_(ImGui::CreateContext()) {
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the painter keeps no state between runs and writes no files
  io.LogFilename = nullptr;
  // Canvas rectangles are exact; an anti-aliased fringe would blur their edges into each other.
  ImGui::GetStyle().AntiAliasedFill = false;
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
    ImGui::DestroyContext(context_);
    throw PresentException("the OpenGL renderer of the UI cannot start");
  }
  try {
    fonts_ = std::make_unique<FontAtlas>(std::move(font));
    ImGui_ImplOpenGL3_CreateDeviceObjects();
  } catch (...) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(context_);
    throw;
  }
}

UiRenderer::~UiRenderer() {
  ImGui::SetCurrentContext(context_);
  ImGui_ImplOpenGL3_Shutdown();
  fonts_.reset();
  ImGui::DestroyContext(context_);
}

void UiRenderer::UpdateFonts() {
  ImGui::SetCurrentContext(context_);
  fonts_->Update();
}

ImDrawList& UiRenderer::BeginPaint(Vector2 pixelSize) {
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(std::max(1.0f, pixelSize.x), std::max(1.0f, pixelSize.y));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  io.DeltaTime = 1.0f / 60.0f;  // ImGui animates nothing here; it only needs a positive step
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  return *ImGui::GetBackgroundDrawList();
}

void UiRenderer::EndPaint() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
