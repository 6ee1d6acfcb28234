#pragma once
// The fixture of every engine and application test: a fresh player loop on a manual clock and a
// log that captures every line.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/CaptureLogSink.h"
#include "engine/core/ManualClock.h"
#include "engine/core/PlayerLoop.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Runs frames of frameTime seconds each on the manual clock.
  void RunFrames(int count, double frameTime = 1.0 / 60.0);
  void AdvanceTime(double seconds) { clock.AdvanceTime(seconds); }

  ManualClock clock;
  std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
  std::unique_ptr<PlayerLoop> loop;
};

}  // namespace engine::testing
