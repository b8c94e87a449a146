#pragma once
// The desktop keys the game reads, as the game's key codes.

#include <cstdint>

namespace rt {

/// The game's key code of an SDL key code, or 0 for a key the game does not
/// read. Enter (either), space, the arrows, and keypad 0 and 1.
int gameKeyCode(std::int32_t sdlKey);

}  // namespace rt
