#pragma once
// A player of cookie night who only taps: OK, the first light marker when
// it shows, the second one, then milk and cookie in turn until the level
// ends. Returns the frame the eating phase began (-1 if it never did).

#include "tests/levels/level_game.hpp"

namespace nevoria::test {

inline long long playCookieNightToTheTable(LevelGame& level) {
  level.tap("obEntendido4");
  level.g.run("until objIndicadorLuz 60");
  level.tap("objIndicadorLuz");
  level.g.run("until-gone objIndicadorLuz 60\nuntil objIndicadorLuz 60");
  level.tap("objIndicadorLuz");
  level.g.run("until objBotonLeche1 120");
  return level.count("objBotonLeche1") == 1 ? level.frame() : -1;
}

/// From the table: milk, cookie, milk... until an end panel shows.
inline void eatUntilTheEnd(LevelGame& level, int maxTaps = 60) {
  for (int n = 0; n < maxTaps && level.count("objReiniciar") == 0; ++n) {
    level.tap(n % 2 == 0 ? "objBotonLeche1" : "objBotonGalletas1");
  }
}

}  // namespace nevoria::test
