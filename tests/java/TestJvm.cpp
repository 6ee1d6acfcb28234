/*
 * Starts the VM with the suite's jars and reads its global reference count through a Java helper
 * class.
 */
#include "tests/java/TestJvm.h"

#include <cstdlib>
#include <mutex>

#include "engine/java/JavaClass.h"
#include "engine/java/Jvm.h"

namespace engine::testing {

void TestJvm::Start(const std::vector<std::string>& classPath) {
  static std::once_flag once;
  // Once a start has succeeded, later calls ignore their class path, so the first caller's jars
  // stay.
  std::call_once(once, [&] {
    JvmOptions options{classPath, {"-Xmx256m"}, {}};
    if (const char* check = std::getenv("MV_JNI_CHECK"); check && std::string(check) == "1") {
      options.options.emplace_back("-Xcheck:jni");
    }
    Jvm::Create(options);
  });
}

int TestJvm::GlobalReferenceCount() {
  return JavaClass("com.modelviewer.tests.JvmReferences").CallStatic<std::int32_t>("globalReferenceCount");
}

}  // namespace engine::testing
