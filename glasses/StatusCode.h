#pragma once
// Reads a code the service library hands over as an object: a getter returns the code object,
// whose getCode is the number, taken as the enumeration value without any test.

#include <cstdint>
#include <string_view>

#include "engine/java/JavaLocalObject.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class StatusCode {
 public:
  // The code of a code object.
  template <class E>
  static E Of(const engine::JavaReference& codeObject) {
    return static_cast<E>(codeObject.Call<std::int32_t>("getCode"));
  }
  // The code of the object that getter returns.
  template <class E>
  static E Read(const engine::JavaReference& owner, std::string_view getter) {
    return Of<E>(owner.Call<engine::JavaLocalObject>(getter));
  }
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
