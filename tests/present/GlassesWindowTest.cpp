// The glasses window on a private X server, beside the phone window, as a wearer sees it: the
// samples drawn over their fitted boxes, textures, the loading dialog in front of the camera, the
// mouse and fingers as hands on the model and its handles, and what the renderer does with odd
// meshes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>

#include "app/Dialog/YesNoDialog.h"
#include "app/Manager/ModelManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/interaction/BoundsControl.h"
#include "engine/interaction/ObjectManipulator.h"
#include "engine/present/Gl.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/import/RunFramesUntil.h"
#include "tests/present/PhoneWindowFixture.h"
#include "tests/present/ViewerScene.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::Rgba;

// The clear colour is scaled from 0..1 to bytes, and a difference of 2 per channel is allowed for
// rounding. Alpha is not compared. The black bars of a resized window do not count as clear.
bool IsClear(const Rgba& pixel) {
  const Vector4 clear = GlassesView::clearColor * 255.0f;
  return std::abs(pixel[0] - std::round(clear.r)) <= 2 && std::abs(pixel[1] - std::round(clear.g)) <= 2 &&
         std::abs(pixel[2] - std::round(clear.b)) <= 2;
}

// A square facing a camera that looks along +z, wound clockwise as the camera sees it.
std::shared_ptr<Mesh> Square(Vector3 centre, float half) {
  // The corners run lower left, upper left, upper right, lower right, and the two triangles share
  // the diagonal from 0 to 2. A half of 0 puts all four corners on one point. The bounds are taken
  // last, from the finished vertices.
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {centre + Vector3(-half, -half, 0), centre + Vector3(-half, half, 0), centre + Vector3(half, half, 0),
                    centre + Vector3(half, -half, 0)};
  mesh->subMeshes = {{0, 1, 2, 0, 2, 3}};
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<const Material> Colour(Vector4 color) {
  auto material = std::make_shared<Material>();
  material->color = color;
  return material;
}

class GlassesWindowTest : public testing::PhoneWindowFixture {
 protected:
  GlassesWindowTest() : PhoneWindowFixture(true) {}

  GlassesView& glasses() { return *presenter.glasses(); }
  const ViewWindow& glassesWindow() { return glasses().window(); }

  void Start() {
    testing::StartViewerScene(data);
    RunFrames(3);
  }
  // Taps the row, answers Yes and runs until the model is on show.
  GameObject& Load(const std::string& file) {
    // Needs Start to have run, so that the list has its rows. The BoundsControl appearing is the
    // sign that the model is ready, and the wait for it is bounded. The first one found is
    // returned, so this suits a scene with one loaded model.
    Click(PixelOf(testing::ListRow(file)));
    Click(PixelOf(*FindObjectOfType<app::YesNoDialog>()->yesButton->GetComponent<RectTransform>()));
    EXPECT_TRUE(testing::RunFramesUntil(*loop, [] { return FindObjectOfType<BoundsControl>() != nullptr; }, 100000));
    RunFrames(2);
    return FindObjectOfType<BoundsControl>()->gameObject();
  }
  // A camera at the origin looking along +z, for the tests without the viewer scene.
  void Eye() { GameObject::Create("Eye").AddComponent<Camera>(); }

  // The window rectangle that the model's renderers' world box is seen in.
  std::pair<Vector2, Vector2> Projected(GameObject& model) {
    // The corners are taken in the model's local space and then transformed, so the box turns and
    // scales with the model. The result is the upright rectangle around the eight projected
    // points; it is not clipped to the window, so callers that index pixels with it have to mind
    // the edges.
    const Bounds box = model.GetComponent<BoundsControl>()->LocalBounds();
    Vector2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
    for (int corner = 0; corner < 8; ++corner) {
      // The three low bits of the index choose the signs of x, y and z: corner 5 is binary 101 and
      // gives (1, -1, 1).
      const Vector3 local = box.center + box.extents * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
      const Vector2 at = *glasses().View()->ToWindow(model.transform().TransformPoint(local));
      lo = glm::min(lo, at);
      hi = glm::max(hi, at);
    }
    return {lo, hi};
  }
  // This is the middle of the projected rectangle, which under perspective need not be where the
  // box's own centre is seen.
  Vector2 CentreOf(GameObject& model) {
    const auto [lo, hi] = Projected(model);
    return (lo + hi) * 0.5f;
  }
  // The mean window position of the pixels that are not the clear colour.
  static Vector2 Centroid(const Screenshot& shot) {
    Vector2 sum(0, 0);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        // Pure black is skipped as well, because the bars beside the picture are black and would
        // pull the mean towards them.
        if (IsClear(shot.At(x, y)) || shot.At(x, y)[0] + shot.At(x, y)[1] + shot.At(x, y)[2] == 0) continue;
        sum += Vector2(x, y);
        ++count;
      }
    }
    // With nothing drawn the result is (-1, -1), a position outside the window, and a division by
    // zero is avoided.
    return count > 0 ? sum / static_cast<float>(count) : Vector2(-1, -1);
  }

  void DragInGlasses(Vector2 from, Vector2 by, std::uint8_t button = SDL_BUTTON_LEFT, int steps = 8) {
    // SDL reports held buttons as a bit mask, not a number: button 3 becomes 1 << 2 = 4. The
    // motion events carry this mask, while the first motion carries 0 because it only places the
    // pointer before the press.
    const std::uint32_t mask = SDL_BUTTON(button);
    PushMouseMotion(glassesWindow(), from, {0, 0}, 0);
    PushMouseButton(glassesWindow(), from, true, button);
    RunFrames(1);
    for (int step = 1; step <= steps; ++step) {
      // Position and relative motion have to agree, since one consumer may read the place and
      // another the delta. A drag by 120 in 8 steps moves 15 pixels a frame, stands 45 from the
      // start at step 3, and its deltas add up to 120.
      PushMouseMotion(glassesWindow(), from + by * (static_cast<float>(step) / steps), by / static_cast<float>(steps), mask);
      RunFrames(1);
    }
    PushMouseButton(glassesWindow(), from + by, false, button);
    RunFrames(1);
  }
  // The window id ties the key to the glasses' window rather than the phone's. SDL copies the
  // event into its queue, so a local is enough. A key stays down until the matching call with down
  // = false.
  void PushKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = glassesWindow().id();
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
  }
  void PushFinger(SDL_FingerID finger, Uint32 type, Vector2 pixel) {
    // SDL gives touch positions as fractions of the window, so pixels are divided by the drawable
    // size: x = 480 in a window 960 wide becomes 0.5.
    const Vector2 size = glassesWindow().drawableSize();
    SDL_Event event{};
    event.type = type;
    event.tfinger.windowID = glassesWindow().id();
    event.tfinger.fingerId = finger;
    event.tfinger.x = pixel.x / size.x;
    event.tfinger.y = pixel.y / size.y;
    SDL_PushEvent(&event);
  }

  // data is built from temp's path, so temp has to be declared first. It also outlives data, and
  // the folder stays for the whole test.
  testing::TempFolder temp{"glasses_window"};
  const fs::path data = temp.path() / "data";
};

class SampleInGlassesTest : public GlassesWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SampleInGlassesTest, TheFittedModelIsDrawnOverItsProjectedBoxAndNothingBeyondIt) {
  Start();
  GameObject& model = Load(GetParam());
  const Screenshot shot = glasses().Capture();
  auto [lo, hi] = Projected(model);
  // The projected box may reach past the picture, so it is cut to valid pixels before it is
  // counted and measured.
  lo = glm::max(lo, Vector2(0, 0));
  hi = glm::min(hi, Vector2(shot.width() - 1, shot.height() - 1));
  const int inside = Count(shot, lo, hi, [](const Rgba& p) { return !IsClear(p); });
  // The floor of 5,000 square pixels guards the next check: with an area near zero, a handful of
  // drawn pixels would pass for 15 percent. A box of 300 by 200 needs more than 9,000 drawn
  // pixels.
  const float area = (hi.x - lo.x) * (hi.y - lo.y);
  EXPECT_GT(area, 100 * 50) << "a model of 0.7 at 1.5 is a fair part of the picture";
  EXPECT_GT(inside, area * 0.15f) << "the model covers its box";
  // Beyond the box and its handles there is only the clear colour.
  const Vector2 margin(24, 24);
  const Vector2 end(shot.width(), shot.height());
  // Counts everything drawn in the picture and takes away what lies in the box widened by 24
  // pixels, the room left for the handles. Black bars would count as drawn too, so this relies on
  // the picture filling the window.
  const int outside = Count(shot, {0, 0}, end, [](const Rgba& p) { return !IsClear(p); }) -
                      Count(shot, glm::max(lo - margin, Vector2(0, 0)), glm::min(hi + margin, end),
                            [](const Rgba& p) { return !IsClear(p); });
  EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleInGlassesTest,
                         ::testing::Values("Rocking_Chair.glb", "HumanHeart_FBX.fbx", "MTB Full Suspension.obj",
                                           "WomWithPaddleFree.glb"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // Test names may hold only letters and digits here, so
                           // Rocking_Chair.glb becomes RockingChairglb. The cast is needed because
                           // isalnum is undefined for negative char values.
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

TEST_F(GlassesWindowTest, TheBicycleShowsItsTexturesColoursNotOnlyItsFlatOnes) {
  Start();
  GameObject& model = Load("MTB Full Suspension.obj");
  const Screenshot textured = glasses().Capture();
  for (MeshRenderer* renderer : model.GetComponentsInChildren<MeshRenderer>()) {
    for (auto& material : renderer->sharedMaterials) {
      // The materials are shared and const, so each is copied, stripped of its texture and put in
      // the renderer's slot; the loop variable is a reference for that reason. No frame runs
      // between the captures, so nothing moves and the texture is the only thing that changes.
      auto flat = std::make_shared<Material>(*material);
      flat->mainTexture.reset();
      material = flat;
    }
  }
  const Screenshot flat = glasses().Capture();
  const auto [lo, hi] = Projected(model);
  int differing = 0;
  for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y) {
    for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
      const Rgba a = textured.At(x, y), b = flat.At(x, y);
      // The threshold applies to the sum over three channels, so small differences are ignored: 10
      // + 10 + 10 does not count, 10 + 10 + 11 does.
      differing += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30 ? 1 : 0;
    }
  }
  EXPECT_GT(differing, 500) << "the decals and logos change what the frame shows";
}

TEST_F(GlassesWindowTest, ThePaddlerPaddlesOnTheGpuTwoMomentsOfPaddlingDiffer) {
  Start();
  GameObject& model = Load("WomWithPaddleFree.glb");
  ASSERT_EQ(model.GetComponentsInChildren<SkinnedMeshRenderer>().size(), 4u);
  // The rectangle is measured once, so both captures are compared over the same pixels even though
  // the model moves between them.
  const auto [lo, hi] = Projected(model);
  const Screenshot first = glasses().Capture();
  RunFrames(30);  // half a second of the two-second stroke
  const Screenshot second = glasses().Capture();
  int moved = 0;
  // The loop is clamped to the picture because the box may extend beyond it.
  for (int y = std::max(0, static_cast<int>(lo.y)); y < std::min(second.height(), static_cast<int>(hi.y)); ++y) {
    for (int x = std::max(0, static_cast<int>(lo.x)); x < std::min(second.width(), static_cast<int>(hi.x)); ++x) {
      const Rgba a = first.At(x, y), b = second.At(x, y);
      moved += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30 ? 1 : 0;
    }
  }
  EXPECT_GT(moved, 300) << "the paddle and the arms have moved";
  EXPECT_THAT(log->Texts(LogLevel::Warning), ::testing::IsEmpty()) << "every bone is found";
}

TEST_F(GlassesWindowTest, WhileALoadIsUnderWayTheGlassesLoadingDialogStandsInFrontOfTheCamera) {
  Start();
  // A file that is no model sends no final report, so the dialogs stay up as during a load.
  Click(PixelOf(testing::ListRow("broken.obj")));
  // The dialog exists only after the row has been tapped, so it is looked up here and not earlier.
  Click(PixelOf(*FindObjectOfType<app::YesNoDialog>()->yesButton->GetComponent<RectTransform>()));
  RunFrames(30);
  const Screenshot shot = glasses().Capture();
  const Vector2 centre(shot.width() / 2.0f, shot.height() / 2.0f);
  // The panel (0.95 grey) fills the middle of the picture; its slider and letters are drawn on it.
  const int panel = Count(shot, centre - Vector2(150, 60), centre + Vector2(150, 60), [](const Rgba& p) {
    return p[0] > 230 && p[1] > 230 && p[2] > 230;
  });
  // The region is 300 by 120 = 36,000 pixels. A third of it, 12,000, is enough, as the slider and
  // the letters cover part of the panel.
  EXPECT_GT(panel, 300 * 120 / 3);
  EXPECT_GT(Count(shot, centre - Vector2(200, 60), centre + Vector2(200, 60), [](const Rgba& p) { return p[0] < 80 && p[2] > 150; }), 100)
      << "the slider's track or fill";
}

TEST_F(GlassesWindowTest, TheLoadingDialogFollowsTheTurnedHeadBackToTheMiddleOfThePicture) {
  Start();
  Click(PixelOf(testing::ListRow("broken.obj")));
  Click(PixelOf(*FindObjectOfType<app::YesNoDialog>()->yesButton->GetComponent<RectTransform>()));
  RunFrames(30);
  // Turns the head by 200 pixels in 4 frames of 50, quicker than the panel follows.
  DragInGlasses({480, 270}, {200, 0}, SDL_BUTTON_RIGHT, 4);
  // Takes a new capture on every call, so the same count can be made before and after the panel
  // catches up. The region holds 200 by 80 = 16,000 pixels and the limit is half of that.
  const auto panelPixels = [this] {
    const Screenshot shot = glasses().Capture();
    const Vector2 centre(shot.width() / 2.0f, shot.height() / 2.0f);
    return Count(shot, centre - Vector2(100, 40), centre + Vector2(100, 40),
                 [](const Rgba& p) { return p[0] > 230 && p[1] > 230 && p[2] > 230; });
  };
  EXPECT_LT(panelPixels(), 200 * 80 / 2) << "just turned: the panel lags behind, to the left";
  RunFrames(90);
  EXPECT_GT(panelPixels(), 200 * 80 / 2) << "caught up in front of the camera";
}

TEST_F(GlassesWindowTest, ADragMovesTheModelACornerHandleScalesItAndADoubleTapBringsBothBack) {
  Start();
  GameObject& model = Load("HumanHeart_FBX.fbx");
  Transform& pose = model.transform();
  // Both are stored before the first drag, because the double tap at the end is checked against
  // them.
  const Vector3 placed = pose.position();
  const Vector3 fitted = pose.localScale();
  const Vector2 before = Centroid(glasses().Capture());

  DragInGlasses(CentreOf(model), {120, 0});
  EXPECT_GT(pose.position().x, placed.x + 0.1f) << "dragged to the right";
  // The length is the distance from the origin, so a model that keeps it has swung around on a
  // sphere instead of sliding along a flat plane.
  EXPECT_NEAR(glm::length(pose.position()), glm::length(placed), 0.05f) << "at the reach where it was held";
  EXPECT_GT(Centroid(glasses().Capture()).x, before.x + 80);
  EXPECT_EQ(model.GetComponent<ObjectManipulator>()->holderCount(), 0u) << "released";

  // The upper right corner handle nearest the eye, dragged away from the box's centre.
  std::vector<GameObject*> handles;
  // The handles are collected after the drag, so their positions belong to the moved model. In the
  // corner numbering of Projected, 3 is binary 011: plus x, plus y, minus z.
  BoundsVisualsRenderer::CollectHandles(*model.GetComponent<BoundsControl>(), handles);
  const Vector2 corner = *glasses().View()->ToWindow(handles[3]->transform().position());
  const Vector2 outward = glm::normalize(corner - CentreOf(model));
  // The box's centre is compared, not the object's position: if the model's origin is off the
  // centre, scaling about the centre has to shift the position.
  const Vector3 centreBefore = pose.TransformPoint(model.GetComponent<BoundsControl>()->LocalBounds().center);
  const Vector3 scaleBefore = pose.localScale();
  DragInGlasses(corner, outward * 60.0f);
  EXPECT_GT(pose.localScale().x, scaleBefore.x * 1.1f);
  EXPECT_FLOAT_EQ(pose.localScale().x, pose.localScale().y);
  EXPECT_FLOAT_EQ(pose.localScale().x, pose.localScale().z);
  const Vector3 centreAfter = pose.TransformPoint(model.GetComponent<BoundsControl>()->LocalBounds().center);
  EXPECT_LT(glm::length(centreAfter - centreBefore), 1e-3f) << "scaled about its centre";

  // The down arrow twice is the touch sensor's double tap, heard from the glasses' window too.
  for (int tap = 0; tap < 2; ++tap) {
    // Press and release each get a frame of their own, so that both changes of the key are seen
    // and two separate taps result.
    PushKey(SDLK_DOWN, true);
    RunFrames(1);
    PushKey(SDLK_DOWN, false);
    RunFrames(1);
  }
  // Gives the way back time to finish: at 60 frames a second, 40 frames are two thirds of a
  // second.
  RunFrames(40);
  EXPECT_LT(glm::length(pose.localScale() - fitted), 1e-5f);
  EXPECT_NEAR(pose.position().x, placed.x, 0.05f) << "back in front of the camera";
}

TEST_F(GlassesWindowTest, TwoFingersOnTheModelScaleItByTheirDistance) {
  Start();
  GameObject& model = Load("HumanHeart_FBX.fbx");
  const float fitted = model.transform().localScale().x;
  const Vector2 centre = CentreOf(model);
  PushFinger(1, SDL_FINGERDOWN, centre - Vector2(20, 0));
  PushFinger(2, SDL_FINGERDOWN, centre + Vector2(20, 0));
  RunFrames(1);
  EXPECT_EQ(model.GetComponent<ObjectManipulator>()->holderCount(), 2u);
  for (int step = 1; step <= 5; ++step) {
    // After five steps each finger is 20 + 8 * 5 = 60 pixels from the centre. Their distance has
    // grown from 40 to 120, so the model should be three times its fitted size.
    PushFinger(1, SDL_FINGERMOTION, centre - Vector2(20 + 8 * step, 0));
    PushFinger(2, SDL_FINGERMOTION, centre + Vector2(20 + 8 * step, 0));
    RunFrames(1);
  }
  // The fingers are lifted at the centre, not where they last were. The scale is checked
  // afterwards, so a lift must not be taken for another motion.
  PushFinger(1, SDL_FINGERUP, centre);
  PushFinger(2, SDL_FINGERUP, centre);
  RunFrames(1);
  EXPECT_NEAR(model.transform().localScale().x / fitted, 60.0f / 20.0f, 0.3f);
  EXPECT_EQ(model.GetComponent<ObjectManipulator>()->holderCount(), 0u);
}

TEST_F(GlassesWindowTest, TheRightButtonTurnsTheHeadAndWMovesItForward) {
  Start();
  Camera* head = GlassesView::FindCamera();
  ASSERT_NE(head, nullptr);
  DragInGlasses({480, 270}, {100, 0}, SDL_BUTTON_RIGHT, 4);
  // The drag arrives as 4 motions of 25 pixels, and the full 100 must be turned, so no step may be
  // lost, the first included.
  EXPECT_NEAR(head->transform().localEulerAngles().y, 100 * GlassesInput::turnDegreesPerPixel, 1e-3f);
  const Vector3 from = head->transform().position();
  // One key-down event is pushed and no repeats, so the walk has to last for as long as the key is
  // held.
  PushKey(SDLK_w, true);
  RunFrames(30);
  PushKey(SDLK_w, false);
  RunFrames(1);
  const Vector3 walked = head->transform().position() - from;
  EXPECT_NEAR(glm::length(walked), 0.5f, 0.05f) << "half a second at a unit a second";
  // The walk is compared with the forward direction of the turned head, so moving along the
  // world's z axis would fail.
  EXPECT_GT(glm::dot(glm::normalize(walked), head->transform().forward()), 0.99f);
}

TEST_F(GlassesWindowTest, TheDualViewScenesCubeIsSeenFromItsXRCamera) {
  SceneManager::SetBuildList(scenes::BuildList());
  // Loads by position in the build list, so this depends on the order of that list.
  SceneManager::LoadScene(1);
  SceneManager::ApplyPendingLoad();
  RunFrames(3);
  const Screenshot shot = glasses().Capture();
  const Rgba centre = At(shot, {shot.width() / 2.0f, shot.height() / 2.0f});
  EXPECT_GT(centre[0], 150) << "the white cube 1.25 ahead";
  EXPECT_TRUE(IsClear(shot.At(10, 10)));
}

TEST_F(GlassesWindowTest, AResizedWindowKeepsTheGlassesAspectWithBarsBeside) {
  Eye();
  // A picture of 16 to 9 in a width of 600 is 337.5 high, which leaves (600 - 337.5) / 2 = 131.25
  // above and below. Row 10 is therefore in the bar and row 300 in the picture.
  SDL_SetWindowSize(glasses().window().handle(), 600, 600);
  RunFrames(2);
  const Screenshot shot = glasses().Capture();
  ASSERT_EQ(shot.width(), 600);
  EXPECT_EQ(shot.At(300, 10), (Rgba{0, 0, 0, 255})) << "bar above";
  EXPECT_TRUE(IsClear(shot.At(300, 300)));
  EXPECT_EQ(glasses().View()->viewportSize(), Vector2(600, 337.5f));
}

TEST_F(GlassesWindowTest, AMeshIsUploadedOnceAgainWhenItChangesAndItsBuffersGoWithIt) {
  Eye();
  RunFrames(1);
  // Counted after a frame, so that buffers the view makes for itself are already included and only
  // the square's are seen as new.
  const std::size_t before = glasses().meshes().bufferCount();
  auto mesh = Square({0, 0, 2}, 0.3f);
  auto& renderer = GameObject::Create("Square").AddComponent<MeshRenderer>();
  renderer.mesh = mesh;
  RunFrames(3);
  const std::size_t uploads = glasses().meshes().uploadCount();
  EXPECT_EQ(glasses().meshes().bufferCount(), before + 2) << "a vertex and an index buffer";
  RunFrames(3);
  EXPECT_EQ(glasses().meshes().uploadCount(), uploads) << "once";
  mesh->vertices[0].x -= 0.1f;
  // The vertex is written in place through a plain field, so MarkModified is what announces the
  // change.
  mesh->MarkModified();
  RunFrames(1);
  EXPECT_EQ(glasses().meshes().uploadCount(), uploads + 1);

  Object::Destroy(renderer.gameObject());
  // The renderer and this test share ownership of the mesh. Both have to let go before it is
  // destroyed and its buffers can be freed.
  mesh.reset();
  RunFrames(2);
  EXPECT_EQ(glasses().meshes().bufferCount(), before);
}

TEST_F(GlassesWindowTest, AModelDestroyedWithItsMeshesFreesTheirGpuBuffers) {
  Start();
  GameObject& model = Load("WomWithPaddleFree.glb");
  const std::size_t shown = glasses().meshes().bufferCount();
  Object::Destroy(model);
  RunFrames(2);
  EXPECT_EQ(glasses().meshes().bufferCount(), shown - 2 * 5) << "a vertex and an index buffer for each of five meshes";
}

TEST_F(GlassesWindowTest, AMeshOfMoreThan65535VerticesIsDrawnWhole) {
  Eye();
  // A row of 20,000 small squares across the view: the last ones use indices past 16 bits.
  auto mesh = std::make_shared<Mesh>();
  constexpr int squares = 20000;
  std::vector<std::uint32_t> indices;
  for (int i = 0; i < squares; ++i) {
    // The centres run from -0.99995 to 0.99995, and each square is 0.0001 wide, so neighbours
    // touch and the row has no gaps.
    const float x = -1.0f + 2.0f * (static_cast<float>(i) + 0.5f) / squares;
    const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (const Vector3 corner : {Vector3(-1, -1, 0), Vector3(-1, 1, 0), Vector3(1, 1, 0), Vector3(1, -1, 0)}) {
      mesh->vertices.push_back(Vector3(x, 0, 2) + corner * Vector3(1.0f / squares, 0.1f, 0));
    }
    // 20,000 squares have 80,000 vertices. Index 65,536 belongs to square 16,384, at x = 0.638;
    // cut to 16 bits, the indices from there on would point back to the row's start and leave x =
    // 0.95 empty.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  mesh->subMeshes = {indices};
  mesh->RecalculateBounds();
  ASSERT_GT(mesh->vertices.size(), 65535u);
  GameObject::Create("Row").AddComponent<MeshRenderer>().mesh = mesh;
  RunFrames(1);
  const Screenshot shot = glasses().Capture();
  const auto right = glasses().View()->ToWindow({0.95f, 0, 2});
  const auto left = glasses().View()->ToWindow({-0.95f, 0, 2});
  EXPECT_FALSE(IsClear(testing::PhoneWindowFixture::At(shot, *right))) << "the last squares";
  EXPECT_FALSE(IsClear(testing::PhoneWindowFixture::At(shot, *left)));
}

TEST_F(GlassesWindowTest, NaNVerticesAndAZeroSizeMeshLeaveTheRestOfTheFrameDrawn) {
  Eye();
  auto broken = Square({0.3f, 0, 2}, 0.1f);
  // The scalar constructor sets all three components. The bounds were computed before this and
  // stay finite, so the mesh is not ruled out by its box.
  broken->vertices[2] = Vector3(std::numeric_limits<float>::quiet_NaN());
  GameObject::Create("NaN").AddComponent<MeshRenderer>().mesh = broken;
  // All corners coincide, so the triangles have no area and the bounds no size.
  GameObject::Create("Point").AddComponent<MeshRenderer>().mesh = Square({0, 0.3f, 2}, 0);
  auto& good = GameObject::Create("Good").AddComponent<MeshRenderer>();
  good.mesh = Square({-0.3f, 0, 2}, 0.1f);
  good.sharedMaterials = {Colour({1, 0, 0, 1})};
  RunFrames(2);
  const Screenshot shot = glasses().Capture();
  // OpenGL keeps an error until it is asked for, so one check after the capture also covers the
  // frames before it.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const Rgba at = testing::PhoneWindowFixture::At(shot, *glasses().View()->ToWindow({-0.3f, 0, 2}));
  EXPECT_GT(at[0], 150);
  EXPECT_LT(at[1], 30);
}

TEST_F(GlassesWindowTest, ASkinnedMeshFollowsItsBoneOnTheGpuAndKeepsItsBindPoseWhenTheBoneIsGone) {
  Eye();
  auto mesh = Square({0, 0, 2}, 0.1f);
  // One entry for each of the four vertices, with full weight on bone 0. The identity bind pose
  // means the bone was bound at the origin, so raising it by 0.4 raises the square by 0.4.
  mesh->boneWeights.assign(4, BoneWeight{{0, 0, 0, 0}, {1, 0, 0, 0}});
  mesh->bindposes = {Matrix4x4(1)};
  GameObject& bone = GameObject::Create("Bone");
  auto& skin = GameObject::Create("Skin").AddComponent<SkinnedMeshRenderer>();
  skin.sharedMesh = mesh;
  skin.bones = {bone.transform()};
  // A vertex that no bone moves stays where the mesh has it.
  auto unmoved = Square({0.5f, 0, 2}, 0.1f);
  // With all weights zero, a plain weighted sum of bone matrices would be zero and pull the
  // vertices to one point. They are expected to stay in place although the bone moves.
  unmoved->boneWeights.assign(4, BoneWeight{});
  unmoved->bindposes = {Matrix4x4(1)};
  auto& still = GameObject::Create("Still").AddComponent<SkinnedMeshRenderer>();
  still.sharedMesh = unmoved;
  still.bones = {bone.transform()};
  bone.transform().SetPosition({0, 0.4f, 0});
  RunFrames(1);
  EXPECT_FALSE(IsClear(testing::PhoneWindowFixture::At(glasses().Capture(), *glasses().View()->ToWindow({0.5f, 0, 2}))));
  // The square reaches 0.1 from its centre, so the lifted one covers y from 0.3 to 0.5 and the
  // bound one from -0.1 to 0.1. They do not overlap, and each point tells one pose from the other.
  const auto lifted = *glasses().View()->ToWindow({0, 0.4f, 2});
  const auto bound = *glasses().View()->ToWindow({0, 0, 2});
  Screenshot shot = glasses().Capture();
  EXPECT_FALSE(IsClear(testing::PhoneWindowFixture::At(shot, lifted)));
  EXPECT_TRUE(IsClear(testing::PhoneWindowFixture::At(shot, bound)));

  Object::Destroy(bone);
  RunFrames(2);
  shot = glasses().Capture();
  EXPECT_TRUE(IsClear(testing::PhoneWindowFixture::At(shot, lifted)));
  EXPECT_FALSE(IsClear(testing::PhoneWindowFixture::At(shot, bound)));
  // Two frames and a capture have passed since the bone went, so each renderer must warn once and
  // not on every draw.
  EXPECT_EQ(log->Texts(LogLevel::Warning).size(), 2u) << "one for each renderer that lost its bone";
}

TEST_F(GlassesWindowTest, AnUndecodableTextureDrawsTheMaterialColourWithOneWarningNamingTheFile) {
  // The files have to be in place before Start, which hands this folder to the viewer scene whose
  // list the row is tapped in.
  fs::create_directories(data);
  std::ofstream(data / "red.mtl") << "newmtl Red\nKd 1 0 0\nmap_Kd garbled.png\n";
  std::ofstream(data / "garbled.png") << "these bytes are no picture";
  // The four triangles are the two halves of the square, first wound one way and then the other,
  // so it shows whichever side faces the camera.
  std::ofstream(data / "red.obj") << "mtllib red.mtl\nv -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                                     "usemtl Red\nf 1/1 2/2 3/3\nf 1/1 3/3 4/4\nf 1/1 3/3 2/2\nf 1/1 4/4 3/3\n";  // both faces
  Start();
  // Drops what was logged during the start, so that the single warning counted below comes from
  // the load.
  log->Clear();
  Load("red.obj");
  const auto warnings = log->Texts(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings.front(), ::testing::HasSubstr("garbled.png"));
  const Screenshot shot = glasses().Capture();
  // The limits leave room for shading: the red may be darker than full, but green and blue must
  // stay low.
  const int red = Count(shot, {0, 0}, {static_cast<float>(shot.width()), static_cast<float>(shot.height())},
                        [](const Rgba& p) { return p[0] > 120 && p[1] < 40 && p[2] < 40; });
  EXPECT_GT(red, 2000);
}

}  // namespace
}  // namespace engine
