/*
 * Lets Java call C++ objects through a handler that carries a number instead of a pointer.
 * NewLocalInstance enters the proxy in a process-wide table, which shares its ownership, and
 * builds the Java handler and proxy around that number. A call from Java enters Dispatch, which
 * finds the proxy by the number and runs the entry of its method table at the given index; Release
 * drops the table's share. Init has to run first, as it fills the class and method IDs used here
 * and registers both native entry points.
 */
#include "engine/java/JavaProxy.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/java/JavaException.h"
#include "engine/java/JavaMembers.h"
#include "engine/java/JavaString.h"

namespace engine {
namespace {

struct HandlerClass {
  jclass type = nullptr;
  jmethodID constructor = nullptr;
  jmethodID newProxy = nullptr;
  jclass runtimeException = nullptr;
  jmethodID runtimeExceptionConstructor = nullptr;
};

// Read without a lock, so Init must have filled it before the first proxy is made.
HandlerClass& Handler() {
  static HandlerClass handler;
  return handler;
}

// The proxies that Java objects stand for, by the handle their Java handler carries; an entry
// goes when Java collects that handler. Never destroyed: Java threads may still call a proxy
// while the process exits, and what Java holds at exit stays owned here rather than lost.
class LiveProxies {
 public:
  jlong Add(std::shared_ptr<JavaProxy> proxy) {
    std::lock_guard lock(mutex_);
    // Handles count up from 1 and are not reused, so a late call with an old one finds nothing
    // rather than another proxy.
    const jlong handle = next_++;
    proxies_.emplace(handle, std::move(proxy));
    return handle;
  }
  std::shared_ptr<JavaProxy> Find(jlong handle) {
    std::lock_guard lock(mutex_);
    const auto found = proxies_.find(handle);
    if (found == proxies_.end()) throw std::logic_error("Java called a proxy that was released");
    return found->second;
  }
  // Hands the proxy back, so that it is destroyed outside the lock: its destructor calls Java.
  std::shared_ptr<JavaProxy> Remove(jlong handle) {
    std::lock_guard lock(mutex_);
    auto node = proxies_.extract(handle);
    // An unknown handle gives null, so releasing twice does no harm to other entries.
    return node ? std::move(node.mapped()) : nullptr;
  }

 private:
  std::mutex mutex_;
  jlong next_ = 1;
  std::unordered_map<jlong, std::shared_ptr<JavaProxy>> proxies_;
};

LiveProxies& Live() {
  static LiveProxies& live = *new LiveProxies;
  return live;
}

// Hands a C++ failure on to Java: a Java exception as itself, anything else as a
// RuntimeException that carries its text.
void ThrowIntoJava(JNIEnv* env, std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const JavaException& e) {
    // Without a Java throwable, or if Throw fails, control falls through to the RuntimeException
    // below.
    if (e.Throwable() && env->Throw(e.Throwable()) == JNI_OK) return;
  } catch (...) {
  }
  try {
    const auto& h = Handler();
    auto message = JavaString::FromUtf8(env, Debug::ExceptionText(failure));
    LocalRef<jthrowable> exception(
        env, static_cast<jthrowable>(env->NewObject(h.runtimeException, h.runtimeExceptionConstructor, message.Get())));
    if (exception && !env->ExceptionCheck()) env->Throw(exception.Get());
  } catch (...) {
    // A failure while building the Java exception is itself pending in Java by now.
  }
}

void JNICALL Dispatch(JNIEnv* env, jclass, jlong handle, jint method, jobjectArray args) {
  try {
    // The shared_ptr from Find lives until the end of this statement, so the proxy outlasts the
    // call even if its entry is removed meanwhile.
    JavaProxy::Method::Call(*Live().Find(handle), env, method, args);
  } catch (...) {
    ThrowIntoJava(env, std::current_exception());
  }
}

void JNICALL Release(JNIEnv* env, jclass, jlong handle) {
  try {
    Live().Remove(handle);
  } catch (...) {
    ThrowIntoJava(env, std::current_exception());
  }
}

}  // namespace

JavaProxy::JavaProxy(std::string_view javaInterface, std::span<const Method> methods)
    : javaInterface_(javaInterface), methods_(methods) {}

JavaProxy::~JavaProxy() {
  // A weak reference takes up a slot of its own, which stays in use after its object is collected
  // until it is deleted.
  if (instance_) Jvm::Env()->DeleteWeakGlobalRef(instance_);
}

JavaObject JavaProxy::JavaInstance() {
  auto local = NewLocalInstance(Jvm::Env());
  return JavaObject::FromReference(local.Get());
}

LocalRef<> JavaProxy::NewLocalInstance(JNIEnv* env) {
  // Held until the new instance is stored, so two threads asking at once get the same Java object.
  std::lock_guard lock(mutex_);
  if (instance_) {
    // Java may collect the object at any moment; NewLocalRef gives either null or a strong
    // reference that keeps it alive for the caller.
    LocalRef<> live(env, env->NewLocalRef(instance_));
    if (live) return live;
    env->DeleteWeakGlobalRef(instance_);
    instance_ = nullptr;
  }
  const auto& h = Handler();
  const auto& known = JavaMembers::Known();
  LocalRef<jobjectArray> names(env,
                               env->NewObjectArray(static_cast<jsize>(methods_.size()), known.stringClass, nullptr));
  JavaException::ThrowIfPending(env);
  // The names go over in table order, because Call uses the index Java sends back on the same
  // table.
  for (std::size_t i = 0; i < methods_.size(); ++i) {
    auto name = JavaString::FromUtf8(env, methods_[i].name);
    env->SetObjectArrayElement(names.Get(), static_cast<jsize>(i), name.Get());
    JavaException::ThrowIfPending(env);
  }
  auto interfaceName = JavaString::FromUtf8(env, javaInterface_);
  // shared_from_this throws if no shared_ptr owns the proxy. Each new instance gets its own
  // handle, so a late release of the collected one leaves this entry alone.
  const jlong handle = Live().Add(shared_from_this());
  LocalRef<> handler(env, env->NewObject(h.type, h.constructor, handle, interfaceName.Get(), names.Get()));
  // Has to come before ThrowIfPending, which would leave with the entry still in the table.
  if (!handler) Live().Remove(handle);  // no handler was made to release it
  JavaException::ThrowIfPending(env);
  LocalRef<> proxy(env, env->CallStaticObjectMethod(h.type, h.newProxy, handler.Get()));
  JavaException::ThrowIfPending(env);
  // A strong reference would close a cycle: the handler keeps the proxy through the table, and the
  // proxy would keep the handler.
  instance_ = env->NewWeakGlobalRef(proxy.Get());
  return proxy;
}

void JavaProxy::Method::Call(JavaProxy& proxy, JNIEnv* env, jint method, jobjectArray args) {
  // With three methods, indexes 0 to 2 pass, while -1 and 3 throw.
  if (method < 0 || static_cast<std::size_t>(method) >= proxy.methods_.size())
    throw std::out_of_range("No such proxy method");
  proxy.methods_[static_cast<std::size_t>(method)].invoke(proxy, env, args);
}

JavaObject JavaProxy::ObjectArgument(JNIEnv* env, jobjectArray args, std::size_t index) {
  const auto element = LocalObjectArgument(env, args, index);
  // The new global reference lets the C++ method keep the object after the call returns.
  return JavaObject::FromReference(env, element.Get());
}

JavaLocalObject JavaProxy::LocalObjectArgument(JNIEnv* env, jobjectArray args, std::size_t index) {
  JavaLocalObject element(env, env->GetObjectArrayElement(args, static_cast<jsize>(index)));
  JavaException::ThrowIfPending(env);
  return element;
}

std::int32_t JavaProxy::IntArgument(JNIEnv* env, jobjectArray args, std::size_t index) {
  LocalRef<> element(env, env->GetObjectArrayElement(args, static_cast<jsize>(index)));
  JavaException::ThrowIfPending(env);
  // Ints arrive boxed, so the element can be null; that throws rather than passing for 0.
  if (!element) throw NullReferenceException();
  const jint value = env->CallIntMethod(element.Get(), JavaMembers::Known().integerIntValue);
  JavaException::ThrowIfPending(env);
  return value;
}

// Invoke runs this before it converts anything, so no argument is read past the array's end.
void JavaProxy::CheckArgumentCount(JNIEnv* env, jobjectArray args, std::size_t count) {
  if (static_cast<std::size_t>(env->GetArrayLength(args)) != count)
    throw std::invalid_argument("A proxy method was called with the wrong number of arguments");
}

void JavaProxy::Init(JNIEnv* env, jclass handlerClass) {
  auto& h = Handler();
  // The parameter may be a local reference that ends with the call; the global one also keeps the
  // class loaded, and with it the method IDs below valid.
  h.type = static_cast<jclass>(env->NewGlobalRef(handlerClass));
  h.constructor = JavaMembers::MethodId(env, handlerClass, "<init>", "(JLjava/lang/String;[Ljava/lang/String;)V");
  h.newProxy = JavaMembers::MethodId(env, handlerClass, "newProxy",
                                     "(Lcom/modelviewer/engine/java/NativeProxyHandler;)Ljava/lang/Object;", true);
  LocalRef<jclass> runtimeException(env, env->FindClass("java/lang/RuntimeException"));
  JavaException::ThrowIfPending(env);
  h.runtimeException = static_cast<jclass>(env->NewGlobalRef(runtimeException.Get()));
  h.runtimeExceptionConstructor = JavaMembers::MethodId(env, runtimeException.Get(), "<init>", "(Ljava/lang/String;)V");
  const JNINativeMethod natives[] = {
      {const_cast<char*>("dispatch"), const_cast<char*>("(JI[Ljava/lang/Object;)V"),
       reinterpret_cast<void*>(&Dispatch)},
      {const_cast<char*>("release"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&Release)},
  };
  // The names and signatures must match native methods declared by the handler class, or this
  // leaves a Java exception pending; the count must match the array.
  env->RegisterNatives(handlerClass, natives, 2);
  JavaException::ThrowIfPending(env);
}

}  // namespace engine
