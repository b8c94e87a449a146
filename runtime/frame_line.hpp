#pragma once
// One frame's input as a line of a recorded play (`frame` and its events),
// and back: what the recorder writes, the script runner reads and a taped
// Xtreme run holds.

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/input.hpp"

namespace rt {

/// The `frame` command that replays one input frame exactly: "frame" and
/// then each touch event (`press|move|release N X Y`) and each key event
/// (`key-down|key-up CODE`) in the order the frame holds them.
std::string frameCommand(const InputFrame& input);
/// Reads the words after "frame" back into an input frame; false (with
/// `error` set) when they do not read.
bool parseFrameEvents(const std::vector<std::string>& words, std::size_t first, InputFrame& out,
                      std::string& error);

}  // namespace rt
