#pragma once
// A player of the workshop who only taps, as a person would: while Santa is
// empty-handed and standing, tap the gift that has ridden furthest along the
// belt (once it has ridden past `tapFrom`); while he carries one and is not
// already on his way right, tap the sack. It reads what the screen shows
// (where things are, what Santa holds) and never changes the game.

#include <string>

#include "levels/workshop/obj_regalos.hpp"
#include "levels/workshop/obj_santa.hpp"
#include "tests/levels/level_game.hpp"

namespace nevoria::test {

struct WorkshopPlay {
  std::vector<std::string> taps;  // "FRAME CLASS INDEX" (the frame of the press), for the record
  long long okFrame = -1;         // the frame of the OK tap (the clock's creation)
  long long endFrame = -1;        // the frame the end panel came up
};

/// Taps OK, then plays until an end panel shows (or `maxFrames` pass).
inline WorkshopPlay playWorkshop(LevelGame& level, double tapFrom = 330, int maxFrames = 700) {
  WorkshopPlay play;
  play.okFrame = level.frame() + 1;  // a tap acts in the frame of its press
  level.tap("objEntendidoInicio");
  rt::Engine& e = level.g.engine();
  for (int n = 0; n < maxFrames; ++n) {
    if (level.count("objReiniciar") > 0) {
      play.endFrame = level.frame();
      return play;
    }
    const objSanta* santa = e.first<objSanta>();
    if (santa == nullptr) {  // a message is up: a person reads it and taps OK
      level.tap("objEntendidoDentroJuego");
      continue;
    }
    std::string cls;
    int index = -1;
    if (santa->carrying()) {
      if (santa->speed() == 0 || santa->direction() != 0) {
        cls = "objSaco";
        index = 0;
      }
    } else if (santa->speed() == 0) {
      // The riding gift furthest along, of either kind.
      double best = tapFrom;
      for (const char* kind : {"objregalos", "objRegalo2"}) {
        int i = 0;
        for (rt::Instance* gift : e.all(*e.classes().find(kind))) {
          if (gift->hspeed() > 0 && gift->x() >= best) {
            best = gift->x();
            cls = kind;
            index = i;
          }
          ++i;
        }
      }
    }
    if (index >= 0) {
      play.taps.push_back(std::to_string(level.frame() + 1) + " " + cls + " " + std::to_string(index));
      level.tap(cls, index);
    } else {
      level.frames(1);
    }
  }
  return play;
}

}  // namespace nevoria::test
