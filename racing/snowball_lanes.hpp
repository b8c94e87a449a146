#pragma once
// Where snowballs come from and how they fly, by scene. The race scenes and
// the post office throw them from far down the track (x 3000) at 30 px per
// frame, at 0.7 of their size; every other scene throws them from the
// screen's right edge (x 900) at 40, at the size their creator gives.

#include <array>
#include <string_view>

namespace nevoria::race {

struct SnowballLanes {
  struct Point {
    double x;
    double y;
  };
  /// Where timers 0, 1 and 2 of the spawner throw their snowball.
  std::array<Point, 3> spawn;
  /// Leftward speed, pixels per frame.
  double speed;
  /// The snowball's scale; 0 leaves the creator's.
  double scale;
};

[[nodiscard]] const SnowballLanes& snowballLanes(std::string_view scene);

}  // namespace nevoria::race
