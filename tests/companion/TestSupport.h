/*
 * Gives the companion suites a tolerant vector compare and a way to turn raised event lists into
 * text. Suites pass a callback that appends to a journal, then compare that journal with the
 * expected names.
 */
#pragma once
// Helpers shared by the companion suites.

#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <utility>

#include "companion/touch/GlassesTouchSensorEventTrigger.h"
#include "engine/math/Vector.h"

namespace companion::testing {

// Measures the distance between the two points, not each component, and prints the actual vector
// when it fails.
inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
  EXPECT_NEAR(glm::length(actual - expected), 0, 1e-5) << actual.x << ", " << actual.y << ", " << actual.z;
}

// Binds every event list of the trigger to note, called with the list's short name.
inline void NoteEveryList(GlassesTouchSensorEventTrigger& trigger,
                          const std::function<void(const std::string&)>& note) {
  // These names are the exact strings the suites expect, so renaming one here breaks their
  // journals.
  const std::pair<engine::EventList<>*, const char*> lists[] = {{&trigger.singleTapEvents, "singleTap"},
                                                                {&trigger.doubleTapEvents, "doubleTap"},
                                                                {&trigger.tripleTapEvents, "tripleTap"},
                                                                {&trigger.LongPressInitial, "longPressInitial"},
                                                                {&trigger.LongPressRepeat, "longPressRepeat"},
                                                                {&trigger.moveEvents, "move"},
                                                                {&trigger.previousEvents, "previous"},
                                                                {&trigger.nextEvents, "next"},
                                                                {&trigger.upEvents, "up"},
                                                                {&trigger.downEvents, "down"}};
  // The listener holds its own copies of note and name, since it outlives this call. Whatever note
  // itself refers to must live as long as the trigger can raise a list.
  for (const auto& [list, name] : lists) list->AddListener([note, name = std::string(name)] { note(name); });
}

}  // namespace companion::testing
