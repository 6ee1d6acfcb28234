/*
 * Checks that a click at a window pixel reaches the widget drawn at that pixel, whatever the
 * window's shape, and that font reading and letterbox arithmetic hold at their edges. The click
 * tests put buttons on a canvas, resize the window, then compare captured colours and click counts
 * at the same computed pixels. Those pixels depend on the window size, so they are worked out only
 * after the resize.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/present/FontFile.h"
#include "engine/present/Letterbox.h"
#include "engine/present/PresentException.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/present/PhoneWindowFixture.h"
#include "tests/support/XvfbServer.h"

namespace engine {
namespace {

// GoogleTest owns the environment and sets it up before the first fixture is constructed, so the
// presenter opens its window on the private X server.
const auto* const xvfb = ::testing::AddGlobalTestEnvironment(new testing::XvfbServer);
using testing::Rgba;

struct WindowSize {
  const char* name;
  int width;
  int height;
};

class ClickMappingTest : public testing::PhoneWindowFixture, public ::testing::WithParamInterface<WindowSize> {
 protected:
  ClickMappingTest() {
    screen.transform().SetPosition({540, 960, 0});
    screen.size = {1080, 1920};
    screen.gameObject().AddComponent<Canvas>();
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
  }

  struct Target {
    Button* button;
    std::shared_ptr<int> clicks;
  };
  Target AddButton(Vector2 center, Color color) {
    RectTransform& rect = RectTransform::Create("Button", &screen.transform());
    rect.transform().SetPosition({center.x, center.y, 0});
    rect.size = {160, 120};
    auto& image = rect.gameObject().AddComponent<Image>();
    image.color = color;
    auto& button = rect.gameObject().AddComponent<Button>();
    // No fade, so a captured pixel holds the button's full colour at once and can be compared
    // exactly.
    button.colors.fadeDuration = 0;
    auto clicks = std::make_shared<int>(0);
    button.onClick.AddListener([clicks] { ++*clicks; });
    return {&button, clicks};
  }

  RectTransform& screen = RectTransform::Create("Canvas");
};

TEST_P(ClickMappingTest, AClickAtAWindowPixelReachesTheWidgetDrawnThere) {
  // Corners and the centre, each in a colour of its own, so that drawing and touching are checked together.
  const std::vector<Target> targets = {AddButton({100, 80}, {1, 0, 0, 1}), AddButton({980, 1840}, {0, 1, 0, 1}),
                                       AddButton({540, 960}, {0, 0, 1, 1})};
  Resize(GetParam().width, GetParam().height);
  ASSERT_EQ(phone().window().drawableSize(), Vector2(GetParam().width, GetParam().height));

  const Screenshot shot = Capture();
  const std::vector<Rgba> colours = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // In the 900 by 500 window the scale is 500 / 1920, so the button at (100, 80) is drawn near
    // pixel (335, 479).
    const Vector2 pixel = PixelOf(*targets[i].button->GetComponent<RectTransform>());
    EXPECT_EQ(At(shot, pixel), colours[i]) << "button " << i << " is drawn at " << pixel.x << ", " << pixel.y;
    Click(pixel);
    for (std::size_t j = 0; j < targets.size(); ++j) EXPECT_EQ(*targets[j].clicks, i == j ? 1 : 0) << i << " " << j;
    *targets[i].clicks = 0;
  }
}

TEST_P(ClickMappingTest, TheBarsBesideTheScreenTakeNoClicks) {
  const Target everywhere = AddButton({540, 960}, {1, 1, 1, 1});
  // The button fills the canvas, so a click in a bar that was clamped onto the canvas edge would
  // be counted.
  everywhere.button->GetComponent<RectTransform>()->size = {1080, 1920};
  Resize(GetParam().width, GetParam().height);
  const Letterbox box = phone().letterbox();
  // Only the 540 by 960 window ends here: it is the canvas at exactly half scale.
  if (box.origin().x < 1 && box.origin().y < 1) {
    EXPECT_EQ(box.origin(), Vector2(0, 0)) << "a window of the screen's own aspect has no bars";
    return;
  }
  // Just outside the screen's rectangle, on the side with the bars.
  const Vector2 outside = box.origin().x >= 1 ? Vector2(box.origin().x - 1, box.origin().y + 10)
                                              : Vector2(10, box.origin().y - 1);
  EXPECT_EQ(At(Capture(), outside), (Rgba{0, 0, 0, 255}));
  Click(outside);
  EXPECT_EQ(*everywhere.clicks, 0);
  // The same button counts a click at the centre, so the zero above is owed to the bar and not to
  // a dead button.
  Click(PixelOf({540, 960}));
  EXPECT_EQ(*everywhere.clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, ClickMappingTest,
                         ::testing::Values(WindowSize{"PhoneShaped", 540, 960}, WindowSize{"Wide", 900, 500},
                                           WindowSize{"Narrow", 300, 900}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FontFileTest, AFontThatCannotBeReadIsRefusedWithItsPath) {
  try {
    FontFile::Read("/nonexistent/ipagp.ttf");
    FAIL() << "no exception";
  } catch (const PresentException& error) {
    EXPECT_STREQ(error.what(), "cannot read the font /nonexistent/ipagp.ttf");
  }
  EXPECT_FALSE(FontFile::Load().bytes().empty()) << "the installed font is found";
}

TEST(LetterboxTest, KeepsTheAspectCentresTheScreenAndMapsBothWays) {
  // The height limits the scale: 960 / 1920 is 0.5 against 0.93 for the width, leaving (1000 -
  // 540) / 2 = 230 pixels at each side.
  const Letterbox wide({1080, 1920}, {1000, 960});
  EXPECT_FLOAT_EQ(wide.scale(), 0.5f);
  EXPECT_EQ(wide.origin(), Vector2(230, 0));
  // Canvas y runs up and window y runs down, so canvas y 1920 is window y 0.
  EXPECT_EQ(wide.ToWindow({0, 1920}), Vector2(230, 0)) << "the screen's upper-left corner";
  EXPECT_EQ(wide.ToWindow({1080, 0}), Vector2(770, 960)) << "its lower-right corner";
  EXPECT_EQ(wide.ToCanvas(wide.ToWindow({123, 456})), Vector2(123, 456));
  const Letterbox tall({1080, 1920}, {540, 1200});
  EXPECT_EQ(tall.origin(), Vector2(0, 120));
  EXPECT_EQ(Letterbox({1080, 1920}, {0, 0}).ToCanvas({5, 5}), Vector2(0, 0)) << "a window with no area maps nothing";
}

}  // namespace
}  // namespace engine
