#pragma once
// Thrown when an operation cannot be carried out for the object's type or state, as when a result
// is asked to convert its data to a type it does not know.

#include <stdexcept>

namespace com::kelvodar::devices::android::zorvalibrary {

class InvalidOperationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
