#pragma once
// Why a model load ended without a model: the importer's own text, or the loader's.

#include <string>

namespace engine {

class LoadError {
 public:
  explicit LoadError(std::string message) : message_(std::move(message)) {}

  const std::string& message() const { return message_; }
  // The full text form: "LoadError: " and the message.
  std::string ToString() const { return "LoadError: " + message_; }

 private:
  std::string message_;
};

}  // namespace engine
