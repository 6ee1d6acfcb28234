/*
 * Checks how finger input becomes presses, clicks, drags and selection on UI objects. The tests
 * place buttons and panels on a canvas, feed positions to the event system by hand and then read
 * click counters, button state or a journal of notifications. The pointer id ties a down, its
 * moves and its up together, so they must come in that order for each finger. Which object gets a
 * notification depends on what is topmost at the press and on which handlers it and its ancestors
 * have.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace engine {
namespace {

// Writes every pointer notification it receives, with the pointer's x position.
class TouchRecorder : public Behaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
 public:
  // Keeps a reference, so the journal must outlive the component.
  explicit TouchRecorder(std::vector<std::string>& journal) : journal_(journal) {}
  void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
  void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
  void OnDrag(const PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(const PointerEventData& e) override { Note("end", e); }

 private:
  void Note(const char* what, const PointerEventData& e) {
    // The cast drops fractions, so entries read like "down 540".
    journal_.push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.position.x)));
  }
  std::vector<std::string>& journal_;
};

class EventSystemTest : public testing::UiFixture {
 protected:
  // The listener and the test share the counter, so it stays valid whichever of them goes first.
  static std::shared_ptr<int> CountClicks(Button& button) {
    auto count = std::make_shared<int>(0);
    button.onClick.AddListener([count] { ++*count; });
    return count;
  }
  std::vector<std::string> journal;
};

TEST_F(EventSystemTest, ATapOnAButtonOrOnItsLabelClicksItAndATapBesideItDoesNothing) {
  Button& button = AddButton("Button", screen.transform(), {540, 960});
  RectTransform& label = RectTransform::Create("Label", &button.transform());
  label.size = {200, 100};
  label.gameObject().AddComponent<Text>().text = "OK";
  const auto clicks = CountClicks(button);

  Tap({540, 960});
  Tap({600, 1000});
  // 160 units right of the button's centre, which is outside both the button and its label.
  Tap({700, 960});
  EXPECT_EQ(*clicks, 2) << "the label lets the tap through to its button";
}

TEST_F(EventSystemTest, TheTopmostGraphicTakesTheTouch) {
  // Later siblings draw over earlier ones; a higher sorting order draws over a later canvas.
  Button& below = AddButton("Below", screen.transform(), {540, 960});
  Button& above = AddButton("Above", screen.transform(), {540, 960});
  RectTransform& overlay = RectTransform::Create("Overlay");
  overlay.transform().SetPosition({540, 960, 0});
  overlay.size = {1080, 1920};
  // The overlay is created after the screen canvas, so only its lower sorting order puts
  // Underneath below the other two buttons.
  overlay.gameObject().AddComponent<Canvas>().sortingOrder = -1;
  Button& underneath = AddButton("Underneath", overlay.transform(), {540, 960});
  const auto belowClicks = CountClicks(below), aboveClicks = CountClicks(above), underneathClicks = CountClicks(underneath);

  Tap({540, 960});
  EXPECT_EQ(*aboveClicks, 1);
  EXPECT_EQ(*belowClicks, 0);
  EXPECT_EQ(*underneathClicks, 0);

  // A graphic that takes no touches, an inactive one and a world-space canvas are not there for a finger.
  above.GetComponent<Image>()->raycastTarget = false;
  Tap({540, 960});
  EXPECT_EQ(*belowClicks, 1);
  below.gameObject().SetActive(false);
  screen.GetComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  Tap({540, 960});
  EXPECT_EQ(*underneathClicks, 1);
}

TEST_F(EventSystemTest, LiftingTheFingerElsewhereReleasesTheButtonWithoutAClick) {
  Button& button = AddButton("Button", screen.transform(), {540, 960});
  const auto clicks = CountClicks(button);
  events.PointerDown(0, {540, 960});
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(button.tintColor(), button.colors.pressedColor);
  // The release is 660 units away from the press and off the button: the press ends, but a click
  // needs both on the button.
  events.PointerUp(0, {540, 300});
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(*clicks, 0);
}

TEST_F(EventSystemTest, ADragBeginsPastTheThresholdAndEndsAfterTheRelease) {
  RectTransform& pad = AddPanel("Pad", screen.transform(), {540, 960}, {600, 600});
  pad.gameObject().AddComponent<TouchRecorder>(journal);

  // The move by 5 starts nothing; the move to 560, now 20 from the press, gives "begin" and "drag"
  // together, both with the current position and not the 540 where the finger went down. The pad
  // ends at 540 + 300 = 840, so 900 lies outside it. On release "up" comes before "end".
  events.PointerDown(3, {540, 960});
  events.PointerMove(3, {545, 960});  // within the threshold: still a touch
  events.PointerMove(3, {560, 960});
  events.PointerMove(3, {900, 960});  // outside the pad, still its drag
  events.PointerUp(3, {900, 960});
  EXPECT_EQ(journal, (std::vector<std::string>{"down 540", "begin 560", "drag 560", "drag 900", "up 900", "end 900"}));
}

TEST_F(EventSystemTest, TwoFingersAreTrackedApart) {
  RectTransform& pad = AddPanel("Pad", screen.transform(), {540, 500}, {600, 600});
  pad.gameObject().AddComponent<TouchRecorder>(journal);
  Button& button = AddButton("Menu", screen.transform(), {540, 1500});
  const auto clicks = CountClicks(button);

  // The two gestures are interleaved on purpose: finger 1 drags on the pad while finger 0 holds
  // the button, and neither the drag nor the order of release may cost finger 0 its click.
  events.PointerDown(0, {540, 1500});
  events.PointerDown(1, {540, 500});
  events.PointerMove(1, {600, 500});
  events.PointerUp(0, {540, 1500});
  events.PointerUp(1, {600, 500});
  EXPECT_EQ(*clicks, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"down 540", "begin 600", "drag 600", "up 600", "end 600"}));
}

TEST_F(EventSystemTest, ADraggedFingerIsNoTapOnTheButtonItStartedOn) {
  RectTransform& list = AddPanel("List", screen.transform(), {540, 960}, {1080, 1920});
  list.gameObject().AddComponent<TouchRecorder>(journal);
  Button& row = AddButton("Row", list.transform(), {540, 960});
  const auto clicks = CountClicks(row);

  // The button takes the press, so the list behind it notes no "down" or "up", but the drag goes
  // to the list as the ancestor that handles drags. The move of 30 passes the threshold; coming
  // back to 5 units from the start, still on the row, does not make it a tap again.
  events.PointerDown(0, {540, 960});
  events.PointerMove(0, {540, 990});
  events.PointerUp(0, {540, 965});
  EXPECT_EQ(*clicks, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"begin 540", "drag 540", "end 540"}));
}

TEST_F(EventSystemTest, AFailingClickHandlerIsLoggedAndTheNextTapStillWorks) {
  Button& button = AddButton("Button", screen.transform(), {540, 960});
  button.onClick.AddListener([] { throw std::runtime_error("broken handler"); });
  // The exception is caught and logged on the way, so Tap returns normally and the button does not
  // stay pressed.
  Tap({540, 960});
  EXPECT_EQ(log->Texts(), (std::vector<std::string>{"runtime_error: broken handler"}));
  EXPECT_FALSE(button.isPressed());
}

TEST_F(EventSystemTest, APressSelectsTheButtonUntilSomethingElseIsTouched) {
  Button& first = AddButton("First", screen.transform(), {540, 960});
  Button& second = AddButton("Second", screen.transform(), {540, 1500});
  Tap({540, 960});
  EXPECT_EQ(events.currentSelectedGameObject().TryGet(), &first.gameObject());
  // Selection outlasts the release, so the tint is the selected colour and neither the normal nor
  // the pressed one.
  EXPECT_EQ(first.tintColor(), first.colors.selectedColor);
  Tap({540, 1500});
  EXPECT_FALSE(first.isSelected());
  EXPECT_TRUE(second.isSelected());
  // Nothing lies at this point, and touching nothing clears the selection.
  Tap({100, 100});
  EXPECT_FALSE(second.isSelected());
  EXPECT_FALSE(events.currentSelectedGameObject());

  second.interactable = false;
  second.colors.colorMultiplier = 2;
  const Color disabled = second.colors.disabledColor;
  // The multiplier applies to all four channels, alpha included, and the result is not cut off at
  // 1.
  EXPECT_EQ(second.tintColor(), (Color{disabled.r * 2, disabled.g * 2, disabled.b * 2, disabled.a * 2}));
  const auto clicks = CountClicks(second);
  Tap({540, 1500});
  EXPECT_EQ(*clicks, 0) << "a button that is not interactable takes no clicks";
  EXPECT_FALSE(second.isSelected());
}

}  // namespace
}  // namespace engine
