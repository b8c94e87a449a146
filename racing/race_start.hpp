#pragma once
// The start of a race: the racers on their marks, then the joystick, the
// background stopper, the speed controller, the snowball spawner, the gift
// spawner and the gift counter, in that order. The story race starts when
// its OK button is tapped, a cup race as soon as it opens; the two put the
// racers a little apart.

#include "runtime/engine.hpp"

namespace nevoria::race {

struct Mark {
  double x;
  double y;
};

struct StartingGrid {
  Mark sleighElf;
  Mark reindeerElf;
  Mark santa;
};

inline constexpr StartingGrid kStoryGrid{{72, 200}, {160, 241}, {127, 303}};
inline constexpr StartingGrid kCupGrid{{72, 208}, {160, 250}, {127, 315}};
inline constexpr double kElfScale = 0.42;
inline constexpr double kSantaScale = 0.5;

/// Makes the racers and the race's play objects.
void startRace(rt::Engine& e, const StartingGrid& grid);

}  // namespace nevoria::race
