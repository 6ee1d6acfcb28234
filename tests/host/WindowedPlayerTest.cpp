// The viewer with its phone window, run as a user runs it on a private X server: what the window
// shows, the screenshot it writes, the driving options, and the refusals at start.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stb_image.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/host/ViewerProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XvfbServer.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Starts the viewer through a shell, as a separate process, and judges it from outside: by its
// exit status, the text in its output files and the pixels of the PNGs it writes. Run overwrites
// out.txt and err.txt in the test's folder, so a test has to read them before it calls Run again.
// The X server registered here is a global environment: GoogleTest sets it up before the first
// test, tears it down after the last and owns the object, so nothing here deletes it.
const auto* const xvfb = ::testing::AddGlobalTestEnvironment(new engine::testing::XvfbServer);

class WindowedPlayerTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the data folder already exists when
  // b.obj is written into it.
  WindowedPlayerTest() { std::ofstream(data / "b.obj") << "not a model"; }

  int Run(const std::string& arguments, const std::string& prefix = "") {
    return testing::RunViewer("--fps 0 --data '" + data.string() + "' " + arguments, folder / "out.txt", folder / "err.txt",
                              prefix);
  }
  std::string Err() const { return testing::ReadText(folder / "err.txt"); }

  // How many pixels of the PNG have exactly that colour.
  static int CountColour(const fs::path& png, std::array<std::uint8_t, 3> colour) {
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    // The -1 tells an unreadable picture from one without the colour: a check for exactly 0 pixels
    // would otherwise pass when no PNG was written.
    if (pixels == nullptr) return -1;
    int count = 0;
    for (int i = 0; i < width * height; ++i) {
      // Four channels were requested from stbi_load, so pixels lie 4 bytes apart whatever the file
      // holds; alpha is not compared.
      count += pixels[i * 4] == colour[0] && pixels[i * 4 + 1] == colour[1] && pixels[i * 4 + 2] == colour[2] ? 1 : 0;
    }
    stbi_image_free(pixels);
    return count;
  }

  engine::testing::TempFolder temp{"windowed_player"};
  const fs::path folder = temp.path();
  // Members are initialised in the order they are declared: data needs folder, and folder needs
  // temp, so these three must stay in this order.
  const fs::path data = [this] {
    fs::create_directories(folder / "data");
    return folder / "data";
  }();
};

TEST_F(WindowedPlayerTest, TheWindowShowsTheSampleRowsAndTheOtherRowsInTheirColours) {
  const fs::path shot = folder / "phone.png";
  ASSERT_EQ(Run("--list --screenshot-phone '" + shot.string() + "'"), 0) << Err();
  // The window is 540 x 960 pixels: a row's face is about 500 x 55 pixels, less its label.
  EXPECT_GT(CountColour(shot, {0, 167, 225}), 4 * 20000) << "the four sample rows";
  // A face of 500 x 55 is 27500 pixels, so a limit of 20000 leaves about 7500 for the label; the
  // four sample rows together need more than 80000 of 110000.
  EXPECT_GT(CountColour(shot, {255, 155, 66}), 20000) << "b.obj";
}

TEST_F(WindowedPlayerTest, TheDrivingOptionsWorkWithTheWindow) {
  const fs::path shot = folder / "question.png";
  ASSERT_EQ(Run("--tap b.obj --screenshot-phone '" + shot.string() + "'"), 0) << Err();
  EXPECT_THAT(testing::ReadText(folder / "out.txt"), HasSubstr("Info: Data : b.obj"));
  // The match is exact, so a row drawn under the dimming no longer counts.
  EXPECT_EQ(CountColour(shot, {255, 155, 66}), 0) << "the dimmed overlay is over the rows";
  EXPECT_EQ(Run("--tap Rocking_Chair.glb --answer yes --until-loaded --keys left@0.1"), 0) << Err();
}

TEST_F(WindowedPlayerTest, WithoutADisplayTheRunEndsAtStartAndNamesHeadless) {
  const fs::path missing = folder / "never";
  // The prefix removes both display variables for this one command, and the viewer's own exit
  // status has to be 2.
  EXPECT_EQ(Run("--data '" + missing.string() + "' --frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY "), 2);
  const std::string err = Err();
  EXPECT_THAT(err, HasSubstr("--headless"));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(fs::exists(missing)) << "nothing is written";
  // The same stripped environment succeeds with --headless, which pins the refusal above on the
  // window alone.
  EXPECT_EQ(Run("--headless --frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY "), 0) << Err();
}

TEST_F(WindowedPlayerTest, ADriverWithoutOpenGL33IsRefusedAtStartWithOneLine) {
  const fs::path missing = folder / "never";
  // Mesa reads this variable and reports OpenGL 3.0, which is below the 3.3 the window asks for.
  EXPECT_EQ(Run("--data '" + missing.string() + "' --frames 1", "MESA_GL_VERSION_OVERRIDE=3.0 "), 2);
  const std::string err = Err();
  EXPECT_THAT(err, HasSubstr("no OpenGL 3.3 core context"));
  EXPECT_THAT(err, HasSubstr("--headless"));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(WindowedPlayerTest, AScreenshotThatCannotBeWrittenIsRefusedAtStart) {
  const fs::path missing = folder / "never";
  // The folder "no" is never created, so the PNG inside it cannot be opened for writing.
  EXPECT_EQ(Run("--data '" + missing.string() + "' --frames 1 --screenshot-phone '" + (folder / "no" / "p.png").string() + "'"), 2);
  EXPECT_THAT(Err(), HasSubstr("cannot write"));
  EXPECT_FALSE(fs::exists(missing));
  // Here the PNG's folder exists; the run is refused because --headless leaves no window to take
  // the picture from.
  EXPECT_EQ(Run("--headless --frames 1 --screenshot-phone '" + (folder / "p.png").string() + "'"), 2);
  EXPECT_THAT(Err(), HasSubstr("--screenshot-phone needs the phone window"));
  EXPECT_EQ(Run("--headless --frames 1 --screenshot-glasses '" + (folder / "g.png").string() + "'"), 2);
  EXPECT_THAT(Err(), HasSubstr("--screenshot-glasses needs the glasses window"));
}

TEST_F(WindowedPlayerTest, TheGlassesWindowOpensBesideThePhoneAndItsScreenshotShowsTheLoadedModel) {
  const fs::path shot = folder / "glasses.png";
  ASSERT_EQ(Run("--tap HumanHeart_FBX.fbx --answer yes --until-loaded --screenshot-glasses '" + shot.string() + "'"), 0)
      << Err();
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 960);
  EXPECT_EQ(height, 540);
  // The heart's red, in the middle of the picture where the fitted model stands.
  int red = 0;
  // Only the middle half in each direction is searched: 480 x 270 = 129600 pixels, of which more
  // than 10000 must be red.
  for (int y = height / 4; y < height * 3 / 4; ++y) {
    for (int x = width / 4; x < width * 3 / 4; ++x) {
      const unsigned char* p = pixels + (y * width + x) * 4;
      // Red is judged by proportion, so shading does not matter much: (120, 50, 40) counts, (120,
      // 70, 40) does not.
      red += p[0] > 100 && p[0] > 2 * p[1] && p[0] > 2 * p[2] ? 1 : 0;
    }
  }
  stbi_image_free(pixels);
  EXPECT_GT(red, 10000);
}

}  // namespace
}  // namespace host
