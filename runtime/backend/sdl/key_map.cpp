/*
 * Translates keys by a linear search of a small constant table, in which two SDL keys may share
 * one game code.
 */
#include "runtime/backend/sdl/key_map.hpp"

#include <SDL_keycode.h>

#include <array>
#include <utility>

#include "runtime/types.hpp"

namespace rt {

namespace {

// The array's size is written out, so a new row needs it raised or the table does not compile.
constexpr std::array<std::pair<SDL_Keycode, int>, 10> kKeys{{
    {SDLK_TAB, keys::kTab},  // moves the menus' focus ring
    {SDLK_RETURN, keys::kEnter},
    {SDLK_KP_ENTER, keys::kEnter},
    {SDLK_SPACE, keys::kSpace},
    {SDLK_LEFT, keys::kLeft},
    {SDLK_UP, keys::kUp},
    {SDLK_RIGHT, keys::kRight},
    {SDLK_DOWN, keys::kDown},
    {SDLK_KP_0, keys::kNumpad0},
    {SDLK_KP_1, keys::kNumpad1},
}};

}  // namespace

int gameKeyCode(std::int32_t sdlKey) {
  for (const auto& [sdl, game] : kKeys) {
    if (sdl == sdlKey) return game;
  }
  return 0;
}

}  // namespace rt
