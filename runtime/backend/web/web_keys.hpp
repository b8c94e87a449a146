#pragma once
// The keyboard keys the game reads, by the browser's key names
// (KeyboardEvent.code), as the game's key codes.

#include <string>

namespace rt {

/// The game's key code of a browser key, or 0 for a key the game does not
/// read. Enter (either), space, the arrows, and keypad 0 and 1.
int gameKeyOfBrowserCode(const std::string& code);

}  // namespace rt
