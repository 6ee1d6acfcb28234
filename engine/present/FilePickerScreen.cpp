/*
 * Builds the picker from ordinary UI objects and refills its list of rows for each folder shown.
 * Open creates the canvas, stores the answer, builds the fixed widgets and shows the first folder;
 * after that the buttons and rows call Show, Choose or Cancel. Choose and Cancel both end in
 * Close, and OnDestroy covers the other ways the picker can go. Whichever comes first empties
 * answer_, so the answer is given once.
 */
#include "engine/present/FilePickerScreen.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The phone screen the picker covers, in canvas units, and the order that puts it over the app.
constexpr Vector2 screenSize{1080, 1920};
constexpr int sortingOrder = 100;
constexpr float rowHeight = 110;

RectTransform& Element(const std::string& name, Transform& parent, Vector2 offset, Vector2 size) {
  RectTransform& rect = RectTransform::Create(name, &parent);
  rect.SetAnchoredPosition(offset);
  rect.size = size;
  return rect;
}

Text& Label(const std::string& name, Transform& parent, Vector2 offset, Vector2 size, const std::string& text, float fontSize,
            TextAnchor alignment) {
  auto& label = Element(name, parent, offset, size).gameObject().AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.color = {0.1f, 0.1f, 0.1f, 1};
  // A touch on the caption must reach the button's face behind it.
  label.raycastTarget = false;
  return label;
}

Button& CaptionedButton(const std::string& name, Transform& parent, Vector2 offset, Vector2 size, Color face,
                        const std::string& caption, TextAnchor alignment = TextAnchor::MiddleCenter) {
  RectTransform& rect = Element(name, parent, offset, size);
  auto& image = rect.gameObject().AddComponent<Image>();
  image.color = face;
  auto& button = rect.gameObject().AddComponent<Button>();
  // The face is the graphic that CanvasPainter tints with the button's state.
  button.targetGraphic = image;
  // The caption is 40 units narrower than the button, which keeps left-aligned names off its edge:
  // a row of 1000 has 960 for text.
  Label("Label", rect.transform(), {0, 0}, {size.x - 40, size.y}, caption, 42, alignment);
  return button;
}

std::string Lowered(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // the bytes of non-ASCII names are where char is signed.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

FilePickerScreen& FilePickerScreen::Open(const fs::path& folder, FilePicker::Answer answer) {
  RectTransform& root = RectTransform::Create("FilePicker");
  root.transform().SetPosition({screenSize.x / 2, screenSize.y / 2, 0});
  root.size = screenSize;
  root.gameObject().AddComponent<Canvas>().sortingOrder = sortingOrder;
  auto& screen = root.gameObject().AddComponent<FilePickerScreen>();
  screen.answer_ = std::move(answer);
  // Build has to come before Show, which writes to the label, status, rows and scroll view that
  // Build creates.
  screen.Build();
  screen.Show(folder);
  return screen;
}

void FilePickerScreen::Build() {
  Transform& root = transform();
  // The background takes every touch that misses the picker's own widgets.
  gameObject().AddComponent<Image>().color = {0.96f, 0.96f, 0.97f, 1};
  Label("Title", root, {0, 890}, {1040, 80}, "Pick a file", 52, TextAnchor::MiddleLeft);
  folderLabel_ = Label("Folder", root, {0, 790}, {1040, 110}, "", 34, TextAnchor::MiddleLeft);
  const Ref<FilePickerScreen> self = *this;
  CaptionedButton("UpButton", root, {-350, 670}, {320, 110}, {0.85f, 0.87f, 0.9f, 1}, upCaption)
      .onClick.AddListener(self, [](FilePickerScreen& s) { s.Up(); });
  CaptionedButton("HomeButton", root, {0, 670}, {320, 110}, {0.85f, 0.87f, 0.9f, 1}, homeCaption)
      .onClick.AddListener(self, [](FilePickerScreen& s) { s.Home(); });
  status_ = Label("Status", root, {0, 570}, {1040, 70}, "", 34, TextAnchor::MiddleLeft);

  RectTransform& viewport = Element("Entries", root, {0, -150}, {1040, 1340});
  viewport.gameObject().AddComponent<Image>().color = {0.9f, 0.9f, 0.92f, 1};
  viewport.gameObject().AddComponent<RectMask2D>();
  // The content starts with no height at the viewport's top edge (1340 / 2 = 670). With its pivot
  // at the top, it grows downwards as the fitter gives it the height of its rows.
  RectTransform& content = Element("Content", viewport.transform(), {0, viewport.size.y / 2}, {viewport.size.x, 0});
  content.pivot = {0.5f, 1};
  auto& layout = content.gameObject().AddComponent<VerticalLayoutGroup>();
  layout.spacing = 8;
  layout.paddingLeft = layout.paddingRight = layout.paddingTop = layout.paddingBottom = 16;
  content.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto& scroll = viewport.gameObject().AddComponent<ScrollRect>();
  scroll.viewport = viewport;
  scroll.content = content;
  // One row with its gap: 110 + 8 = 118.
  scroll.scrollSensitivity = rowHeight + layout.spacing;
  scroll_ = scroll;
  rows_ = content.gameObject();

  CaptionedButton("CancelButton", root, {0, -900}, {400, 100}, {0.85f, 0.87f, 0.9f, 1}, cancelCaption)
      .onClick.AddListener(self, [](FilePickerScreen& s) { s.Cancel(); });
}

void FilePickerScreen::Show(const fs::path& folder) {
  // Up from a relative path of one name arrives here empty and goes to the root. At the root,
  // parent_path gives the root again, so Up stays there. folder_ is set before reading, so Up also
  // works from a folder that cannot be read.
  folder_ = folder.empty() ? fs::path("/") : folder.lexically_normal();
  folderLabel_->text = folder_.string();
  // Counting forwards relies on Destroy leaving the child list as it is during the loop; if it
  // shrank at once, every second row would be skipped.
  for (std::size_t i = 0; i < rows_->transform().childCount(); ++i) Object::Destroy(rows_->transform().GetChild(i).gameObject());
  scroll_->SetScrollOffset(0);

  std::vector<std::pair<fs::path, bool>> entries;  // path, is a folder
  std::error_code error;
  // The error_code overloads report failure without throwing. A failed open or step ends the loop,
  // and the check below tells that from a normal end.
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    // An error of its own, so that an entry whose type cannot be read is listed as a file rather
    // than ending the listing.
    std::error_code typeError;
    entries.emplace_back(it->path(), it->is_directory(typeError));
  }
  // A failure halfway also drops the entries read so far; the message stands without rows.
  if (error) {
    status_->text = unreadableText + error.message();
    return;
  }
  // Upper and lower case sort together: folder "src" comes first, then files "Alpha" and "beta".
  // Names that differ only in case keep the order they were read in.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    if (a.second != b.second) return a.second;  // folders first
    return Lowered(a.first.filename().string()) < Lowered(b.first.filename().string());
  });
  status_->text = entries.empty() ? emptyText : "";
  for (const auto& [entry, isFolder] : entries) AddRow(entry, isFolder);
}

void FilePickerScreen::AddRow(const fs::path& entry, bool isFolder) {
  const std::string name = entry.filename().string() + (isFolder ? "/" : "");
  const Color face = isFolder ? Color{0.8f, 0.86f, 0.95f, 1} : Color{1, 1, 1, 1};
  Button& row = CaptionedButton(name, rows_->transform(), {0, 0}, {1000, rowHeight}, face, name, TextAnchor::MiddleLeft);
  // The listener holds its own copy of the path, since the entries in Show are gone by the time
  // the row is pressed.
  row.onClick.AddListener(Ref<FilePickerScreen>(*this), [entry, isFolder](FilePickerScreen& s) {
    if (isFolder) {
      s.Show(entry);
    } else {
      s.Choose(entry);
    }
  });
}

void FilePickerScreen::Home() {
  const char* home = std::getenv("HOME");
  // An unset or empty HOME leads to the root.
  Show(home != nullptr && *home != '\0' ? fs::path(home) : fs::path("/"));
}

void FilePickerScreen::Close(std::optional<std::string> path) {
  // answer_ is emptied before the call, so neither OnDestroy nor a second Close from within the
  // answer can answer again.
  if (answer_) std::exchange(answer_, nullptr)(std::move(path));
  Object::Destroy(gameObject());
}

void FilePickerScreen::OnDestroy() {
  if (answer_) std::exchange(answer_, nullptr)(std::nullopt);
}

}  // namespace engine
