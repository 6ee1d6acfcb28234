/*
 * Builds the phone's controller screen as a tree of UI objects under one overlay canvas, plus a
 * separate world-space canvas for the glasses. Small helpers make rectangles, panels, labels and
 * buttons, and BuildControllerScreen() places them and stores the ones the controller needs in its
 * fields. Touches come back through button listeners that call the controller. Rows and the Yes/No
 * dialog are prefabs held by a service of the player loop, so they outlive a single build of the
 * scene. Both loading dialogs are left empty and hidden here; BuildModelStage() reaches them
 * through the controller's fields and fills them, so it has to run afterwards.
 */
#include "scenes/ControllerScreen.h"

#include <string>

#include "app/CustomController/FileListItem.h"
#include "app/Dialog/YesNoDialog.h"
#include "app/Manager/DialogManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

// A rectangle whose centre stands at offset from its parent's pivot.
RectTransform& Rectangle(const std::string& name, Transform& parent, Vector2 offset, Vector2 size) {
  RectTransform& rect = RectTransform::Create(name, &parent);
  rect.SetAnchoredPosition(offset);
  rect.size = size;
  return rect;
}

engine::Image& Panel(const std::string& name, Transform& parent, Vector2 offset, Vector2 size, Color color) {
  auto& image = Rectangle(name, parent, offset, size).gameObject().AddComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Text& Label(const std::string& name, Transform& parent, Vector2 offset, Vector2 size, const std::string& text,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  auto& label = Rectangle(name, parent, offset, size).gameObject().AddComponent<engine::Text>();
  label.text = text;
  label.color = {0.1f, 0.1f, 0.1f, 1};
  label.fontSize = 44;
  label.alignment = alignment;
  return label;
}

// The list's rows in a scroll view that fills the screen between the version label and the
// buttons; the returned content is what holds the rows, and it grows with them.
GameObject& ScrollingList(Transform& screen) {
  // Offsets count from the screen's centre with y upwards, so this spans y from -630 to 850. The
  // version label begins at 860 and the model controls that BuildModelStage() adds end at -650,
  // which leaves little room to make the list taller.
  RectTransform& viewport = Rectangle("FileList", screen, {0, 110}, {1040, 1480});
  viewport.gameObject().AddComponent<engine::Image>().color = {0.9f, 0.9f, 0.92f, 1};
  viewport.gameObject().AddComponent<engine::RectMask2D>();
  RectTransform& content = RectTransform::Create("Content", &viewport.transform());
  // With the pivot on the top edge, added height extends the content downwards and the first row
  // keeps its place.
  content.pivot = {0.5f, 1};
  content.size = {viewport.size.x, 0};
  // The viewport's pivot is its centre, so half its height, 1480 / 2 = 740, puts the content's top
  // edge on the viewport's top edge.
  content.SetAnchoredPosition({0, viewport.size.y / 2});
  auto& layout = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout.spacing = 12;
  // Padding of 20 on both sides of the 1040-wide content leaves 1000, the width of a row in
  // MakeRowTemplate(); change them together.
  layout.paddingLeft = layout.paddingRight = layout.paddingTop = layout.paddingBottom = 20;
  // The height set above is only a start value: the fitter takes it from the layout. Three rows of
  // 120 need 3 * 120 + 2 * 12 + 2 * 20 = 424.
  content.gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  auto& scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
  scroll.viewport = viewport;
  scroll.content = content;
  // 120 + 12 = 132, so a change of row height or spacing has to be repeated here.
  scroll.scrollSensitivity = 132;  // a row and its spacing a notch
  return content.gameObject();
}

engine::Button& LabelledButton(const std::string& name, Transform& parent, Vector2 offset, Vector2 size,
                               const std::string& caption) {
  engine::Image& face = Panel(name, parent, offset, size, {1, 1, 1, 1});
  auto& button = face.gameObject().AddComponent<engine::Button>();
  button.targetGraphic = face;
  Label("Label", face.transform(), {0, 0}, size, caption);
  return button;
}

// A row: a button with the file's name. Its click is bound to the row's OnClicked().
engine::Prefab& MakeRowTemplate() {
  return engine::Prefab::Create("FileListItem", [](GameObject& root) {
    root.AddComponent<RectTransform>().size = {1000, 120};
    auto& face = root.AddComponent<engine::Image>();
    auto& button = root.AddComponent<engine::Button>();
    button.targetGraphic = face;
    auto& item = root.AddComponent<app::FileListItem>();
    item._button = button;
    // The text starts empty because the file's name is known only once a row is made for it; 960
    // in a 1000-wide row keeps 20 free at either end.
    item._buttonText = Label("Label", root.transform(), {0, 0}, {960, 120}, "", engine::TextAnchor::MiddleLeft);
    button.onClick.AddListener(engine::Ref<app::FileListItem>(item), [](app::FileListItem& row) { row.OnClicked(); });
  });
}

// A dimmed overlay over the whole screen, then the question with its two buttons.
engine::Prefab& MakeYesNoDialogTemplate() {
  return engine::Prefab::Create("YesNoDialog", [](GameObject& root) {
    root.AddComponent<RectTransform>().size = {phoneWidth, phoneHeight};
    auto& dialog = root.AddComponent<app::YesNoDialog>();
    // Created before the panel, so that the panel follows it among the root's children and is
    // drawn over the dimming.
    dialog.overlay = Panel("Overlay", root.transform(), {0, 0}, {phoneWidth, phoneHeight}, {0, 0, 0, 0.6f}).gameObject();
    engine::Image& panel = Panel("Panel", root.transform(), {0, 0}, {900, 500}, {1, 1, 1, 1});
    dialog.dialogPanel = panel.gameObject();
    dialog.messageText = Label("Message", panel.transform(), {0, 80}, {840, 240}, "");
    dialog.messageText->fontSize = 48;
    // Offsets are from the panel's centre: the buttons cover x from 30 to 370 on their sides,
    // inside the panel's half width of 450, and end at y -90, below the message's lower edge at
    // -40.
    dialog.yesButton = LabelledButton(yesButtonName, panel.transform(), {-200, -150}, {340, 120}, "はい");
    dialog.noButton = LabelledButton(noButtonName, panel.transform(), {200, -150}, {340, 120}, "いいえ");
  });
}

// The screen's templates, made once a player loop, so that loading the scene again makes none.
struct ScreenTemplates {
  explicit ScreenTemplates(engine::PlayerLoop&) {}

  // These initializers run when the service is constructed, so constructing it is what creates
  // both prefabs.
  engine::Prefab& row = MakeRowTemplate();
  engine::Prefab& yesNoDialog = MakeYesNoDialogTemplate();
};

ScreenTemplates& Templates() { return engine::PlayerLoop::Current().Service<ScreenTemplates>(); }

}  // namespace

app::CustomController& BuildControllerScreen() {
  RectTransform& screen = RectTransform::Create("ControllerScreen");
  // The position is that of the rectangle's centre: (540, 960) makes the screen cover 0 to 1080
  // and 0 to 1920, and children's offsets count from the middle.
  screen.transform().SetPosition({phoneWidth / 2, phoneHeight / 2, 0});
  screen.size = {phoneWidth, phoneHeight};
  screen.gameObject().AddComponent<engine::Canvas>().renderMode = engine::RenderMode::ScreenSpaceOverlay;
  auto& controller = screen.gameObject().AddComponent<app::CustomController>();

  engine::Text& version = Label("Version", screen.transform(), {0, 900}, {1040, 80}, "", engine::TextAnchor::MiddleLeft);
  version.fontSize = 36;
  version.color = {0.85f, 0.85f, 0.85f, 1};
  controller._versionText = version;
  controller._fileListContents = ScrollingList(screen.transform());
  controller._listItemTemplate = Templates().row;

  // The listeners get the controller as a Ref beside the callback, so the lambdas capture nothing
  // and receive it as their argument.
  const engine::Ref<app::CustomController> target = controller;
  // Three buttons 320 wide at a pitch of 350 leave gaps of 30, and 30 to the screen's edges.
  LabelledButton(refreshButtonName, screen.transform(), {-350, -840}, {320, 140}, "Refresh")
      .onClick.AddListener(target, [](app::CustomController& c) { c.RefreshFileList(); });
  LabelledButton(openFolderButtonName, screen.transform(), {0, -840}, {320, 140}, "Open file")
      .onClick.AddListener(target, [](app::CustomController& c) { c.OpenFolder(); });
  LabelledButton(localFilePathButtonName, screen.transform(), {350, -840}, {320, 140}, "Keep file")
      .onClick.AddListener(target, [](app::CustomController& c) { c.GetLocalFilePath(); });

  GameObject& phoneLoading = Rectangle("ControllerLoadingDialog", screen.transform(), {0, 0}, {900, 400}).gameObject();
  phoneLoading.SetActive(false);
  controller._controllerloadingDialog = phoneLoading;
  // Created without a parent, so the scale below applies to the glasses' dialog alone.
  // BuildViewerTouchInput() later walks up from the dialog to this canvas and attaches the camera
  // follower here.
  RectTransform& glasses = RectTransform::Create("GlassesCanvas");
  glasses.gameObject().AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
  // A world-space canvas measures in world units: a millimetre a unit makes the 900-unit dialog 0.9 m wide.
  glasses.transform().SetLocalScale({0.001f, 0.001f, 0.001f});
  GameObject& glassLoading = Rectangle("GlassLoadingDialog", glasses.transform(), {0, 0}, {900, 400}).gameObject();
  glassLoading.SetActive(false);
  controller._glassloadingDialog = glassLoading;

  GameObject::Create("DialogManager").AddComponent<app::DialogManager>().yesNoDialogTemplate = Templates().yesNoDialog;
  GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  return controller;
}

}  // namespace scenes
