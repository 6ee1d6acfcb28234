#pragma once
// The kinds of value that cross the bridge: what an argument is and what a call returns. The
// letter of each is used to build the keys of the method cache.

namespace engine {

enum class JavaType : char {
  Void = 'V',
  Int = 'I',
  Boolean = 'Z',
  Float = 'F',
  Double = 'D',
  String = 'T',
  Object = 'L',
  Null = 'N',  // an argument only: a null object of any class
};

}  // namespace engine
