#pragma once
// The village scene rVilla: its size, the view that follows Santa, its
// ground, and its layout (the music, the obstacles, the nine delivery
// arrows the starter may thin out, and the starter last).

namespace rt {
class Engine;
}

namespace nevoria::village {

inline constexpr double kWidth = 1800, kHeight = 1000;
/// The view keeps Santa this far inside its edges.
inline constexpr double kFollowBorderX = 300, kFollowBorderY = 170;
/// The street the elves and the elf's sleigh walk: no obstacle stands
/// between these lines over the stretch they cover.
inline constexpr double kStreetTop = 340, kStreetBottom = 560;
inline constexpr double kStreetLeft = 320, kStreetRight = 1350;

void declareScene(rt::Engine& engine);

}  // namespace nevoria::village
