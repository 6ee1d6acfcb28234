#pragma once
// Thrown when an argument of a call is not acceptable.

#include <stdexcept>

namespace engine {

class ArgumentException : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

}  // namespace engine
