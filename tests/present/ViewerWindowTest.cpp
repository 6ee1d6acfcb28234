/*
 * Drives the viewer's list and dialogs through the phone window and judges them by captured pixels
 * as well as by component state. Each test first calls Start, which loads the scene and runs a few
 * frames, then finds rows by file name, turns their geometry into window pixels, and clicks, drags
 * or scrolls there. A pixel goes stale once the list moves, so it is computed again after a drag
 * or a scroll.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/CustomController/CustomController.h"
#include "app/CustomController/FileListItem.h"
#include "app/Dialog/LoadingDialog.h"
#include "app/Dialog/YesNoDialog.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/import/RunFramesUntil.h"
#include "tests/present/PhoneWindowFixture.h"
#include "tests/present/ViewerScene.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::Rgba;

// The loading slider's fill has this colour too, and its pixels are counted by exact match.
const Rgba sampleColour{0, 167, 225, 255};
const Rgba dataColour{255, 155, 66, 255};

// The channels are added as ints, so nothing wraps at 255. The two row colours sum to 392 and 476,
// above the limit of 300, so on a row only the lettering counts.
bool Dark(const Rgba& pixel) { return pixel[0] + pixel[1] + pixel[2] < 3 * 100; }

// The viewer scene in the phone window, its samples already in the data folder so that the list is
// built at start, and further model files as a test asks.
class ViewerWindowTest : public testing::PhoneWindowFixture {
 protected:
  void Start(int extraFiles = 0) {
    testing::StartViewerScene(data, extraFiles);
    RunFrames(3);
  }

  static RectTransform& Row(const std::string& fileName) { return testing::ListRow(fileName); }
  // A point of the row's face away from its label.
  Vector2 FaceOf(const RectTransform& row) {
    const Rect area = row.rect();
    return PixelOf(row.LocalPointToScreenPoint({area.x + area.width - 30, 0}));
  }
  // The window rectangle of an element, inset by a pixel.
  std::pair<Vector2, Vector2> AreaOf(const RectTransform& rect) {
    const Rect area = rect.rect();
    // Canvas y runs up, so the rectangle's top edge gives the smaller window y; the pair comes out
    // as upper-left and lower-right, the order in which Count walks it. The inset leaves out edge
    // pixels that the element may cover only in part.
    const Vector2 a = PixelOf(rect.LocalPointToScreenPoint({area.x, area.y + area.height}));
    const Vector2 b = PixelOf(rect.LocalPointToScreenPoint({area.x + area.width, area.y}));
    return {a + Vector2(1, 1), b - Vector2(1, 1)};
  }
  static const app::YesNoDialog* OpenDialog() { return FindObjectOfType<app::YesNoDialog>(); }

  testing::TempFolder temp{"viewer_window"};
  // Initialised from temp, which therefore has to be declared first.
  const fs::path data = temp.path() / "data";
};

TEST_F(ViewerWindowTest, AfterStartUpTheSampleRowsShowInTheSampleColourAndOtherRowsInTheirs) {
  Start();
  const Screenshot shot = Capture();
  for (const char* sample : {"HumanHeart_FBX.fbx", "MTB Full Suspension.obj", "Rocking_Chair.glb", "WomWithPaddleFree.glb"}) {
    EXPECT_EQ(At(shot, FaceOf(Row(sample))), sampleColour) << sample;
  }
  EXPECT_EQ(At(shot, FaceOf(Row("broken.obj"))), dataColour);
  const auto [from, to] = AreaOf(*Row("Rocking_Chair.glb").GetComponent<app::FileListItem>()->_buttonText->rectTransform());
  EXPECT_GT(Count(shot, from, to, Dark), 100) << "the row's label is drawn in letters";
}

TEST_F(ViewerWindowTest, ATappedRowDimsTheScreenAndAsksItsQuestionInLetters) {
  Start();
  const Vector2 otherRow = FaceOf(Row("HumanHeart_FBX.fbx"));
  Click(PixelOf(Row("Rocking_Chair.glb")));
  ASSERT_NE(OpenDialog(), nullptr);
  RunFrames(1);
  const Screenshot shot = Capture();
  const Rgba dimmed = At(shot, otherRow);
  // Red is already 0 in the sample colour, so only green and blue can show the dimming: 167 falls
  // to 66.8 and 225 to 90.
  EXPECT_NEAR(dimmed[1], 167 * 0.4, 3) << "the overlay lets 40 % of the row through";
  EXPECT_NEAR(dimmed[2], 225 * 0.4, 3);
  const auto& panel = *OpenDialog()->dialogPanel->GetComponent<RectTransform>();
  EXPECT_EQ(At(shot, PixelOf(panel.LocalPointToScreenPoint({0, -230}))), (Rgba{255, 255, 255, 255})) << "the panel";
  EXPECT_EQ(OpenDialog()->messageText->text, "Rocking_Chair.glbを読み込みますか？");
  const auto [from, to] = AreaOf(*OpenDialog()->messageText->rectTransform());
  EXPECT_GT(Count(shot, from, to, Dark), 400) << "the question's glyphs";
}

TEST_F(ViewerWindowTest, AfterYesTheLoadingDialogsFillGrowsWithTheProgressAndItsPercentIsDrawn) {
  Start();
  Click(PixelOf(Row("broken.obj")));
  Click(PixelOf(*OpenDialog()->yesButton->GetComponent<RectTransform>()));
  // Until the failure is logged, the load could still report progress of its own and disturb the
  // fill measured below.
  ASSERT_TRUE(testing::RunFramesUntil(*loop, [this] {
    const auto texts = log->Texts();
    return std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.starts_with("OnError : "); });
  }));
  auto& controller = *FindObjectOfType<app::CustomController>();
  auto& dialog = *controller._controllerloadingDialog->GetComponent<app::LoadingDialog>();
  ASSERT_TRUE(dialog.gameObject().activeInHierarchy()) << "a failed load leaves the dialogs up";
  const RectTransform& slider = *dialog._progressSlider->GetComponent<RectTransform>();
  const auto fillPixels = [&](float progress) {
    dialog.OnUpdateProgress(progress);
    RunFrames(1);
    const auto [from, to] = AreaOf(slider);
    return Count(Capture(), from, to, [](const Rgba& p) { return p == sampleColour; });
  };
  const int quarter = fillPixels(0.25f);
  const int most = fillPixels(0.75f);
  EXPECT_GT(quarter, 0);
  // The fill's width follows the progress, so 0.75 covers three times the pixels of 0.25 whatever
  // the slider's size in the window.
  EXPECT_NEAR(static_cast<double>(most) / quarter, 3.0, 0.1);
  EXPECT_EQ(dialog._progressText->text, "75 %");
  const auto [from, to] = AreaOf(*dialog._progressText->rectTransform());
  EXPECT_GT(Count(Capture(), from, to, Dark), 100) << "the percentage in digits";
}

TEST_F(ViewerWindowTest, ADraggedListMovesItsRowsAndClicksNothing) {
  Start(40);
  RectTransform& row = Row("model05.obj");
  const Vector2 before = PixelOf(row);
  // Eight frames of 25 pixels each; window y runs down, so a negative distance moves up.
  Drag(FaceOf(row), {0, -200});
  EXPECT_EQ(OpenDialog(), nullptr) << "a drag is no tap";
  const Vector2 after = PixelOf(row);
  EXPECT_NEAR(before.y - after.y, 200, 1) << "the row went up with the finger";
  const Screenshot shot = Capture();
  EXPECT_EQ(At(shot, FaceOf(row)), dataColour);
  EXPECT_FALSE(row.GetComponent<app::FileListItem>()->_button->isPressed());
}

TEST_F(ViewerWindowTest, WithFortyFilesTheWheelReachesTheLastRowAndATapOnItAsksAboutIt) {
  Start(40);
  RectTransform& last = Row("model40.obj");
  // Layout gives a place even to a row outside the viewport, so the click lands where the row
  // would be.
  const Vector2 hidden = PixelOf(last);
  Click(hidden);
  EXPECT_EQ(OpenDialog(), nullptr) << "a row out of the viewport is not there to tap";
  const auto& scroll = *FindObjectOfType<ScrollRect>();
  // The bound of 100 turns ends the loop if the wheel moves nothing, so the check below fails
  // instead of the test hanging.
  for (int turn = 0; turn < 100 && scroll.scrollOffset() < scroll.maxScroll(); ++turn) {
    PushWheel(PixelOf(*scroll.viewport), -1);
    RunFrames(1);
  }
  EXPECT_FLOAT_EQ(scroll.scrollOffset(), scroll.maxScroll()) << "the wheel stops at the end";
  // Three more notches at the end must be clamped away.
  PushWheel(PixelOf(*scroll.viewport), -3);
  RunFrames(1);
  EXPECT_FLOAT_EQ(scroll.scrollOffset(), scroll.maxScroll());
  EXPECT_EQ(At(Capture(), FaceOf(last)), dataColour);
  // The pixel is worked out again, since scrolling has moved the row away from the one in hidden.
  Click(PixelOf(last));
  ASSERT_NE(OpenDialog(), nullptr);
  EXPECT_EQ(OpenDialog()->messageText->text, "model40.objを読み込みますか？");
}

}  // namespace
}  // namespace engine
