#include <gtest/gtest.h>

#include <vector>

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
  slider.SetValue(7);
  slider.SetRange(-180, 180);
  slider.SetValue(-500);
  slider.SetRange(0, 90);
  EXPECT_EQ(slider.value(), 0);
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1, -180, 0}));
}

}  // namespace
}  // namespace engine
