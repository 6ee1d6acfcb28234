#pragma once
// How an awaited web request fails when it ends in a connection, protocol or data-processing
// error: the request's error text, then a line break and the response text when there is one.

#include <stdexcept>

namespace engine {

class WebRequestException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
