#pragma once
// Finds classes, constructors, methods and static fields by name and by the kinds of the
// arguments, through Java reflection, and caches what it found per class. Every call it makes is
// checked for a pending Java exception. Used by JavaObject and JavaClass.

#include <jni.h>

#include <span>
#include <string_view>

#include "engine/java/JavaArgument.h"
#include "engine/java/JavaType.h"
#include "engine/java/LocalRef.h"

namespace engine {

// Classes and method IDs of the Java platform that the bridge itself uses, looked up once.
struct KnownJava {
  jclass classClass = nullptr;
  jclass stringClass = nullptr;
  jclass systemClass = nullptr;
  jclass intClass = nullptr;
  jclass booleanClass = nullptr;
  jclass floatClass = nullptr;
  jclass doubleClass = nullptr;
  jclass voidClass = nullptr;
  jobject classLoader = nullptr;
  jmethodID classForName = nullptr;
  jmethodID classGetName = nullptr;
  jmethodID classGetMethods = nullptr;
  jmethodID classGetConstructors = nullptr;
  jmethodID classGetField = nullptr;
  jmethodID classIsAssignableFrom = nullptr;
  jmethodID classIsPrimitive = nullptr;
  jmethodID classGetModifiers = nullptr;
  jmethodID methodGetName = nullptr;
  jmethodID methodGetModifiers = nullptr;
  jmethodID methodGetParameterTypes = nullptr;
  jmethodID methodGetReturnType = nullptr;
  jmethodID constructorGetParameterTypes = nullptr;
  jmethodID fieldGetType = nullptr;
  jmethodID fieldGetModifiers = nullptr;
  jmethodID identityHashCode = nullptr;
  jmethodID throwableGetMessage = nullptr;
  jmethodID integerIntValue = nullptr;
};

class JavaMembers {
 public:
  // Looks up the platform's classes and methods; classes are then found through the class
  // loader of loaderOwner, which on the phone is the app's.
  static void Init(JNIEnv* env, jclass loaderOwner);
  static const KnownJava& Known();
  // A method ID by its JNI signature; a missing method throws JavaException.
  static jmethodID MethodId(JNIEnv* env, jclass type, const char* name, const char* signature, bool isStatic = false);

  // The class of a dotted name; a missing one throws JavaException (ClassNotFoundException).
  static LocalRef<jclass> FindClass(JNIEnv* env, std::string_view name);
  // The class of an object as the bridge's own global reference, which lives as long as the
  // process: a caller may keep it without owning it.
  static jclass ClassOf(JNIEnv* env, jobject object);
  // The class's dotted name.
  static std::string ClassName(JNIEnv* env, jclass type);

  // Calls the public method `name` that takes arguments of these kinds and returns `result`
  // (Void accepts any result) on target, whose class the caller may already hold (null: it is
  // found as needed). An object result comes back as a new local reference. No such method
  // throws JavaException.
  static jvalue Call(JNIEnv* env, jobject target, jclass targetClass, std::string_view name,
                     std::span<JavaArgument> args, JavaType result);
  // The same for a static method of the class.
  static jvalue CallStatic(JNIEnv* env, jclass type, std::string_view name, std::span<JavaArgument> args,
                           JavaType result);
  static LocalRef<> New(JNIEnv* env, jclass type, std::span<JavaArgument> args);
  static jvalue GetStatic(JNIEnv* env, jclass type, std::string_view name, JavaType result);
  static void SetStatic(JNIEnv* env, jclass type, std::string_view name, JavaArgument& value);
};

}  // namespace engine
