/*
 * Builds four Assimp scenes from simple solids. Each function fills local MeshBuilder objects,
 * hands them with materials and node names to a SceneBuilder, adds clips where the model moves,
 * and returns the finished scene to the caller. The order of calls matters: materials come first
 * because nodes take their indices, and a node must be added before a child, a skinned mesh or a
 * clip names it, since SceneBuilder looks names up at once and throws when one is unknown.
 */
#include "assets/SampleModels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "assets/MeshBuilder.h"
#include "assets/SampleTextures.h"
#include "assets/SceneBuilder.h"

namespace samples {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
const aiVector3D origin(0, 0, 0);

// The rightmost matrix acts first: a point is turned about x, then about z, then moved, so a box
// turns about its own centre and position is where that centre lands. A negative angle about x
// tips the upper end towards negative z.
aiMatrix4x4 Placement(const aiVector3D& position, float degreesAboutZ = 0, float degreesAboutX = 0) {
  aiMatrix4x4 translation, aboutZ, aboutX;
  aiMatrix4x4::Translation(position, translation);
  aiMatrix4x4::RotationZ(degreesAboutZ * pi / 180, aboutZ);
  aiMatrix4x4::RotationX(degreesAboutX * pi / 180, aboutX);
  return translation * aboutZ * aboutX;
}

// The classic heart curve, scaled to about one unit across.
aiVector3D HeartCurve(float t) {
  // At t = 0 the height is (13 - 5 - 2 - 1) / 16 = 0.3125, the notch between the lobes; at t = pi
  // it is -17 / 16 = -1.0625, the tip. The cubed sine keeps x between -1 and 1.
  const float s = std::sin(t);
  return {s * s * s,
          (13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)) / 16.0f, 0};
}

}  // namespace

std::unique_ptr<aiScene> SampleModels::Heart() {
  SceneBuilder scene("HumanHeart");
  const unsigned muscle = scene.AddMaterial("HeartMuscle", {0.62f, 0.06f, 0.09f});
  const unsigned vessel = scene.AddMaterial("Vessel", {0.78f, 0.22f, 0.28f});

  // The heart curve inflated into a closed, cushion-like solid.
  const aiVector3D centre(0, 0.05f, 0);
  MeshBuilder heart;
  heart.AddSurface(
      [&](float u, float v) {
        // Runs from -90 to 90 degrees as v goes from 0 to 1. At both ends the cosine is about 0,
        // so every u gives the same point, 0.45 behind or in front of the centre, which closes the
        // solid. At v = 0.5 the points lie on the heart curve itself.
        const float bulge = (v - 0.5f) * pi;
        const aiVector3D rim = HeartCurve(u * 2 * pi);
        return centre + (rim - centre) * std::cos(bulge) + aiVector3D(0, 0, 0.45f * std::sin(bulge));
      },
      64, 24, centre);
  MeshBuilder vessels;
  vessels.AddTube({-0.12f, 0.45f, 0}, {-0.05f, 0.95f, 0.05f}, 0.11f)
      .AddTube({-0.05f, 0.95f, 0.05f}, {0.3f, 1.02f, 0}, 0.1f)
      .AddTube({0.15f, 0.5f, 0.12f}, {0.25f, 0.85f, 0.2f}, 0.08f);

  scene.AddNode("Heart", "HumanHeart", origin, std::pair{&heart, muscle});
  scene.AddNode("Vessels", "Heart", origin, std::pair{&vessels, vessel});
  // The first and last keys are equal, so the clip can repeat without a jump. Vessels is a child
  // of Heart and scales with it.
  scene.AddClip("Beat", 1.0,
                {{.node = "Heart",
                  .scalings = {{0, {1, 1, 1}},
                               {0.15, {1.12f, 1.1f, 1.12f}},
                               {0.3, {1, 1, 1}},
                               {0.45, {1.06f, 1.05f, 1.06f}},
                               {0.6, {1, 1, 1}},
                               {1.0, {1, 1, 1}}}}});
  return scene.Build();
}

std::unique_ptr<aiScene> SampleModels::Bicycle() {
  SceneBuilder scene("MTB");
  const auto& textures = SampleTextures::Names();
  const aiVector3D frontHub(0.55f, 0.35f, 0), rearHub(-0.55f, 0.35f, 0), bottomBracket(0, 0.3f, 0);
  const aiVector3D headTop(0.36f, 0.9f, 0), headBottom(0.39f, 0.78f, 0), seatCluster(-0.13f, 0.86f, 0);
  const aiVector3D pivot(-0.2f, 0.62f, 0);
  const aiVector3D side(0, 0, 0.06f);

  MeshBuilder parts[13];
  // The hubs are 0.35 above the ground, which is 0.31 + 0.04 here, so the tyres just touch y = 0.
  // Change these numbers together.
  parts[0].AddTorus(frontHub, {0, 0, 1}, 0.31f, 0.04f, 48);
  parts[1].AddTorus(rearHub, {0, 0, 1}, 0.31f, 0.04f, 48);
  parts[2].AddTube(headBottom + side, frontHub + side, 0.018f).AddTube(headBottom - side, frontHub - side, 0.018f);
  parts[3].AddTube(seatCluster, headTop, 0.025f);
  parts[4].AddTube(bottomBracket, headBottom, 0.03f);
  parts[5].AddTube(bottomBracket, seatCluster, 0.025f);
  parts[6].AddTube(bottomBracket + side * 0.5f, rearHub + side, 0.015f)
      .AddTube(bottomBracket - side * 0.5f, rearHub - side, 0.015f);
  parts[7].AddTube(pivot + side * 0.5f, rearHub + side, 0.014f).AddTube(pivot - side * 0.5f, rearHub - side, 0.014f);
  parts[8].AddTube({0.33f, 1.0f, -0.36f}, {0.33f, 1.0f, 0.36f}, 0.014f);
  parts[9].AddTube(headTop, {0.33f, 1.0f, 0}, 0.02f);
  parts[10].AddEllipsoid({-0.17f, 1.02f, 0}, {0.14f, 0.03f, 0.07f}).AddTube(seatCluster, {-0.16f, 1.0f, 0}, 0.015f);
  parts[11].AddTube(pivot, {0.08f, 0.6f, 0}, 0.028f);
  // Both boxes turn by -60 degrees but have opposite offsets, so the crank arms point opposite
  // ways on opposite sides of the frame. The offset lies nearly along the turned box, which makes
  // each arm start about at the bottom bracket.
  parts[12]
      .AddTorus(bottomBracket + side * 0.6f, {0, 0, 1}, 0.09f, 0.008f)
      .AddBox(Placement(bottomBracket + side * 0.8f + aiVector3D(0.04f, -0.07f, 0), -60), {0.09f, 0.012f, 0.008f})
      .AddBox(Placement(bottomBracket - side * 0.8f + aiVector3D(-0.04f, 0.07f, 0), -60), {0.09f, 0.012f, 0.008f});

  // Index i ties together parts, names, colours and the texture list, so a part inserted or moved
  // in one must be inserted or moved in all four.
  const char* names[13] = {"FrontTyre", "RearTyre",  "Fork",       "TopTube", "DownTube", "SeatTube", "ChainStays",
                           "SeatStays", "Handlebar", "Stem",       "Saddle",  "Shock",    "Crankset"};
  const aiColor3D colours[13] = {{0.12f, 0.12f, 0.12f}, {0.12f, 0.12f, 0.12f}, {0.85f, 0.85f, 0.85f},
                                 {0.1f, 0.25f, 0.8f},   {0.45f, 0.45f, 0.47f}, {0.5f, 0.8f, 0.15f},
                                 {0.95f, 0.5f, 0.08f},  {0.65f, 0.82f, 0.95f}, {0.82f, 0.12f, 0.12f},
                                 {0.62f, 0.04f, 0.04f}, {0.95f, 0.9f, 0.15f},  {0.98f, 0.86f, 0.08f},
                                 {0.9f, 0.9f, 0.9f}};
  for (int i = 0; i < 13; ++i) {
    const unsigned material = scene.AddMaterial(names[i], colours[i], textures[static_cast<std::size_t>(i)]);
    scene.AddNode(names[i], "MTB", origin, std::pair{&parts[i], material});
  }
  return scene.Build();
}

std::unique_ptr<aiScene> SampleModels::RockingChair() {
  SceneBuilder scene("RockingChair");
  const unsigned wood = scene.AddMaterial("Wood", {0.55f, 0.35f, 0.18f});
  const unsigned cushion = scene.AddMaterial("Cushion", {0.7f, 0.14f, 0.16f});

  MeshBuilder seat, back, legs, rockers, armrests;
  seat.AddBox(Placement({0, 0.45f, 0}), {0.26f, 0.03f, 0.25f});
  for (float x : {-0.24f, 0.24f}) {
    // Leaning back by 8 degrees puts the top of a post, 0.36 from its centre, near y = 1.16 and z
    // = -0.32, where the top rail is placed below.
    back.AddBox(Placement({x, 0.8f, -0.27f}, 0, -8), {0.025f, 0.36f, 0.025f});
    for (float z : {-0.22f, 0.22f}) legs.AddTube({x, 0.06f, z}, {x, 0.43f, z}, 0.022f);
    armrests.AddBox(Placement({x, 0.68f, -0.02f}), {0.03f, 0.018f, 0.26f});
    // Each rocker is an arc of short boards on a circle around a centre above the floor.
    constexpr float radius = 1.2f;
    for (int i = 0; i < 9; ++i) {
      // Gives -20 to 20 degrees. The middle board is centred at y = 0.02 with a half thickness of
      // 0.02, so it rests on y = 0. A step of 5 degrees is about 0.105 along the arc and a board
      // is 0.12 long, so neighbours overlap. Turning by -angle lays each board along the arc.
      const float angle = (static_cast<float>(i) - 4.0f) * 5.0f;
      const float radians = angle * pi / 180;
      rockers.AddBox(Placement({x, radius - radius * std::cos(radians) + 0.02f, radius * std::sin(radians)}, 0, -angle),
                     {0.02f, 0.02f, 0.06f});
    }
  }
  for (int i = 0; i < 5; ++i) {
    back.AddBox(Placement({-0.16f + 0.08f * static_cast<float>(i), 0.78f, -0.27f}, 0, -8), {0.018f, 0.28f, 0.01f});
  }
  back.AddBox(Placement({0, 1.14f, -0.32f}, 0, -8), {0.27f, 0.03f, 0.03f});

  scene.AddNode("Chair", "RockingChair", origin);
  scene.AddNode("Seat", "Chair", origin, std::pair{&seat, cushion});
  scene.AddNode("Back", "Chair", origin, std::pair{&back, wood});
  scene.AddNode("Legs", "Chair", origin, std::pair{&legs, wood});
  scene.AddNode("Rockers", "Chair", origin, std::pair{&rockers, wood});
  scene.AddNode("Armrests", "Chair", origin, std::pair{&armrests, wood});
  const aiVector3D across(1, 0, 0);
  scene.AddClip("Rocking", 2.0,
                {{.node = "Chair",
                  .rotations = {{0, across, 0}, {0.5, across, 8}, {1.0, across, 0}, {1.5, across, -8}, {2.0, across, 0}}}});
  return scene.Build();
}

std::unique_ptr<aiScene> SampleModels::Paddler() {
  SceneBuilder scene("WomanWithPaddle");
  const unsigned hull = scene.AddMaterial("Hull", {0.95f, 0.75f, 0.1f});
  const unsigned shirt = scene.AddMaterial("Shirt", {0.1f, 0.55f, 0.55f});
  const unsigned skin = scene.AddMaterial("Skin", {0.92f, 0.72f, 0.6f});
  const unsigned paddleWood = scene.AddMaterial("Paddle", {0.6f, 0.42f, 0.25f});

  // The skeleton in the pose the meshes are bound in: the hips on the seat, the spine at the
  // chest, the neck under the head, and the grip between the hands, where the paddle turns.
  scene.AddNode("Hips", "WomanWithPaddle", {0, 0.2f, 0});
  // Positions are relative to the parent, so PaddleGrip stands at y = 0.2 + 0.2 + 0.12 = 0.52. The
  // grip constant below repeats that point in scene space and has to change with it.
  scene.AddNode("Spine", "Hips", {0, 0.2f, 0});
  scene.AddNode("Neck", "Spine", {0, 0.25f, 0});
  scene.AddNode("PaddleGrip", "Spine", {0, 0.12f, 0.3f});

  const aiVector3D grip(0, 0.52f, 0.3f);
  const auto shoulder = [](float side) { return aiVector3D(side * 0.17f, 0.56f, 0); };
  const auto elbow = [](float side) { return aiVector3D(side * 0.221f, 0.42f, 0.2f); };
  const auto hand = [](float side) { return aiVector3D(side * 0.272f, 0.52f, 0.3f); };
  MeshBuilder kayak, torso, head, arms, paddle;
  kayak.AddEllipsoid({0, 0.1f, 0}, {0.3f, 0.12f, 1.3f}, 32);
  torso.AddEllipsoid({0, 0.4f, 0}, {0.16f, 0.24f, 0.11f});
  head.AddEllipsoid({0, 0.76f, 0}, {0.09f, 0.11f, 0.1f});
  for (float side : {-1.0f, 1.0f}) {
    arms.AddTube(shoulder(side), elbow(side), 0.035f).AddTube(elbow(side), hand(side), 0.03f);
  }
  paddle.AddTube(grip - aiVector3D(0.8f, 0, 0), grip + aiVector3D(0.8f, 0, 0), 0.02f);
  for (float x : {-0.85f, 0.85f}) paddle.AddBox(Placement(grip + aiVector3D(x, 0, 0), 0, 20), {0.12f, 0.008f, 0.07f});

  const auto only = [](const std::string& bone) {
    return [bone](const aiVector3D&) { return VertexWeights{{bone, 1.0f}}; };
  };
  // Eased from one bone to the next as t runs from 0 to 1, so that the skin bends smoothly.
  const auto blend = [](const std::string& from, const std::string& to, float t) {
    // Outside 0 to 1 the clamp leaves the full weight on one bone. For a torso vertex at y = 0.33,
    // t is 0.25 and eased is 0.0625 * 2.5, so Spine gets about 0.16 and Hips 0.84.
    const float s = std::clamp(t, 0.0f, 1.0f);
    const float eased = s * s * (3 - 2 * s);
    return VertexWeights{{from, 1 - eased}, {to, eased}};
  };
  scene.AddNode("Kayak", "WomanWithPaddle", origin, std::pair{&kayak, hull});
  scene.AddSkinnedNode("Body", "WomanWithPaddle", torso, shirt,
                       [&](const aiVector3D& v) { return blend("Hips", "Spine", (v.y - 0.28f) / 0.2f); });
  scene.AddSkinnedNode("Head", "WomanWithPaddle", head, skin, only("Neck"));
  // The arms run from the chest to the paddle: the hands stay on the grip whichever way it turns.
  scene.AddSkinnedNode("Arms", "WomanWithPaddle", arms, skin, [&](const aiVector3D& v) {
    // The sign of x picks the arm. The product of the two vectors is a dot product, so t is how
    // far the vertex lies along the straight line from shoulder to hand. The elbow point is at
    // about 0.69, which gives PaddleGrip a weight of about 0.78.
    const float side = v.x < 0 ? -1.0f : 1.0f;
    const aiVector3D reach = hand(side) - shoulder(side);
    return blend("Spine", "PaddleGrip", ((v - shoulder(side)) * reach) / reach.SquareLength());
  });
  scene.AddSkinnedNode("Paddle", "WomanWithPaddle", paddle, paddleWood, only("PaddleGrip"));

  const aiVector3D up(0, 1, 0), forward(0, 0, 1);
  scene.AddClip("Paddling", 2.0,
                {{.node = "PaddleGrip", .rotations = {{0, forward, 30}, {1.0, forward, -30}, {2.0, forward, 30}}},
                 {.node = "Spine", .rotations = {{0, up, 15}, {1.0, up, -15}, {2.0, up, 15}}}});
  // Position keys replace a node's own offset and do not add to it, so the Hips keys start from
  // the rest height of 0.2.
  scene.AddClip("Idle", 3.0,
                {{.node = "Hips", .positions = {{0, {0, 0.2f, 0}}, {1.5, {0, 0.22f, 0}}, {3.0, {0, 0.2f, 0}}}},
                 {.node = "Neck", .rotations = {{0, up, 0}, {1.0, up, 20}, {2.0, up, -20}, {3.0, up, 0}}}});
  return scene.Build();
}

}  // namespace samples
