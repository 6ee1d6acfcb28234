#pragma once
// The base of a C++ object that implements a Java interface. Java sees a java.lang.reflect.Proxy
// whose handler (our NativeProxyHandler) hands each interface call, by the method's name, to the
// C++ method of that name: Java objects arrive as JavaObject, or as JavaLocalObject for a method
// that only reads them during the call (null where Java passed null), Java ints as std::int32_t. An exception leaving the C++ method is thrown on into Java.
//
// A proxy must be owned by a std::shared_ptr: the Java object that stands for it keeps it alive,
// so the Java side may go on calling it after every C++ owner has let go.

#include <jni.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/java/JavaLocalObject.h"
#include "engine/java/JavaObject.h"
#include "engine/java/LocalRef.h"

namespace engine {

class JavaProxy : public std::enable_shared_from_this<JavaProxy> {
 public:
  // One interface method: its Java name and the call of the C++ method that answers it.
  struct Method {
    std::string_view name;
    void (*invoke)(JavaProxy& proxy, JNIEnv* env, jobjectArray args);

    template <auto M>
    static constexpr Method Of(std::string_view name) {
      return Method{name, &Invoke<M>};
    }
    // Calls the proxy's method of this index in its table.
    static void Call(JavaProxy& proxy, JNIEnv* env, jint method, jobjectArray args);
  };

  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;

  const std::string& InterfaceName() const { return javaInterface_; }
  // The Java object that stands for this proxy; made on first use, and made anew only after
  // Java has dropped the last one.
  JavaObject JavaInstance();
  LocalRef<> NewLocalInstance(JNIEnv* env);

 protected:
  // methods must outlive the proxy (a static table of the derived class).
  JavaProxy(std::string_view javaInterface, std::span<const Method> methods);
  ~JavaProxy();

 private:
  friend class Jvm;

  template <auto M>
  struct Traits;
  template <class C, class... P, void (C::*M)(P...)>
  struct Traits<M> {
    using Class = C;
    using Parameters = std::tuple<std::decay_t<P>...>;
  };

  template <class T>
  static T Argument(JNIEnv* env, jobjectArray args, std::size_t index) {
    if constexpr (std::is_same_v<T, JavaObject>)
      return ObjectArgument(env, args, index);
    else if constexpr (std::is_same_v<T, JavaLocalObject>)
      return LocalObjectArgument(env, args, index);
    else if constexpr (std::is_same_v<T, std::int32_t>)
      return IntArgument(env, args, index);
    else
      static_assert(!sizeof(T), "a proxy method takes JavaObject, JavaLocalObject and std::int32_t parameters");
  }

  template <auto M>
  static void Invoke(JavaProxy& proxy, JNIEnv* env, jobjectArray args) {
    using T = Traits<M>;
    constexpr std::size_t count = std::tuple_size_v<typename T::Parameters>;
    CheckArgumentCount(env, args, count);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (static_cast<typename T::Class&>(proxy).*
       M)(Argument<std::tuple_element_t<I, typename T::Parameters>>(env, args, I)...);
    }
    (std::make_index_sequence<count>{});
  }

  static JavaObject ObjectArgument(JNIEnv* env, jobjectArray args, std::size_t index);
  static JavaLocalObject LocalObjectArgument(JNIEnv* env, jobjectArray args, std::size_t index);
  static std::int32_t IntArgument(JNIEnv* env, jobjectArray args, std::size_t index);
  static void CheckArgumentCount(JNIEnv* env, jobjectArray args, std::size_t count);
  // Registers the handler's native methods; called once when the bridge starts.
  static void Init(JNIEnv* env, jclass handlerClass);

  std::string javaInterface_;
  std::span<const Method> methods_;
  std::mutex mutex_;
  jweak instance_ = nullptr;
};

}  // namespace engine
