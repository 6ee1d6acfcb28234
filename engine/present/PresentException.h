#pragma once
// Why the desktop presentation could not start: no display, no OpenGL 3.3 context, no font with
// Japanese glyphs. The message is one line for the user.

#include <stdexcept>

namespace engine {

class PresentException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
