#pragma once
// The one Java VM of a test process, started on first use with the jars of the suite, and the
// VM's own count of JNI global references. MV_JNI_CHECK=1 in the environment starts it with
// -Xcheck:jni, so that the VM reports every misuse and local-reference overflow on stderr.

#include <string>
#include <vector>

namespace engine::testing {

class TestJvm {
 public:
  static void Start(const std::vector<std::string>& classPath);
  // "JNI global refs" of the VM's thread dump; needs the test jar on the class path.
  static int GlobalReferenceCount();
};

}  // namespace engine::testing
