/*
 * Looks the class up once, so later static calls reuse it.
 */
#include "engine/java/JavaClass.h"

namespace engine {

JavaClass::JavaClass(std::string_view name)
    : name_(name), class_(JavaObject::FromReference(JavaMembers::FindClass(Jvm::Env(), name).Get())) {}

}  // namespace engine
