/*
 * Checks scrolling by finger and by wheel, its limits, and how it interacts with the buttons
 * inside the list. The fixture builds a masked viewport over a list whose height comes from its
 * rows, so a frame must run before the scroll range is known and again after rows are removed. The
 * gesture cases share one parameterised test that performs an action and compares the final offset
 * and the number of clicks; the remaining tests look at presses, hit testing and clamping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/ui/UiFixture.h"

namespace engine {
namespace {

// The whole distance arrives in a single move, so one step has to pass the drag threshold and
// scroll as well.
void Drag(EventSystem& events, Vector2 from, Vector2 to) {
  events.PointerDown(0, from);
  events.PointerMove(0, to);
  events.PointerUp(0, to);
}

// A viewport 1000 units square at the screen's centre over a list of 30 buttons, 100 units each:
// 2000 units to scroll.
class ScrollFixture : public testing::UiFixture {
 protected:
  ScrollFixture() {
    viewport.gameObject().AddComponent<RectMask2D>();
    // With the pivot at the top, the content grows downward when its height changes, and the 500
    // set below puts its top on the viewport's upper edge.
    content.pivot = {0.5f, 1};
    content.size = {1000, 0};
    content.SetAnchoredPosition({0, 500});
    content.gameObject().AddComponent<VerticalLayoutGroup>();
    content.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.viewport = viewport;
    scroll.content = content;
    scroll.scrollSensitivity = 50;
    for (int i = 0; i < 30; ++i) {
      Button& row = AddButton("Row" + std::to_string(i), content.transform(), {0, 0}, {1000, 100});
      row.onClick.AddListener([this] { ++clicks; });
    }
    // Until this frame the content has height 0; the layout stacks the rows and the fitter makes
    // it 30 * 100 = 3000 high.
    RunFrames(1);
  }

  // The order of these members matters: the content is made a child of the viewport, and the
  // scroll component is added to it.
  RectTransform& viewport = AddPanel("Viewport", screen.transform(), {540, 960}, {1000, 1000});
  RectTransform& content = RectTransform::Create("Content", &viewport.transform());
  ScrollRect& scroll = viewport.gameObject().AddComponent<ScrollRect>();
  int clicks = 0;
};

struct ScrollCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::function<void(EventSystem&, ScrollRect&)> act;
  float offset;
  int clicks;
};

class ScrollCaseTest : public ScrollFixture, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollCaseTest, MovesTheContentAsTheFingerOrWheelSaysWithinBothEnds) {
  ASSERT_EQ(scroll.maxScroll(), 2000);
  ASSERT_EQ(scroll.scrollOffset(), 0);
  GetParam().act(events, scroll);
  RunFrames(1);  // the layout pass keeps what the gesture did
  EXPECT_FLOAT_EQ(scroll.scrollOffset(), GetParam().offset);
  EXPECT_EQ(clicks, GetParam().clicks);
}

// A finger moving up by 1260 - 960 = 300 raises the offset by 300. The wheel moves 50 per unit, so
// -3 gives 150, and -100 would give 5000 but stops at 2000. The tap case moves 5 units on one row,
// which stays under the threshold and clicks it.
INSTANTIATE_TEST_SUITE_P(
    Gestures, ScrollCaseTest,
    ::testing::Values(
        ScrollCase{"AFingerMovingUpShowsLaterRowsAndClicksNothing", [](EventSystem& e, ScrollRect&) { Drag(e, {540, 960}, {540, 1260}); }, 300, 0},
        ScrollCase{"AFingerMovingDownAtTheTopStaysThere", [](EventSystem& e, ScrollRect&) { Drag(e, {540, 960}, {540, 660}); }, 0, 0},
        ScrollCase{"DragsPastTheEndStopAtTheEnd",
                   [](EventSystem& e, ScrollRect&) {
                     // Three drags of 840 would add up to 2520, beyond the 2000 there is.
                     for (int i = 0; i < 3; ++i) Drag(e, {540, 560}, {540, 1400});
                   },
                   2000, 0},
        ScrollCase{"BackDownAfterTheEndMovesAtOnce",
                   [](EventSystem& e, ScrollRect& s) {
                     // The request is held at 2000, so dragging back by 100 gives 1900; if the
                     // excess were stored, the drag would seem to do nothing.
                     s.SetScrollOffset(5000);
                     Drag(e, {540, 960}, {540, 860});
                   },
                   1900, 0},
        ScrollCase{"AWheelTurnedTowardTheUserScrollsDown",
                   [](EventSystem& e, ScrollRect&) { e.Scroll(0, {540, 960}, {0, -3}); }, 150, 0},
        ScrollCase{"AWheelTurnedAwayAtTheTopStaysThere", [](EventSystem& e, ScrollRect&) { e.Scroll(0, {540, 960}, {0, 2}); }, 0, 0},
        ScrollCase{"AWheelTurnedFarStopsAtTheEnd", [](EventSystem& e, ScrollRect&) { e.Scroll(0, {540, 960}, {0, -100}); }, 2000, 0},
        ScrollCase{"AMoveBelowTheDragThresholdIsATap", [](EventSystem& e, ScrollRect&) { Drag(e, {540, 1010}, {540, 1015}); }, 0, 1},
        ScrollCase{"AWheelOutsideTheViewportScrollsNothing", [](EventSystem& e, ScrollRect&) { e.Scroll(0, {540, 200}, {0, -3}); }, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollFixture, ADragReleasesTheRowItBeganOnSoThatItShowsNoPress) {
  // Row 4 has its centre 450 below the content's top at 1460, which is the 1010 pressed below.
  auto& row = *content.transform().GetChild(4).gameObject().GetComponent<Button>();
  events.PointerDown(0, {540, 1010});
  ASSERT_TRUE(row.isPressed());
  // The press must end here, when the drag begins, and not only at the release.
  events.PointerMove(0, {540, 1100});
  EXPECT_FALSE(row.isPressed());
  events.PointerUp(0, {540, 1100});
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollFixture, RowsOutsideTheViewportAreNotThereForAFinger) {
  // Row 12 lies below the viewport's bottom edge until the list is scrolled.
  GameObject& row12 = content.transform().GetChild(12).gameObject();
  // Row 12 is centred 12 * 100 + 50 = 1250 below the top, at 210, while the viewport ends at 460.
  // Scrolling by 1000 lifts it to 1210, inside the viewport.
  const Vector2 rowCenter{540, 960 + 500 - 1250};
  EXPECT_EQ(events.Raycast(rowCenter), nullptr);
  scroll.SetScrollOffset(1000);
  EXPECT_EQ(events.Raycast(rowCenter + Vector2(0, 1000)), &row12);
}

TEST_F(ScrollFixture, AShorterListIsClampedAgainAndOneShorterThanTheViewportStaysAtTheTop) {
  scroll.SetScrollOffset(2000);
  // Going from the last row down keeps the lower indices valid during the removal. The 15 rows
  // left are 1500 high, so the offset falls from 2000 to 1500 - 1000 = 500.
  for (int i = 29; i >= 15; --i) Object::Destroy(content.transform().GetChild(i).gameObject());
  RunFrames(1);
  EXPECT_FLOAT_EQ(scroll.scrollOffset(), 500);
  // Five rows are 500 high, less than the viewport; the range then stops at 0 and does not become
  // -500.
  for (int i = 14; i >= 5; --i) Object::Destroy(content.transform().GetChild(i).gameObject());
  RunFrames(1);
  EXPECT_FLOAT_EQ(scroll.scrollOffset(), 0);
  EXPECT_FLOAT_EQ(scroll.maxScroll(), 0);
}

}  // namespace
}  // namespace engine
