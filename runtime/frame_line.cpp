/*
 * Writes one InputFrame as a single line of words and reads such words back into an InputFrame.
 * The writer puts touches first, then keys, then the pad; the reader takes the events in any mix,
 * telling them apart by their first word, and keeps order only within each kind. Both sides must
 * agree on the words and on how many values follow each.
 */
#include "runtime/frame_line.hpp"

#include <cmath>
#include <map>

#include "runtime/number_text.hpp"
#include "runtime/script_words.hpp"

namespace rt {

namespace {
constexpr const char* kFrameUsage =
    "frame: expected press|move|release N X Y, key-down|key-up CODE or pad X Y (each -1 to 1)";
}  // namespace

std::string frameCommand(const InputFrame& input) {
  static const std::map<TouchEvent::Kind, const char*> kTouchWords{{TouchEvent::Kind::Press, "press"},
                                                                   {TouchEvent::Kind::Move, "move"},
                                                                   {TouchEvent::Kind::Release, "release"}};
  std::string line = "frame";
  for (const TouchEvent& t : input.touches) {
    line += std::string(" ") + kTouchWords.at(t.kind) + ' ' + std::to_string(t.touch) + ' ' +
            formatNumber(t.x) + ' ' + formatNumber(t.y);
  }
  for (const KeyEvent& k : input.keys) line += (k.down ? " key-down " : " key-up ") + std::to_string(k.code);
  // A centred pad is left out, and the reader's default PadState restores it as 0, 0.
  if (input.pad != PadState{}) line += " pad " + formatNumber(input.pad.x) + ' ' + formatNumber(input.pad.y);
  return line;
}

bool parseFrameEvents(const std::vector<std::string>& w, std::size_t first, InputFrame& out,
                      std::string& error) {
  static const std::map<std::string, TouchEvent::Kind> kTouchKinds{{"press", TouchEvent::Kind::Press},
                                                                   {"move", TouchEvent::Kind::Move},
                                                                   {"release", TouchEvent::Kind::Release}};
  // Events gather in a local frame, so a line that fails halfway leaves `out` untouched.
  InputFrame frame;
  for (std::size_t i = first; i < w.size();) {
    if (auto kind = kTouchKinds.find(w[i]); kind != kTouchKinds.end()) {
      long long n = 0;
      double x = 0, y = 0;
      // The length test comes first because it guards the w[i + 1] to w[i + 3] reads: for "frame
      // press 0 10 20" with i = 1, the size must be at least 5.
      if (i + 3 >= w.size() || !toInt(w[i + 1], n, 0, kLargestScriptInt) || !toCoordinate(w[i + 2], x) ||
          !toCoordinate(w[i + 3], y)) {
        return error = kFrameUsage, false;
      }
      frame.touches.push_back(TouchEvent{static_cast<int>(n), kind->second, x, y});
      i += 4;
    } else if (w[i] == "key-down" || w[i] == "key-up") {
      long long code = 0;
      if (i + 1 >= w.size() || !toInt(w[i + 1], code, 0, kLargestScriptInt))
        return error = kFrameUsage, false;
      frame.keys.push_back(KeyEvent{static_cast<int>(code), w[i] == "key-down"});
      i += 2;
    } else if (w[i] == "pad") {
      double x = 0, y = 0;
      if (i + 2 >= w.size() || !toCoordinate(w[i + 1], x) || !toCoordinate(w[i + 2], y) || std::abs(x) > 1 ||
          std::abs(y) > 1) {
        return error = kFrameUsage, false;
      }
      // A second pad on the same line replaces the first, while touches and keys add up.
      frame.pad = PadState{x, y};
      i += 3;
    } else {
      // One unknown word rejects the whole line.
      return error = kFrameUsage, false;
    }
  }
  out = std::move(frame);
  return true;
}

}  // namespace rt
