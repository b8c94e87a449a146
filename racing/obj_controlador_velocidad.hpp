#pragma once
// objControladorVelocidad: changes the elves' speeds. It runs two cycles
// alike, one for the sleigh elf (the fields without a 2) and one for the
// reindeer elf (with a 2):
//  1. when a draw is due, draw r from 0 to 4 and hold it r seconds in the
//     story race, 1.5 r seconds in a cup race; no speed changes that frame;
//  2. every later frame the hold counts down; on the first of them every
//     elf of that kind takes r's speed from the table; once the hold is 0
//     or less, a new draw is due on the next frame (so a draw of 0 sets
//     its speed and is replaced on the frame after).
// Weighted by time an elf averages 5.4 px per frame in the story race.

#include <array>

#include "core/game_object.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objControladorVelocidad : public GameObject {
  NV_CLASS(objControladorVelocidad, GameObject)
 public:
  static constexpr int kDraws = 5;
  using SpeedTable = std::array<double, kDraws>;
  static constexpr SpeedTable kSleighElfStory{2, 4, 8, 6, 4};
  static constexpr SpeedTable kReindeerElfStory{2, 4, 6, 6, 5};
  static constexpr SpeedTable kSleighElfCup{3, 5, 8, 7, 5};
  static constexpr SpeedTable kReindeerElfCup{3, 5, 7, 7, 5};
  /// Seconds held per unit of the draw.
  static constexpr double kStoryHold = 1;
  static constexpr double kCupHold = 1.5;

  void onStep() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void describe(rt::FieldSink& sink) const override;

  /// One elf kind's cycle.
  struct Cycle {
    bool cambiaVelocidad = true;  // a draw is due
    double tiempoCambio = 0;      // frames left of the draw
    int rand = 0;                 // the draw
    bool yacambio = true;         // the draw's speed is applied
  };
  Cycle sleighElf;    // cambiaVelocidad, tiempoCambio, rand, yacambio
  Cycle reindeerElf;  // the same with a 2

 private:
  /// Runs a cycle one frame; returns the draw whose speed is due now, or -1.
  int run(Cycle& c);
};

}  // namespace nevoria
