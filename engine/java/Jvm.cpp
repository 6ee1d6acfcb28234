#include "engine/java/Jvm.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/java/JavaException.h"
#include "engine/java/JavaMembers.h"
#include "engine/java/JavaProxy.h"
#include "engine/java/JavaString.h"
#include "engine/java/LocalRef.h"

namespace engine {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;  // what every Android release offers

struct VmState {
  std::mutex mutex;  // Create and Adopt
  std::atomic<JavaVM*> vm{nullptr};
  // A VM was created, adopted, or tried and failed: there is no second attempt, as a VM that
  // failed to start leaves the process's VM settings half made.
  bool tried = false;
  std::mutex waitMutex;  // starting and waiting
  bool starting = false;
  std::vector<std::function<void()>> waiting;  // called when the start in the background ends
  std::thread starter;
  ~VmState();
};

// Set when the process exits while the VM still warms in the background: the warm-up stops at its
// next step rather than hold the exit. Trivially destructible, so it outlives the statics.
std::atomic<bool> warmingStopped{false};

VmState::~VmState() {
  warmingStopped = true;
  if (starter.joinable()) starter.join();
}

jboolean JNICALL WarmingStopped(JNIEnv*, jclass) { return warmingStopped ? JNI_TRUE : JNI_FALSE; }

VmState& Vm() {
  static VmState state;
  return state;
}

// Detaches a thread that the bridge attached when that thread ends.
struct Attachment {
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm) vm->DetachCurrentThread();
  }
};

std::string ErrorText(jint code) {
  switch (code) {
    case JNI_EVERSION:
      return "the JNI version is not supported";
    case JNI_ENOMEM:
      return "not enough memory";
    case JNI_EEXIST:
      return "a Java VM already exists in this process";
    case JNI_EINVAL:
      return "an option is invalid";
    default:
      return "an option is unrecognized or the VM failed to initialise";
  }
}

}  // namespace

void Jvm::Create(const JvmOptions& options) {
  auto& state = Vm();
  std::lock_guard lock(state.mutex);
  if (state.tried) throw std::logic_error("The Java VM was started before; a process starts it once");
  std::vector<std::string> texts;
  std::string classPath = "-Djava.class.path=";
  for (std::size_t i = 0; i < options.classPath.size(); ++i) classPath += (i ? ":" : "") + options.classPath[i];
  texts.push_back(classPath);
  // The VM must leave the process's signals to us and write nothing under /tmp.
  texts.emplace_back("-Xrs");
  texts.emplace_back("-XX:-UsePerfData");
  texts.insert(texts.end(), options.options.begin(), options.options.end());
  std::vector<JavaVMOption> vmOptions;
  for (auto& text : texts) vmOptions.push_back(JavaVMOption{text.data(), nullptr});
  JavaVMInitArgs args{kJniVersion, static_cast<jint>(vmOptions.size()), vmOptions.data(), JNI_FALSE};
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  const jint result = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
  state.tried = true;
  if (result != JNI_OK) {
    throw std::runtime_error("The Java VM could not start: " + ErrorText(result) + " (JNI error " +
                             std::to_string(result) + ")");
  }
  Ready(vm, env);
}

void Jvm::CreateInBackground(JvmOptions options, std::function<void(const std::exception&)> onFailure) {
  auto& state = Vm();
  {
    std::lock_guard lock(state.waitMutex);
    if (state.starting || state.starter.joinable())
      throw std::logic_error("The Java VM was started before; a process starts it once");
    state.starting = true;
  }
  state.starter = std::thread([options = std::move(options), onFailure = std::move(onFailure)] {
    try {
      Create(options);
      try {
        WarmUp(Env(), options.warmClasses);
      } catch (const std::exception& failure) {
        // A VM that could not be warmed works all the same, only its first calls cost more.
        Debug::LogWarning(std::string("The Java VM could not be warmed: ") + failure.what());
      }
    } catch (const std::exception& failure) {
      onFailure(failure);
    }
    auto& state = Vm();
    std::vector<std::function<void()>> waiting;
    {
      std::lock_guard lock(state.waitMutex);
      state.starting = false;
      waiting.swap(state.waiting);
    }
    for (auto& then : waiting) then();
    // The thread that created the VM is attached to it; it must not end attached.
    if (JavaVM* vm = state.vm.load()) vm->DetachCurrentThread();
  });
}

bool Jvm::WhenStarted(std::function<void()> then) {
  auto& state = Vm();
  std::lock_guard lock(state.waitMutex);
  if (!state.starting) return false;
  state.waiting.push_back(std::move(then));
  return true;
}

void Jvm::WarmUp(JNIEnv* env, const std::vector<std::string>& classNames) {
  const auto& known = JavaMembers::Known();
  LocalRef<jobjectArray> names(env,
                               env->NewObjectArray(static_cast<jsize>(classNames.size()), known.stringClass, nullptr));
  JavaException::ThrowIfPending(env);
  for (std::size_t i = 0; i < classNames.size(); ++i) {
    auto name = JavaString::FromUtf8(env, classNames[i]);
    env->SetObjectArrayElement(names.Get(), static_cast<jsize>(i), name.Get());
    JavaException::ThrowIfPending(env);
  }
  LocalRef<jclass> handler(env, env->FindClass("com/modelviewer/engine/java/NativeProxyHandler"));
  JavaException::ThrowIfPending(env);
  const JNINativeMethod stopped{const_cast<char*>("warmingStopped"), const_cast<char*>("()Z"),
                                reinterpret_cast<void*>(&WarmingStopped)};
  env->RegisterNatives(handler.Get(), &stopped, 1);
  JavaException::ThrowIfPending(env);
  env->CallStaticVoidMethod(handler.Get(),
                            JavaMembers::MethodId(env, handler.Get(), "warmUp", "([Ljava/lang/String;)V", true),
                            names.Get());
  JavaException::ThrowIfPending(env);
}

void Jvm::Adopt(JavaVM* vm) {
  auto& state = Vm();
  std::lock_guard lock(state.mutex);
  if (state.tried) throw std::logic_error("The bridge has a Java VM already");
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK)
    throw std::logic_error("Jvm::Adopt must run on a thread attached to the VM");
  state.tried = true;
  Ready(vm, env);
}

void Jvm::Ready(JavaVM* vm, JNIEnv* env) {
  LocalRef<jclass> handler(env, env->FindClass("com/modelviewer/engine/java/NativeProxyHandler"));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    throw std::runtime_error(
        "The Java VM started, but the bridge's class com.modelviewer.engine.java.NativeProxyHandler is not on "
        "its class path");
  }
  Vm().vm = vm;
  try {
    JavaMembers::Init(env, handler.Get());
    JavaProxy::Init(env, handler.Get());
  } catch (...) {
    Vm().vm = nullptr;
    throw;
  }
}

bool Jvm::IsRunning() { return Vm().vm.load() != nullptr; }

JNIEnv* Jvm::Env() {
  JavaVM* vm = Vm().vm.load();
  if (!vm) throw std::logic_error("The Java VM is not running: call Jvm::Create or Jvm::Adopt first");
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_OK) return env;
  thread_local Attachment attachment;
  if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
    throw std::runtime_error("This thread could not be attached to the Java VM");
  attachment.vm = vm;
  return env;
}

}  // namespace engine
