#pragma once
// The bones that move one vertex of a skinned mesh: up to four, each with its weight.

#include <array>

namespace engine {

struct BoneWeight {
  std::array<int, 4> boneIndex{};  // into the mesh's bind poses and the renderer's bones
  std::array<float, 4> weight{};   // summing to 1; an unused slot weighs 0
};

}  // namespace engine
