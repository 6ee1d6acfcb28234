#pragma once
// The Java VM the bridge talks to: created here on the desktop and in tests, or adopted from the
// app's process on the phone. Every thread that calls into Java is attached for as long as it runs.

#include <jni.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct JvmOptions {
  std::vector<std::string> classPath;
  // Further VM options, for instance "-Xcheck:jni".
  std::vector<std::string> options;
  // Classes (dotted names) that a VM started in the background loads while it warms, with the
  // proxy classes of the interfaces their public methods take.
  std::vector<std::string> warmClasses;
};

class Jvm {
 public:
  // Creates the process's VM and readies the bridge. A process starts its VM once: a second
  // Create, or Create after Adopt, is a logic error. A VM that cannot start throws
  // std::runtime_error and the process goes on without Java.
  static void Create(const JvmOptions& options);
  // Readies the bridge for a VM that is already running (the app's, from JNI_OnLoad). Call it on
  // a thread that sees the app's classes: the bridge finds every class through that loader.
  static void Adopt(JavaVM* vm);
  // Create on a thread of its own, which then warms the VM: a VM's first lambda, the loading of a
  // class and the making of each proxy class cost it milliseconds, better spent there than in a
  // frame. A VM that cannot start goes to onFailure, on that thread; one that cannot be warmed
  // only gives a warning.
  static void CreateInBackground(JvmOptions options, std::function<void(const std::exception&)> onFailure);
  // While a start in the background is under way, keeps `then` to be called on the starting thread
  // once that start has ended, however it ended, and returns true; otherwise returns false and
  // never calls it.
  static bool WhenStarted(std::function<void()> then);

  static bool IsRunning();
  // The calling thread's JNI environment; a thread of ours is attached on its first call and
  // detached when it ends. Throws std::logic_error when no VM is running.
  static JNIEnv* Env();

 private:
  static void Ready(JavaVM* vm, JNIEnv* env);
  static void WarmUp(JNIEnv* env, const std::vector<std::string>& classNames);
};

}  // namespace engine
