#include <gtest/gtest.h>

#include "engine/java/JavaException.h"
#include "glasses/ZorvaPlugin.h"
#include "tests/java/TestJvm.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

// This suite's VM has the host activity holder but no service library on its class path.
TEST(MissingLibraryTest, AMissingLibraryClassReachesTheCallerAsAJavaExceptionNamingIt) {
  engine::testing::TestJvm::Start({MV_ENGINE_JAVA_JAR, MV_GLASSES_PLAYER_JAR});
  try {
    ZorvaPlugin plugin;
    FAIL() << "the facade was built";
  } catch (const engine::JavaException& e) {
    EXPECT_EQ(e.ClassName(), "java.lang.ClassNotFoundException");
    EXPECT_EQ(e.Message(), "com.kelvodar.devices.android.zorvalibrary.ZorvaLibrary");
  }
}

}  // namespace
}  // namespace com::kelvodar::devices::android::zorvalibrary
