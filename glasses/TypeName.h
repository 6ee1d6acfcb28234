#pragma once
// The full dotted name of a C++ type, the form Java and our messages use:
// com::kelvodar::devices::android::zorvalibrary::ServiceState reads
// "com.kelvodar.devices.android.zorvalibrary.ServiceState".

#include <string>
#include <typeinfo>

namespace com::kelvodar::devices::android::zorvalibrary {

class TypeName {
 public:
  static std::string Of(const std::type_info& type);
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
