#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/java/JavaObject.h"
#include "engine/java/Jvm.h"

namespace engine {
namespace {

// A process starts its VM once, so this suite has a process of its own.
TEST(JvmStartTest, AVmThatCannotStartIsAClearErrorAndTheProcessGoesOnWithoutJava) {
  EXPECT_FALSE(Jvm::IsRunning());
  EXPECT_THROW(Jvm::Env(), std::logic_error);
  EXPECT_THROW(JavaObject("java.lang.Object"), std::logic_error);

  try {
    Jvm::Create({{MV_ENGINE_JAVA_JAR}, {"-Xno-such-option"}, {}});
    FAIL() << "the VM started";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "The Java VM could not start: an option is unrecognized or the VM failed to initialise (JNI error -1)");
  }
  EXPECT_FALSE(Jvm::IsRunning());
  EXPECT_THROW(JavaObject("java.lang.Object"), std::logic_error);
  EXPECT_THROW(Jvm::Create({{MV_ENGINE_JAVA_JAR}, {}, {}}), std::logic_error) << "no second attempt";
}

}  // namespace
}  // namespace engine
