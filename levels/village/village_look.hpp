#pragma once
// The village's fixed numbers: its scene, its story level, and the depths
// of what it draws. A smaller depth is drawn in front. The figures (Santa,
// the walking elves, the elf's sleigh) take minus their y, so a lower one
// stands in front; the scenery stays behind them all, which looks right
// because a figure is never let into an obstacle's box.

namespace nevoria::village {

inline constexpr const char* kScene = "rVilla";
inline constexpr int kStoryLevel = 5;

// The scene's own things.
inline constexpr double kObstacleDepth = 10;
inline constexpr double kArrowDepth = 5;

// The instructions: the dimming screen, the starter's instructions image in
// front of it, and the OK button in front of that.
inline constexpr double kIntroDimDepth = -1;
inline constexpr double kInstructionsDepth = -1.5;
inline constexpr double kOkDepth = -2;

// The end panels.
inline constexpr double kWinDimDepth = -9;
inline constexpr double kLoseDimDepth = -1;
inline constexpr double kPanelDepth = -10;

// The leave button stands in front of everything in the world.
inline constexpr double kLeaveDepth = -1000;

}  // namespace nevoria::village
