/*
 * Resolves channel paths to transforms once, in Bind, so that Sample can write poses without
 * searching by name. The index alone links a channel to its target, so the channels must keep
 * their order between the two calls. Within a track, Evaluate picks the keys around the time and
 * Blend mixes them.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Looks at direct children only; of several with the same name, the first wins.
Transform* FindChild(Transform& parent, std::string_view name) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    if (parent.GetChild(i).gameObject().name == name) return &parent.GetChild(i);
  }
  return nullptr;
}

Transform* FindPath(Transform& root, std::string_view path) {
  Transform* node = &root;
  while (node != nullptr && !path.empty()) {
    const auto slash = path.find('/');
    node = FindChild(*node, path.substr(0, slash));
    // "Body/Arm" finds Body and leaves "Arm", then finds Arm and leaves nothing, which ends the
    // loop. A missing name ends it with null.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node;
}

Vector3 Blend(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Quaternion Blend(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, t); }

// The value at time: held before the first key and after the last, blended in between.
template <class T>
T Evaluate(const std::vector<AnimationClip::Key<T>>& keys, float time) {
  // Finds the first key later than time, so the keys must be sorted. With keys at 1 and 3, time
  // 1.5 blends at 0.5 / 2 = 0.25.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const AnimationClip::Key<T>& key) { return t < key.time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const auto& previous = *(next - 1);
  const float span = next->time - previous.time;
  return Blend(previous.value, next->value, span > 0 ? (time - previous.time) / span : 0.0f);
}

}  // namespace

std::vector<Ref<Transform>> AnimationClip::Bind(Transform& root) const {
  std::vector<Ref<Transform>> targets;
  targets.reserve(channels.size());
  // A path that is not found still takes an entry, keeping the indices in step.
  for (const Channel& channel : channels) targets.emplace_back(FindPath(root, channel.path));
  return targets;
}

void AnimationClip::Sample(const std::vector<Ref<Transform>>& targets, float time) const {
  for (std::size_t i = 0; i < channels.size() && i < targets.size(); ++i) {
    Transform* target = targets[i].TryGet();
    if (target == nullptr) continue;
    const Channel& channel = channels[i];
    // Evaluate reads the first or last key, so an empty track must not reach it.
    if (!channel.positions.empty()) target->SetLocalPosition(Evaluate(channel.positions, time));
    if (!channel.rotations.empty()) target->SetLocalRotation(Evaluate(channel.rotations, time));
    if (!channel.scales.empty()) target->SetLocalScale(Evaluate(channel.scales, time));
  }
}

}  // namespace engine
