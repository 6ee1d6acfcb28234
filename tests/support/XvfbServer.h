#pragma once
// A private X server for the suites that open windows: Xvfb with Mesa's software OpenGL, on a free
// display number that it picks itself, started for the test process and stopped with it. DISPLAY
// points at it meanwhile, so that the windows and the processes a test starts find it; nothing of
// the machine's own display is used. Register it once a suite with
//   const auto* xvfb = ::testing::AddGlobalTestEnvironment(new engine::testing::XvfbServer);

#include <gtest/gtest.h>

#include <sys/types.h>

#include <optional>
#include <string>

namespace engine::testing {

class XvfbServer : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

 private:
  pid_t pid_ = -1;
  std::optional<std::string> previousDisplay_;
};

}  // namespace engine::testing
