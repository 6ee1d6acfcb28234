/*
 * Checks how a vertical layout group places and sizes its rows during a frame. The fixture builds
 * a padded list; the tests add rows, run a frame so that the layout pass happens, and compare
 * screen positions, which do not depend on a row's pivot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/ui/UiFixture.h"

namespace engine {
namespace {

class LayoutTest : public testing::UiFixture {
 protected:
  LayoutTest() {
    list.transform().SetPosition({540, 960, 0});
    list.size = {1000, 1500};
    auto& layout = list.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.paddingTop = 10;
    layout.paddingLeft = 20;
    layout.paddingRight = 40;
    layout.spacing = 5;
  }
  RectTransform& AddRow(float height) {
    RectTransform& row = RectTransform::Create("Row", &list.transform());
    // The width of 10 is a placeholder that the layout replaces; the height is kept and decides
    // the stacking.
    row.size = {10, height};
    return row;
  }
  static Vector2 ScreenCenter(const RectTransform& row) { return row.LocalPointToScreenPoint(row.rect().center()); }

  // Initialised before the constructor body runs, which relies on it.
  RectTransform& list = RectTransform::Create("List", &screen.transform());
};

TEST_F(LayoutTest, StacksActiveRowsFromTheTopAtTheInnerWidth) {
  RectTransform& first = AddRow(100);
  RectTransform& hidden = AddRow(300);
  hidden.gameObject().SetActive(false);
  RectTransform& second = AddRow(50);
  // A top left pivot moves the anchored position to that corner, -500 + 20 = -480, while the row's
  // centre on screen stays where a centred pivot would have it.
  second.pivot = {0, 1};
  RunFrames(1);

  // The list's top edge is at 960 + 750; the inner width runs from 40 + 20 to 1040 - 40.
  EXPECT_EQ(first.size.x, 940);
  EXPECT_EQ(ScreenCenter(first), Vector2(530, 1710 - 10 - 50));
  EXPECT_EQ(ScreenCenter(second), Vector2(530, 1710 - 10 - 100 - 5 - 25));
  EXPECT_EQ(second.anchoredPosition(), Vector2(-480, 750 - 10 - 100 - 5));
}

TEST_F(LayoutTest, ARebuiltListIsDrawnWithOnlyItsNewRowsFromTheTop) {
  std::vector<RectTransform*> old = {&AddRow(100), &AddRow(100)};
  RunFrames(1);

  // The drawing sees the list as the render stage leaves it.
  std::vector<Vector2> drawn;
  loop->AddSystem(SystemStage::Render, [&] {
    for (std::size_t i = 0; i < list.transform().childCount(); ++i) {
      drawn.push_back(ScreenCenter(*list.transform().GetChild(i).gameObject().GetComponent<RectTransform>()));
    }
  });
  // The rows are destroyed and replaced before the same frame. If the two old rows still took up
  // space, the new one would be centred at 1650 - 2 * 105 = 1440.
  for (RectTransform* row : old) Object::Destroy(row->gameObject());
  RectTransform& fresh = AddRow(100);
  RunFrames(1);
  EXPECT_EQ(drawn, (std::vector<Vector2>{{530, 1650}}));
  EXPECT_EQ(ScreenCenter(fresh), Vector2(530, 1650));
}

}  // namespace
}  // namespace engine
