#pragma once
// Thrown when a file or folder operation fails; the message names the path and the system's reason.

#include <stdexcept>

namespace engine {

class IOException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
