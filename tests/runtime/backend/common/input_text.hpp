#pragma once
// A frame's input as text, for the tests of what reaches the game:
// "press0@450,253 move1@... release0@... key13 keyup13".

#include <string>

#include "runtime/input.hpp"
#include "runtime/number_text.hpp"

namespace rt::test_util {

inline std::string inputText(const InputFrame& f) {
  static const char* kKinds[] = {"press", "move", "release"};
  std::string out;
  for (const TouchEvent& t : f.touches) {
    out += std::string(out.empty() ? "" : " ") + kKinds[static_cast<int>(t.kind)] + std::to_string(t.touch) +
           '@' + formatNumber(t.x) + ',' + formatNumber(t.y);
  }
  for (const KeyEvent& k : f.keys)
    out += std::string(out.empty() ? "" : " ") + (k.down ? "key" : "keyup") + std::to_string(k.code);
  return out;
}

}  // namespace rt::test_util
