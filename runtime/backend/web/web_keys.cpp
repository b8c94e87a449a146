/*
 * Finds a browser key name by an exact, case-sensitive scan of a small table. Several names may
 * share one game code, as Enter and NumpadEnter do, so a code does not tell which key was pressed.
 */
#include "runtime/backend/web/web_keys.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "runtime/types.hpp"

namespace rt {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 10> kKeys{{
    {"Tab", keys::kTab},  // moves the menus' focus ring
    {"Enter", keys::kEnter},
    {"NumpadEnter", keys::kEnter},
    {"Space", keys::kSpace},
    {"ArrowLeft", keys::kLeft},
    {"ArrowUp", keys::kUp},
    {"ArrowRight", keys::kRight},
    {"ArrowDown", keys::kDown},
    {"Numpad0", keys::kNumpad0},
    {"Numpad1", keys::kNumpad1},
}};

}  // namespace

int gameKeyOfBrowserCode(const std::string& code) {
  for (const auto& [name, game] : kKeys) {
    if (name == code) return game;
  }
  return 0;
}

}  // namespace rt
