#pragma once
// How a waiting operation ends when it is cancelled.

#include <stdexcept>
#include <string>

namespace engine {

class OperationCanceledException : public std::runtime_error {
 public:
  explicit OperationCanceledException(const std::string& message = "The operation was canceled.")
      : std::runtime_error(message) {}
};

}  // namespace engine
