/*
 * Drives toggles, sliders and buttons the way a finger would, by sending pointer events to the
 * fixture's event system, and also sets their values directly from code. Listeners append each
 * reported value to a vector, so one comparison checks which changes were reported and in what
 * order. Most widgets are centred at (540, 960), the middle of the screen, so a tap there hits
 * them and edges follow from half their size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

namespace engine {
namespace {

class WidgetTest : public testing::UiFixture {};

TEST_F(WidgetTest, ScreenPointsBecomePivotRelativePointsOfTheRectangle) {
  RectTransform& panel = RectTransform::Create("Panel", &screen.transform());
  panel.size = {400, 200};
  panel.pivot = {0, 0};
  panel.SetAnchoredPosition({-100, 50});  // at twice the scale: its lower-left corner at (340, 1060) on the screen
  screen.transform().SetLocalScale({2, 2, 1});

  // The offset of (40, 20) screen pixels from the lower-left corner is halved by the scale of 2,
  // which gives (20, 10). The check on LocalPointToScreenPoint runs the same numbers backwards.
  const auto local = RectTransform::ScreenPointToLocalPointInRectangle(panel, {540 + 2 * -100 + 40, 960 + 2 * 50 + 20});
  ASSERT_TRUE(local);
  EXPECT_EQ(*local, Vector2(20, 10));
  EXPECT_EQ(panel.rect(), (Rect{0, 0, 400, 200}));
  EXPECT_EQ(panel.LocalPointToScreenPoint({20, 10}), Vector2(380, 1080));

  panel.transform().SetLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(panel, {540, 960})) << "seen edge-on";
}

TEST_F(WidgetTest, AToggleFlipsOnATapAndReportsEveryChange) {
  RectTransform& rect = AddPanel("Toggle", screen.transform(), {540, 960}, {100, 100});
  auto& toggle = rect.gameObject().AddComponent<Toggle>();
  std::vector<bool> changes;
  toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

  // The toggle starts on, so this tap reports false. The SetIsOn(false) after it changes nothing
  // and adds no entry, which is why four steps leave three changes.
  Tap({540, 960});
  toggle.SetIsOn(false);
  toggle.SetIsOn(true);
  Tap({540, 960});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(changes, (std::vector<bool>{false, true, false}));
}

TEST_F(WidgetTest, ASliderKeepsItsValueInItsRangeAndReportsOnlyChanges) {
  auto& slider = GameObject::Create("Slider").AddComponent<Slider>();
  std::vector<float> changes;
  slider.onValueChanged.AddListener([&](float value) { changes.push_back(value); });

  slider.SetValue(0.25f);
  slider.SetValue(0.25f);
  // The range is still 0 to 1, so 7 is stored and reported as 1. Widening the range leaves that 1
  // alone and reports nothing, while narrowing it to 0 to 90 moves -180 up to 0 and reports it.
  slider.SetValue(7);
  slider.SetRange(-180, 180);
  slider.SetValue(-500);
  slider.SetRange(0, 90);
  EXPECT_EQ(slider.value(), 0);
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1, -180, 0}));
}

TEST_F(WidgetTest, AFingerOnASliderSetsTheValueUnderItAndTheFillFollows) {
  RectTransform& rect = AddPanel("Slider", screen.transform(), {540, 960}, {400, 40});
  auto& slider = rect.gameObject().AddComponent<Slider>();
  RectTransform& fill = RectTransform::Create("Fill", &rect.transform());
  slider.fillRect = fill;
  slider.SetRange(0, 360);

  // The slider spans x from 340 to 740, so 440 is 100 of 400 pixels along: 0.25 * 360 = 90. A fill
  // 100 wide from the left edge has its centre at 390, which is -150 from the slider's centre.
  events.PointerDown(0, {440, 960});  // a quarter of the way
  EXPECT_FLOAT_EQ(slider.value(), 90);
  EXPECT_FLOAT_EQ(fill.size.x, 100);
  EXPECT_FLOAT_EQ(fill.anchoredPosition().x, -150) << "the fill starts at the slider's left edge";
  events.PointerMove(0, {900, 980});
  EXPECT_FLOAT_EQ(slider.value(), 360) << "dragged past the end, it stays at its maximum";
  events.PointerUp(0, {900, 980});
  slider.interactable = false;
  // The left edge would set the value to 0 if the slider still took input.
  events.PointerDown(0, {340, 960});
  EXPECT_FLOAT_EQ(slider.value(), 360) << "a slider that only shows a value is not steered";
}

TEST_F(WidgetTest, AToggleShowsItsMarkOnlyWhileOn) {
  RectTransform& rect = AddPanel("Toggle", screen.transform(), {540, 960}, {100, 100});
  auto& toggle = rect.gameObject().AddComponent<Toggle>();
  auto& mark = RectTransform::Create("Mark", &rect.transform()).gameObject().AddComponent<Image>();
  toggle.graphic = mark;
  Tap({540, 960});
  EXPECT_FALSE(mark.enabled());
  Tap({540, 960});
  EXPECT_TRUE(mark.enabled());
}

TEST_F(WidgetTest, AButtonsTintFollowsItsStateAndFadesOnTheUnscaledClock) {
  Button& button = AddButton("Button", screen.transform(), {540, 960});
  button.colors.normalColor = {1, 1, 1, 1};
  button.colors.highlightedColor = {0.5f, 0.5f, 0.5f, 1};
  button.colors.pressedColor = {0, 0, 0, 1};
  button.colors.fadeDuration = 0.2f;
  RunFrames(1);
  EXPECT_EQ(button.fadedTintColor(), (Color{1, 1, 1, 1})) << "nothing fades in at first sight";

  events.PointerHover(0, {540, 960});
  EXPECT_TRUE(button.isHighlighted());
  Time::SetTimeScale(0);  // fades run on the unscaled clock
  RunFrames(1, 0.1);
  // The result is dropped, but the read matters: the fade counts from the first read that sees the
  // new tint. Without it, the next read would start the fade instead of finding it 0.1 s into 0.2
  // s, at 0.75.
  button.fadedTintColor();
  RunFrames(1, 0.1);
  EXPECT_NEAR(button.fadedTintColor().r, 0.75f, 1e-4f) << "half-way to the highlight";
  RunFrames(1, 0.1);
  EXPECT_NEAR(button.fadedTintColor().r, 0.5f, 1e-4f);

  events.PointerDown(0, {540, 960});
  EXPECT_EQ(button.tintColor(), button.colors.pressedColor);
  events.PointerUp(0, {540, 960});
  EXPECT_EQ(button.tintColor(), button.colors.selectedColor) << "a pressed button is selected, over its highlight";
  events.PointerHover(0, {100, 100});
  EXPECT_FALSE(button.isHighlighted());
  Time::SetTimeScale(1);
}

}  // namespace
}  // namespace engine
