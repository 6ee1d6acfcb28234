/*
 * Keeps the log sink registered from before the player loop is made until after it is destroyed,
 * so lines logged during either are captured too.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/Debug.h"

namespace engine::testing {

EngineTest::EngineTest() {
  Debug::AddSink(log);
  loop = std::make_unique<PlayerLoop>(clock);
}

EngineTest::~EngineTest() {
  loop.reset();
  Debug::RemoveSink(log);
}

void EngineTest::RunFrames(int count, double frameTime) {
  for (int i = 0; i < count; ++i) {
    clock.AdvanceTime(frameTime);
    loop->RunFrame();
  }
}

}  // namespace engine::testing
