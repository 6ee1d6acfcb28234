#pragma once
// A script of timed key presses that drives the keyboard without a person at it, for instance
// "down@0.1-0.2,left@0.5": KEY@T presses the key T seconds after start and releases it in the next
// frame; KEY@T1-T2 holds it from T1 to T2. The keys are left, right and down.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"

namespace engine {

class KeyScript {
 public:
  struct Press {
    Key key;
    double pressTime;
    std::optional<double> releaseTime;  // none: released in the frame after the press
  };

  // Throws ArgumentException with a message that names the faulty entry.
  static KeyScript Parse(std::string_view text);

  const std::vector<Press>& presses() const { return presses_; }

 private:
  std::vector<Press> presses_;  // in script order
};

}  // namespace engine
