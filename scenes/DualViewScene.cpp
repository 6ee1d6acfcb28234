/*
 * Builds the dual-view scene in one pass: first the objects seen in the glasses, then the phone's
 * canvas and its widgets, each wired as it is created. Two template helpers make the widgets, and
 * two more functions make the coloured boxes used for the controller model and the cube. The
 * phone's input widgets share one companion component, while the colour buttons, slider, toggle
 * and place button call one cube-controls component. Those shared targets are created before the
 * widgets that refer to them, and the cube before its controls. Listeners hold Refs by value
 * because the local variables are gone by the time a touch arrives.
 */
#include "scenes/DualViewScene.h"

#include <array>
#include <memory>
#include <string>
#include <type_traits>

#include "companion/controller/CanvasControllerButtonMenu.h"
#include "companion/controller/CanvasControllerCompanion.h"
#include "companion/controller/GyroResetButton.h"
#include "companion/controller/GyroToRotation.h"
#include "companion/controller/TouchpadDragHandler.h"
#include "companion/controller/XRCameraPoseFollower.h"
#include "companion/scene/CubeManipulation.h"
#include "companion/scene/FusionSceneManager.h"
#include "companion/touch/ObjectCameraHeightSetter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/xr/XROrigin.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr Vector2 screenSize{1080, 1920};

// A widget with an image of that colour whose centre stands at offset from the screen's centre.
template <class Widget>
Widget& AddWidget(const std::string& name, Transform& screen, Vector2 offset, Vector2 size, Color color) {
  auto& rect = engine::RectTransform::Create(name, &screen);
  rect.SetAnchoredPosition(offset);
  rect.size = size;
  auto& image = rect.gameObject().AddComponent<engine::Image>();
  image.color = color;
  Widget& widget = rect.gameObject().template AddComponent<Widget>();
  // Decided at compile time: a widget type that is not a Selectable need not have a targetGraphic
  // member, and a plain if would still have to compile the assignment for it.
  if constexpr (std::is_base_of_v<engine::Selectable, Widget>) widget.targetGraphic = image;
  return widget;
}

// Adds a white widget with a caption of the same size as its child; unlike AddWidget(), it takes
// no colour.
template <class Widget>
Widget& AddLabelledWidget(const std::string& name, Transform& screen, Vector2 offset, Vector2 size,
                          const std::string& caption) {
  Widget& widget = AddWidget<Widget>(name, screen, offset, size, {1, 1, 1, 1});
  engine::RectTransform& label = engine::RectTransform::Create("Label", &widget.transform());
  label.size = size;
  auto& text = label.gameObject().AddComponent<engine::Text>();
  text.text = caption;
  text.color = {0.1f, 0.1f, 0.1f, 1};
  text.fontSize = 44;
  text.alignment = engine::TextAnchor::MiddleCenter;
  // The caption covers the whole widget, so it is kept out of hit testing and touches land on the
  // widget's own image.
  text.raycastTarget = false;
  return widget;
}

// A box of that size centred on its object's origin, its faces wound clockwise seen from outside.
std::shared_ptr<engine::Mesh> BoxMesh(const std::string& name, Vector3 size) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = name;
  const Vector3 h = size * 0.5f;
  // Each bit of the index picks the sign of one axis: 1 for x, 2 for y, 4 for z. Corner 5 is
  // binary 101, so it lies at (+h.x, -h.y, +h.z). The triangle list below relies on this
  // numbering.
  for (int corner = 0; corner < 8; ++corner) {
    mesh->vertices.emplace_back(corner & 1 ? h.x : -h.x, corner & 2 ? h.y : -h.y, corner & 4 ? h.z : -h.z);
  }
  // Two triangles a face, in the order -z, +z, -x, +x, -y, +y. The first, 0-2-3, goes up the left
  // edge and then right along the top when seen from -z with x to the right, which is clockwise.
  // Swapping two indices of a triangle would turn it inwards.
  mesh->subMeshes.push_back(
      {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3});
  // The bounds come from the vertices, so this has to follow the loop that fills them.
  mesh->RecalculateBounds();
  return mesh;
}

// Every call makes a mesh and a material of its own, so recolouring the cube leaves the controller
// model as it is.
engine::MeshRenderer& AddBox(GameObject& object, Vector3 size, engine::Vector4 color) {
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = BoxMesh(object.name, size);
  auto material = std::make_shared<engine::Material>();
  material->name = object.name;
  material->color = color;
  renderer.sharedMaterials = {material};
  return renderer;
}

}  // namespace

// The scene argument is not needed, as the Create() calls take no scene and add to the one being
// built.
void BuildDualViewScene(engine::Scene&) {
  // The glasses: the XR rig, the controller model and the sample cube.
  GameObject& rig = GameObject::Create("XR Origin");
  // A child of the rig, so the camera moves along with it.
  GameObject& cameraObject = GameObject::Create("Main Camera", &rig.transform());
  const Ref<engine::Camera> camera = cameraObject.AddComponent<engine::Camera>();
  rig.AddComponent<engine::XROrigin>().camera = camera;

  // The gyroscope turns an empty object; the visible model takes its rotation below the camera.
  GameObject& controllerRotation = GameObject::Create("Controller Rotation");
  GameObject::Create("Gyroscope").AddComponent<companion::GyroToRotation>().controllerRepresentation =
      controllerRotation;
  GameObject& controllerModel = GameObject::Create("Controller");
  AddBox(controllerModel, {0.07f, 0.015f, 0.15f}, {0.3f, 0.3f, 0.3f, 1});
  controllerModel.AddComponent<companion::XRCameraPoseFollower>()._rotationTransform = controllerRotation.transform();

  GameObject& cube = GameObject::Create("Cube");
  cube.transform().SetPosition({0, 0, 1.25f});
  // The box mesh has edges of 1, so this scale alone sets the cube's edge to 0.2 units.
  cube.transform().SetLocalScale({0.2f, 0.2f, 0.2f});
  engine::MeshRenderer& cubeRenderer = AddBox(cube, {1, 1, 1}, {1, 1, 1, 1});
  auto& height = GameObject::Create("Cube Height").AddComponent<companion::ObjectCameraHeightSetter>();
  height.cameraTransform = cameraObject.transform();
  height.objectTransform = cube.transform();

  // The phone screen.
  auto& screenRect = engine::RectTransform::Create("CompanionScreen");
  // The rectangle is placed by its centre, here (540, 960), so widget offsets run from -540 to 540
  // across and from -960 to 960 upwards.
  screenRect.transform().SetPosition({screenSize.x / 2, screenSize.y / 2, 0});
  screenRect.size = screenSize;
  screenRect.gameObject().AddComponent<engine::Canvas>().renderMode = engine::RenderMode::ScreenSpaceOverlay;
  Transform& screen = screenRect.transform();
  GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();

  // Made ahead of the widgets because the touchpad and the Menu button take it as their input
  // device, and the Quit button as its listener's target.
  const Ref<companion::CanvasControllerCompanion> companion =
      screenRect.gameObject().AddComponent<companion::CanvasControllerCompanion>();
  AddWidget<companion::TouchpadDragHandler>("Touchpad", screen, {0, 380}, {1000, 800}, {0.2f, 0.2f, 0.25f, 1})
      .inputDevice = companion;
  AddLabelledWidget<companion::CanvasControllerButtonMenu>(menuButtonName, screen, {-270, -160}, {480, 140}, "Menu")
      .inputDevice = companion;
  AddLabelledWidget<companion::GyroResetButton>(gyroResetButtonName, screen, {270, -160}, {480, 140},
                                                "Hold to realign");

  const Ref<companion::CubeManipulation> cubeControls =
      GameObject::Create("Cube Controls").AddComponent<companion::CubeManipulation>();
  cubeControls->cube = cube;
  cubeControls->meshRenderer = cubeRenderer;
  const std::array<std::pair<const char*, Color>, 3> colours{{{"RedButton", {0.9f, 0.2f, 0.2f, 1}},
                                                              {"GreenButton", {0.2f, 0.8f, 0.3f, 1}},
                                                              {"BlueButton", {0.2f, 0.4f, 0.9f, 1}}}};
  // The centres fall at x = -340, 0 and 340; with a width of 300 that leaves gaps of 40.
  for (std::size_t i = 0; i < colours.size(); ++i) {
    auto& button = AddWidget<engine::Button>(colours[i].first, screen, {-340.0f + 340.0f * i, -360}, {300, 120},
                                             colours[i].second);
    // AddWidget() returns only the button, so its image is looked up on the same object. The
    // listener passes that image on, which makes the button's own face the source of the cube's
    // colour.
    const Ref<engine::Image> image = *button.GetComponent<engine::Image>();
    button.onClick.AddListener(cubeControls, [image](companion::CubeManipulation& c) { c.SetColor(*image); });
  }
  auto& slider = AddWidget<engine::Slider>("RotationSlider", screen, {0, -520}, {1000, 80}, {0.8f, 0.8f, 0.8f, 1});
  auto& fill = engine::RectTransform::Create("Fill", &slider.transform());
  fill.size = {0, 80};
  auto& fillImage = fill.gameObject().AddComponent<engine::Image>();
  fillImage.color = {0.3f, 0.5f, 0.9f, 1};
  // Touches on the filled part go to the slider's background image instead of stopping at the
  // fill.
  fillImage.raycastTarget = false;
  slider.fillRect = fill;
  // Set before the listener is added, so that a value change caused by the new range cannot call
  // UpdateRotation() during the build.
  slider.SetRange(0, 360);
  const Ref<engine::Slider> sliderRef = slider;
  // The new value is ignored because UpdateRotation() takes the slider itself; the toggle's
  // listener below works the same way.
  slider.onValueChanged.AddListener(
      cubeControls, [sliderRef](companion::CubeManipulation& c, float) { c.UpdateRotation(*sliderRef); });
  auto& toggle = AddLabelledWidget<engine::Toggle>("VisibleToggle", screen, {-270, -680}, {480, 120}, "Visible");
  auto& mark = engine::RectTransform::Create("Checkmark", &toggle.transform());
  // Counted from the toggle's centre: the mark covers x from -210 to -150, which is 30 inside the
  // left edge at -240.
  mark.SetAnchoredPosition({-180, 0});
  mark.size = {60, 60};
  auto& markImage = mark.gameObject().AddComponent<engine::Image>();
  markImage.color = {0.2f, 0.7f, 0.3f, 1};
  markImage.raycastTarget = false;
  // Hands the mark to the toggle as the graphic that stands for its state.
  toggle.graphic = markImage;
  const Ref<engine::Toggle> toggleRef = toggle;
  toggle.onValueChanged.AddListener(
      cubeControls, [toggleRef](companion::CubeManipulation& c, bool) { c.UpdateVisibility(*toggleRef); });
  AddLabelledWidget<engine::Button>(placeCubeButtonName, screen, {270, -680}, {480, 120}, "Place cube")
      .onClick.AddListener(cubeControls, [](companion::CubeManipulation& c) { c.PlaceCube(); });

  const Ref<companion::FusionSceneManager> scenes =
      GameObject::Create("Scene Switch").AddComponent<companion::FusionSceneManager>();
  // The 0 matches the viewer's place in BuildList(), so reordering that list affects this button.
  AddLabelledWidget<engine::Button>(viewerSceneButtonName, screen, {-270, -860}, {480, 120}, "Model viewer")
      .onClick.AddListener(scenes, [](companion::FusionSceneManager& s) { s.LoadSceneByID(0); });
  // The last row spans y from -920 to -800, ending 40 above the screen's lower edge at -960.
  AddLabelledWidget<engine::Button>(quitButtonName, screen, {270, -860}, {480, 120}, "Quit")
      .onClick.AddListener(companion, [](companion::CanvasControllerCompanion& c) { c.Quit(); });
}

}  // namespace scenes
