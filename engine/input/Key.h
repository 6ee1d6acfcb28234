#pragma once
// The keys of the keyboard device; each value is the key's bit in the keyboard's state record.

namespace engine {

enum class Key { LeftArrow = 0, RightArrow = 1, DownArrow = 2 };

}  // namespace engine
