#include "engine/java/JavaMembers.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/java/JavaException.h"
#include "engine/java/JavaString.h"

namespace engine {
namespace {

constexpr jint kStaticModifier = 0x0008;  // java.lang.reflect.Modifier.STATIC
constexpr jint kFinalModifier = 0x0010;   // java.lang.reflect.Modifier.FINAL

// How a member is reached once found; what the cache keeps per member and argument kinds.
struct Member {
  jmethodID method = nullptr;
  jfieldID field = nullptr;
  JavaType type = JavaType::Void;  // the member's own result (or field) type
  // Per argument, the class an object argument must be an instance of; null where the kind
  // alone decided.
  std::vector<jclass> checks;
};

// The public methods (or constructors) of a class as reflection gave them, with what every
// lookup asks of each: asked once per class, not once per member looked up.
struct Reflected {
  jobjectArray all = nullptr;  // global
  std::vector<std::string> names;
  std::vector<bool> isStatic;
};

struct ClassEntry {
  jclass type = nullptr;  // global
  // A final class has no subclass, so that an instance test of an object is a test of its class.
  bool isFinal = false;
  std::shared_mutex mutex;
  std::map<std::string, std::vector<Member>, std::less<>> members;
  std::once_flag methodsFound, constructorsFound;
  Reflected methods, constructors;
};

struct State {
  KnownJava known;
  std::shared_mutex mutex;
  // Classes by their identity hash; entries of one hash are told apart with IsSameObject.
  std::unordered_multimap<jint, std::unique_ptr<ClassEntry>> classes;
};

// Never destroyed: Java threads calling into the bridge (the service library's callbacks, the
// finalizer) may still run while the process exits and its statics go.
State& Shared() {
  static State& state = *new State;
  return state;
}

void Check(JNIEnv* env) { JavaException::ThrowIfPending(env); }

jclass GlobalClass(JNIEnv* env, jclass local) { return static_cast<jclass>(env->NewGlobalRef(local)); }

jclass FindSystemClass(JNIEnv* env, const char* name) {
  LocalRef<jclass> type(env, env->FindClass(name));
  Check(env);
  return GlobalClass(env, type.Get());
}

jclass PrimitiveClass(JNIEnv* env, const char* box) {
  LocalRef<jclass> boxClass(env, env->FindClass(box));
  Check(env);
  jfieldID typeField = env->GetStaticFieldID(boxClass.Get(), "TYPE", "Ljava/lang/Class;");
  Check(env);
  LocalRef<jclass> primitive(env, static_cast<jclass>(env->GetStaticObjectField(boxClass.Get(), typeField)));
  Check(env);
  return GlobalClass(env, primitive.Get());
}

// The kind of a parameter, result or field type: one of ours, or Void for a kind the bridge
// does not pass (long, short, byte, char); `isPrimitive` tells those apart from void itself.
JavaType KindOf(JNIEnv* env, jclass type, bool& isPrimitive) {
  const auto& k = Shared().known;
  isPrimitive = true;
  if (env->IsSameObject(type, k.intClass)) return JavaType::Int;
  if (env->IsSameObject(type, k.booleanClass)) return JavaType::Boolean;
  if (env->IsSameObject(type, k.floatClass)) return JavaType::Float;
  if (env->IsSameObject(type, k.doubleClass)) return JavaType::Double;
  if (env->IsSameObject(type, k.voidClass)) return JavaType::Void;
  const bool primitive = env->CallBooleanMethod(type, k.classIsPrimitive);
  Check(env);
  isPrimitive = primitive;
  if (primitive) return JavaType::Null;  // a primitive we do not pass: matches nothing
  return env->IsSameObject(type, k.stringClass) ? JavaType::String : JavaType::Object;
}

bool IsAssignableFrom(JNIEnv* env, jclass to, jclass from) {
  const bool assignable = env->CallBooleanMethod(to, Shared().known.classIsAssignableFrom, from);
  Check(env);
  return assignable;
}

// Whether an argument of this kind can go to a parameter of this type; an object argument is
// checked again at each call against `check`.
bool Accepts(JNIEnv* env, jclass parameter, JavaType argument, jclass& check) {
  bool primitive = false;
  const JavaType kind = KindOf(env, parameter, primitive);
  check = nullptr;
  switch (argument) {
    case JavaType::Int:
    case JavaType::Boolean:
    case JavaType::Float:
    case JavaType::Double:
      return primitive && kind == argument;
    case JavaType::String:
      return !primitive && IsAssignableFrom(env, parameter, Shared().known.stringClass);
    case JavaType::Null:
      return !primitive;
    case JavaType::Object:
      if (primitive) return false;
      check = GlobalClass(env, parameter);
      return true;
    case JavaType::Void:
      return false;
  }
  return false;
}

bool Returns(JavaType requested, JavaType actual, bool actualPrimitive) {
  switch (requested) {
    case JavaType::Void:
      return true;
    case JavaType::String:
      return actual == JavaType::String;
    case JavaType::Object:
      return !actualPrimitive;
    default:
      return actualPrimitive && actual == requested;
  }
}

const char* KindName(JavaType type) {
  switch (type) {
    case JavaType::Void:
      return "void";
    case JavaType::Int:
      return "int";
    case JavaType::Boolean:
      return "boolean";
    case JavaType::Float:
      return "float";
    case JavaType::Double:
      return "double";
    case JavaType::String:
      return "String";
    case JavaType::Object:
      return "Object";
    case JavaType::Null:
      return "null";
  }
  return "?";
}

[[noreturn]] void ThrowNoSuchMember(JNIEnv* env, jclass type, char what, std::string_view name,
                                    std::span<JavaArgument> args, JavaType result) {
  std::string text = JavaMembers::ClassName(env, type);
  if (what == 'F') {
    text += "." + std::string(name) + " of type " + KindName(args.empty() ? result : args[0].Type());
    throw JavaException("java.lang.NoSuchFieldException", text);
  }
  text += what == 'C' ? ".<init>(" : "." + std::string(name) + "(";
  for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + std::string(KindName(args[i].Type()));
  text += ")";
  if (what != 'C') text += " returning " + std::string(KindName(result));
  throw JavaException("java.lang.NoSuchMethodException", text);
}

// Frees the class references of a candidate's checks, for a candidate that is not kept.
void DeleteChecks(JNIEnv* env, const Member& member) {
  for (jclass check : member.checks) {
    if (check) env->DeleteGlobalRef(check);
  }
}

ClassEntry& Lookup(JNIEnv* env, jclass type);

// The entry of a class. Each thread remembers the classes it used last, which spares the identity
// hash, a call into Java, and the shared lock on nearly every call.
ClassEntry& EntryOf(JNIEnv* env, jclass type) {
  thread_local std::array<ClassEntry*, 8> recent{};
  thread_local std::size_t next = 0;
  for (ClassEntry* entry : recent) {
    if (entry && (entry->type == type || env->IsSameObject(entry->type, type))) return *entry;
  }
  ClassEntry& entry = Lookup(env, type);
  recent[next] = &entry;
  next = (next + 1) % recent.size();
  return entry;
}

ClassEntry& Lookup(JNIEnv* env, jclass type) {
  auto& state = Shared();
  const jint hash = env->CallStaticIntMethod(state.known.systemClass, state.known.identityHashCode, type);
  Check(env);
  {
    std::shared_lock lock(state.mutex);
    auto [first, last] = state.classes.equal_range(hash);
    for (auto it = first; it != last; ++it) {
      if (env->IsSameObject(it->second->type, type)) return *it->second;
    }
  }
  std::unique_lock lock(state.mutex);
  auto [first, last] = state.classes.equal_range(hash);
  for (auto it = first; it != last; ++it) {
    if (env->IsSameObject(it->second->type, type)) return *it->second;
  }
  const jint modifiers = env->CallIntMethod(type, state.known.classGetModifiers);
  Check(env);
  auto entry = std::make_unique<ClassEntry>();
  entry->type = GlobalClass(env, type);
  entry->isFinal = (modifiers & kFinalModifier) != 0;
  return *state.classes.emplace(hash, std::move(entry))->second;
}

// The class's public methods, or its constructors, with their names and static-ness.
const Reflected& ReflectedOf(JNIEnv* env, ClassEntry& entry, bool constructors) {
  const auto& k = Shared().known;
  Reflected& reflected = constructors ? entry.constructors : entry.methods;
  std::call_once(constructors ? entry.constructorsFound : entry.methodsFound, [&] {
    LocalRef<jobjectArray> all(env, static_cast<jobjectArray>(env->CallObjectMethod(
                                        entry.type, constructors ? k.classGetConstructors : k.classGetMethods)));
    Check(env);
    Reflected found;
    const jsize count = env->GetArrayLength(all.Get());
    for (jsize i = 0; i < count && !constructors; ++i) {
      LocalRef<> method(env, env->GetObjectArrayElement(all.Get(), i));
      Check(env);
      LocalRef<jstring> methodName(env, static_cast<jstring>(env->CallObjectMethod(method.Get(), k.methodGetName)));
      Check(env);
      found.names.push_back(JavaString::ToUtf8(env, methodName.Get()));
      const jint modifiers = env->CallIntMethod(method.Get(), k.methodGetModifiers);
      Check(env);
      found.isStatic.push_back((modifiers & kStaticModifier) != 0);
    }
    found.all = static_cast<jobjectArray>(env->NewGlobalRef(all.Get()));
    reflected = std::move(found);
  });
  return reflected;
}

// The candidates of one member: methods (or constructors) whose name, static-ness, parameter
// kinds and result fit, found through reflection.
std::vector<Member> Resolve(JNIEnv* env, ClassEntry& entry, char what, std::string_view name,
                            std::span<JavaArgument> args, JavaType result) {
  const auto& k = Shared().known;
  const jclass type = entry.type;
  std::vector<Member> found;
  if (what == 'F') {
    auto fieldName = JavaString::FromUtf8(env, name);
    LocalRef<> field(env, env->CallObjectMethod(type, k.classGetField, fieldName.Get()));
    Check(env);
    const jint modifiers = env->CallIntMethod(field.Get(), k.fieldGetModifiers);
    Check(env);
    LocalRef<jclass> fieldType(env, static_cast<jclass>(env->CallObjectMethod(field.Get(), k.fieldGetType)));
    Check(env);
    bool primitive = false;
    Member member{nullptr, env->FromReflectedField(field.Get()), KindOf(env, fieldType.Get(), primitive), {}};
    Check(env);
    const bool fits = (modifiers & kStaticModifier) != 0 &&
                      (args.empty() ? Returns(result, member.type, primitive)
                                    : Accepts(env, fieldType.Get(), args[0].Type(), member.checks.emplace_back()));
    if (fits) found.push_back(std::move(member));
    return found;
  }
  const Reflected& reflected = ReflectedOf(env, entry, what == 'C');
  const jsize count = env->GetArrayLength(reflected.all);
  Member member;  // the candidate being tried; the references of its checks are freed unless it is kept
  try {
    for (jsize i = 0; i < count; ++i) {
      member = Member{};
      if (what != 'C') {
        const auto index = static_cast<std::size_t>(i);
        if (reflected.names[index] != name || reflected.isStatic[index] != (what == 'S')) continue;
      }
      LocalRef<> method(env, env->GetObjectArrayElement(reflected.all, i));
      Check(env);
      if (what != 'C') {
        LocalRef<jclass> returnType(env,
                                    static_cast<jclass>(env->CallObjectMethod(method.Get(), k.methodGetReturnType)));
        Check(env);
        bool primitive = false;
        member.type = KindOf(env, returnType.Get(), primitive);
        if (!Returns(result, member.type, primitive)) continue;
      }
      LocalRef<jobjectArray> parameters(
          env, static_cast<jobjectArray>(env->CallObjectMethod(
                   method.Get(), what == 'C' ? k.constructorGetParameterTypes : k.methodGetParameterTypes)));
      Check(env);
      if (env->GetArrayLength(parameters.Get()) != static_cast<jsize>(args.size())) continue;
      bool fits = true;
      for (std::size_t p = 0; fits && p < args.size(); ++p) {
        LocalRef<jclass> parameter(
            env, static_cast<jclass>(env->GetObjectArrayElement(parameters.Get(), static_cast<jsize>(p))));
        Check(env);
        fits = Accepts(env, parameter.Get(), args[p].Type(), member.checks.emplace_back());
      }
      if (!fits) {
        DeleteChecks(env, member);  // a later parameter rejected the overload after an object one was checked
        continue;
      }
      member.method = env->FromReflectedMethod(method.Get());
      Check(env);
      found.push_back(std::move(member));
    }
  } catch (...) {
    DeleteChecks(env, member);
    for (const Member& kept : found) DeleteChecks(env, kept);
    throw;
  }
  return found;
}

// The key of a member in its class's cache: member kind, name, argument kinds, result kind.
void BuildKey(std::string& key, char what, std::string_view name, std::span<JavaArgument> args, JavaType result) {
  key.assign(1, what);
  key.append(name);
  key += '(';
  for (auto& arg : args) key += static_cast<char>(arg.Type());
  key += ')';
  key += static_cast<char>(result);
}

// The candidates of a member: from its class's cache, or resolved and cached there.
const std::vector<Member>& CandidatesOf(JNIEnv* env, ClassEntry& entry, const std::string& key, char what,
                                        std::string_view name, std::span<JavaArgument> args, JavaType result) {
  {
    std::shared_lock lock(entry.mutex);
    if (auto it = entry.members.find(key); it != entry.members.end()) return it->second;
  }
  auto resolved = Resolve(env, entry, what, name, args, result);
  std::unique_lock lock(entry.mutex);
  const auto [cached, inserted] = entry.members.try_emplace(key, std::move(resolved));
  // Another thread cached the same member meanwhile: this resolution is dropped.
  if (!inserted) {
    for (const Member& dropped : resolved) DeleteChecks(env, dropped);
  }
  return cached->second;
}

// What one thread found for the members it called last, by the hash of their keys, a slot a
// cache line with its key inside: a call that hits its slot costs one class comparison, with no
// lock, no key built and no map searched. The cached member lists are never removed, so a slot
// stays valid. A key too long for a slot is looked up in its class's cache on every call.
struct alignas(64) RecentMember {
  static constexpr std::size_t kKeyCapacity = 46;
  jclass type = nullptr;  // the class entry's global reference
  const std::vector<Member>* candidates = nullptr;
  bool isFinal = false;
  std::uint8_t keySize = 0;
  std::array<char, kKeyCapacity> key{};

  std::string_view Key() const { return {key.data(), keySize}; }
};
static_assert(sizeof(RecentMember) == 64);

// The slot of a call's key: a mix of the name's length, its first and last eight bytes and the
// kinds, the same work for any name; hashing every character cost more than the rest of the
// lookup. Keys that mix alike only share a slot, which SameKey tells apart.
std::size_t KeyHash(char what, std::string_view name, std::span<JavaArgument> args, JavaType result) {
  std::uint64_t head = 0;
  std::uint64_t tail = 0;
  if (name.size() >= sizeof head) {
    // Fixed-size copies, which compile to single loads.
    std::memcpy(&head, name.data(), sizeof head);
    std::memcpy(&tail, name.data() + name.size() - sizeof tail, sizeof tail);
  } else {
    for (char c : name) head = head << 8 | static_cast<std::uint8_t>(c);
  }
  std::uint64_t kinds = static_cast<std::uint8_t>(what);
  for (auto& arg : args) kinds = kinds * 31 + static_cast<std::uint8_t>(arg.Type());
  kinds = kinds * 31 + static_cast<std::uint8_t>(result);
  const std::uint64_t mixed = (head ^ std::rotl(tail, 23) ^ (kinds << 40) ^ name.size()) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(mixed >> 32);
}

// Whether the slot's key is this call's key, compared without building it.
bool SameKey(std::string_view key, char what, std::string_view name, std::span<JavaArgument> args,
             JavaType result) {
  if (key.size() != name.size() + args.size() + 4 || key[0] != what || key.compare(1, name.size(), name) != 0)
    return false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (key[name.size() + 2 + i] != static_cast<char>(args[i].Type())) return false;
  }
  return key.back() == static_cast<char>(result);
}

// The candidates of a member of the class type, or of instance's class where type is null.
const std::vector<Member>& CachedCandidates(JNIEnv* env, jclass type, jobject instance, char what,
                                            std::string_view name, std::span<JavaArgument> args, JavaType result) {
  thread_local std::array<RecentMember, 64> recent;
  RecentMember& slot = recent[KeyHash(what, name, args, result) % recent.size()];
  const bool sameKey = slot.candidates && SameKey(slot.Key(), what, name, args, result);
  // A final class has no subclass: an instance test tells it without asking for the instance's class.
  if (sameKey && !type && slot.isFinal && env->IsInstanceOf(instance, slot.type)) return *slot.candidates;
  LocalRef<jclass> ownClass;
  if (!type) {
    ownClass = LocalRef<jclass>(env, env->GetObjectClass(instance));
    type = ownClass.Get();
  }
  if (sameKey && (slot.type == type || env->IsSameObject(slot.type, type))) return *slot.candidates;
  ClassEntry& entry = EntryOf(env, type);
  std::string key;
  BuildKey(key, what, name, args, result);
  const auto& candidates = CandidatesOf(env, entry, key, what, name, args, result);
  if (key.size() <= RecentMember::kKeyCapacity) {
    slot.type = entry.type;
    slot.candidates = &candidates;
    slot.isFinal = entry.isFinal;
    slot.keySize = static_cast<std::uint8_t>(key.copy(slot.key.data(), key.size()));
  }
  return candidates;
}

// The member for this call on the class type, or on instance's class where type is null: the first
// candidate whose object parameters accept the objects given.
const Member& Find(JNIEnv* env, jclass type, jobject instance, char what, std::string_view name,
                   std::span<JavaArgument> args, jvalue* values, JavaType result) {
  for (const auto& member : CachedCandidates(env, type, instance, what, name, args, result)) {
    bool fits = true;
    for (std::size_t i = 0; fits && i < member.checks.size(); ++i) {
      if (member.checks[i]) fits = env->IsInstanceOf(values[i].l, member.checks[i]);
    }
    if (fits) return member;
  }
  LocalRef<jclass> ownClass;
  if (!type) ownClass = LocalRef<jclass>(env, env->GetObjectClass(instance));
  ThrowNoSuchMember(env, type ? type : ownClass.Get(), what, name, args, result);
}

// Converts every argument; values has one slot per argument.
void ToJava(JNIEnv* env, std::span<JavaArgument> args, jvalue* values) {
  for (std::size_t i = 0; i < args.size(); ++i) values[i] = args[i].ToJava(env);
}

constexpr std::size_t kMaxArguments = 16;

void CheckArity(std::span<JavaArgument> args) {
  if (args.size() > kMaxArguments) throw std::invalid_argument("A Java call takes at most 16 arguments");
}

// Calls the member found for target (the class itself for a static member) with these values.
jvalue Invoke(JNIEnv* env, jobject target, jclass type, bool isStatic, const Member& member, const jvalue* values,
              JavaType result) {
  jvalue out{};
  const jmethodID id = member.method;
  switch (member.type) {
    case JavaType::Int:
      out.i = isStatic ? env->CallStaticIntMethodA(type, id, values) : env->CallIntMethodA(target, id, values);
      break;
    case JavaType::Boolean:
      out.z = isStatic ? env->CallStaticBooleanMethodA(type, id, values) : env->CallBooleanMethodA(target, id, values);
      break;
    case JavaType::Float:
      out.f = isStatic ? env->CallStaticFloatMethodA(type, id, values) : env->CallFloatMethodA(target, id, values);
      break;
    case JavaType::Double:
      out.d = isStatic ? env->CallStaticDoubleMethodA(type, id, values) : env->CallDoubleMethodA(target, id, values);
      break;
    case JavaType::String:
    case JavaType::Object:
      out.l = isStatic ? env->CallStaticObjectMethodA(type, id, values) : env->CallObjectMethodA(target, id, values);
      break;
    default:
      isStatic ? env->CallStaticVoidMethodA(type, id, values) : env->CallVoidMethodA(target, id, values);
      break;
  }
  Check(env);
  if (result == JavaType::Void && out.l && (member.type == JavaType::String || member.type == JavaType::Object)) {
    env->DeleteLocalRef(out.l);
    out.l = nullptr;
  }
  return out;
}

}  // namespace

void JavaMembers::Init(JNIEnv* env, jclass loaderOwner) {
  auto& k = Shared().known;
  k.classClass = FindSystemClass(env, "java/lang/Class");
  k.stringClass = FindSystemClass(env, "java/lang/String");
  k.systemClass = FindSystemClass(env, "java/lang/System");
  k.intClass = PrimitiveClass(env, "java/lang/Integer");
  k.booleanClass = PrimitiveClass(env, "java/lang/Boolean");
  k.floatClass = PrimitiveClass(env, "java/lang/Float");
  k.doubleClass = PrimitiveClass(env, "java/lang/Double");
  k.voidClass = PrimitiveClass(env, "java/lang/Void");
  k.classForName =
      MethodId(env, k.classClass, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;", true);
  k.classGetName = MethodId(env, k.classClass, "getName", "()Ljava/lang/String;");
  k.classGetMethods = MethodId(env, k.classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
  k.classGetConstructors = MethodId(env, k.classClass, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
  k.classGetField = MethodId(env, k.classClass, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
  k.classIsAssignableFrom = MethodId(env, k.classClass, "isAssignableFrom", "(Ljava/lang/Class;)Z");
  k.classIsPrimitive = MethodId(env, k.classClass, "isPrimitive", "()Z");
  k.classGetModifiers = MethodId(env, k.classClass, "getModifiers", "()I");
  LocalRef<jclass> method(env, env->FindClass("java/lang/reflect/Method"));
  Check(env);
  k.methodGetName = MethodId(env, method.Get(), "getName", "()Ljava/lang/String;");
  k.methodGetModifiers = MethodId(env, method.Get(), "getModifiers", "()I");
  k.methodGetParameterTypes = MethodId(env, method.Get(), "getParameterTypes", "()[Ljava/lang/Class;");
  k.methodGetReturnType = MethodId(env, method.Get(), "getReturnType", "()Ljava/lang/Class;");
  LocalRef<jclass> constructor(env, env->FindClass("java/lang/reflect/Constructor"));
  Check(env);
  k.constructorGetParameterTypes = MethodId(env, constructor.Get(), "getParameterTypes", "()[Ljava/lang/Class;");
  LocalRef<jclass> field(env, env->FindClass("java/lang/reflect/Field"));
  Check(env);
  k.fieldGetType = MethodId(env, field.Get(), "getType", "()Ljava/lang/Class;");
  k.fieldGetModifiers = MethodId(env, field.Get(), "getModifiers", "()I");
  k.identityHashCode = MethodId(env, k.systemClass, "identityHashCode", "(Ljava/lang/Object;)I", true);
  LocalRef<jclass> throwable(env, env->FindClass("java/lang/Throwable"));
  Check(env);
  k.throwableGetMessage = MethodId(env, throwable.Get(), "getMessage", "()Ljava/lang/String;");
  LocalRef<jclass> integer(env, env->FindClass("java/lang/Integer"));
  Check(env);
  k.integerIntValue = MethodId(env, integer.Get(), "intValue", "()I");
  LocalRef<> loader(env, env->CallObjectMethod(
                             loaderOwner, MethodId(env, k.classClass, "getClassLoader", "()Ljava/lang/ClassLoader;")));
  Check(env);
  k.classLoader = env->NewGlobalRef(loader.Get());
}

const KnownJava& JavaMembers::Known() { return Shared().known; }

jmethodID JavaMembers::MethodId(JNIEnv* env, jclass type, const char* name, const char* signature, bool isStatic) {
  jmethodID id = isStatic ? env->GetStaticMethodID(type, name, signature) : env->GetMethodID(type, name, signature);
  Check(env);
  return id;
}

LocalRef<jclass> JavaMembers::FindClass(JNIEnv* env, std::string_view name) {
  const auto& k = Shared().known;
  auto javaName = JavaString::FromUtf8(env, name);
  LocalRef<jclass> type(env, static_cast<jclass>(env->CallStaticObjectMethod(k.classClass, k.classForName,
                                                                             javaName.Get(), JNI_TRUE, k.classLoader)));
  Check(env);
  return type;
}

jclass JavaMembers::ClassOf(JNIEnv* env, jobject object) {
  LocalRef<jclass> type(env, env->GetObjectClass(object));
  return EntryOf(env, type.Get()).type;
}

std::string JavaMembers::ClassName(JNIEnv* env, jclass type) {
  LocalRef<jstring> name(env, static_cast<jstring>(env->CallObjectMethod(type, Shared().known.classGetName)));
  Check(env);
  return JavaString::ToUtf8(env, name.Get());
}

jvalue JavaMembers::Call(JNIEnv* env, jobject target, jclass targetClass, std::string_view name,
                         std::span<JavaArgument> args, JavaType result) {
  CheckArity(args);
  jvalue values[kMaxArguments];
  ToJava(env, args, values);
  const Member& member = Find(env, targetClass, target, 'M', name, args, values, result);
  return Invoke(env, target, targetClass, false, member, values, result);
}

jvalue JavaMembers::CallStatic(JNIEnv* env, jclass type, std::string_view name, std::span<JavaArgument> args,
                               JavaType result) {
  CheckArity(args);
  jvalue values[kMaxArguments];
  ToJava(env, args, values);
  const Member& member = Find(env, type, nullptr, 'S', name, args, values, result);
  return Invoke(env, type, type, true, member, values, result);
}

LocalRef<> JavaMembers::New(JNIEnv* env, jclass type, std::span<JavaArgument> args) {
  CheckArity(args);
  jvalue values[kMaxArguments];
  ToJava(env, args, values);
  const Member& member = Find(env, type, nullptr, 'C', "", args, values, JavaType::Void);
  LocalRef<> object(env, env->NewObjectA(type, member.method, values));
  Check(env);
  return object;
}

jvalue JavaMembers::GetStatic(JNIEnv* env, jclass type, std::string_view name, JavaType result) {
  const Member& member = Find(env, type, nullptr, 'F', name, {}, nullptr, result);
  jvalue out{};
  switch (member.type) {
    case JavaType::Int:
      out.i = env->GetStaticIntField(type, member.field);
      break;
    case JavaType::Boolean:
      out.z = env->GetStaticBooleanField(type, member.field);
      break;
    case JavaType::Float:
      out.f = env->GetStaticFloatField(type, member.field);
      break;
    case JavaType::Double:
      out.d = env->GetStaticDoubleField(type, member.field);
      break;
    default:
      out.l = env->GetStaticObjectField(type, member.field);
      break;
  }
  Check(env);
  return out;
}

void JavaMembers::SetStatic(JNIEnv* env, jclass type, std::string_view name, JavaArgument& value) {
  jvalue values[1] = {value.ToJava(env)};
  const Member& member = Find(env, type, nullptr, 'F', name, std::span(&value, 1), values, JavaType::Void);
  switch (member.type) {
    case JavaType::Int:
      env->SetStaticIntField(type, member.field, values[0].i);
      break;
    case JavaType::Boolean:
      env->SetStaticBooleanField(type, member.field, values[0].z);
      break;
    case JavaType::Float:
      env->SetStaticFloatField(type, member.field, values[0].f);
      break;
    case JavaType::Double:
      env->SetStaticDoubleField(type, member.field, values[0].d);
      break;
    default:
      env->SetStaticObjectField(type, member.field, values[0].l);
      break;
  }
  Check(env);
}

}  // namespace engine
