#pragma once
// Thrown when code uses a reference whose object was never set or has been destroyed.

#include <stdexcept>

namespace engine {

class NullReferenceException : public std::runtime_error {
 public:
  NullReferenceException() : std::runtime_error("Object reference not set to an instance of an object") {}
  using std::runtime_error::runtime_error;
};

}  // namespace engine
