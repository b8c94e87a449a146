#pragma once
// The workshop's fixed places and depths. Santa walks on one line in front
// of the belt; gifts appear at the belt's start and ride right to its end;
// the sack stands right of the belt's end. A smaller depth is drawn in front.

namespace nevoria::workshop {

inline constexpr const char* kScene = "rTallerSanta";
inline constexpr int kStoryLevel = 1;

/// Santa's walking line.
inline constexpr double kWalkLineY = 340;
/// Where gifts appear (the chute at the belt's start).
inline constexpr double kGiftX = 240, kGiftY = 298;
/// The sack.
inline constexpr double kSackX = 846, kSackY = 366;

// Depths: the scene's objects at 0, Santa in front of the belt, the HUD in
// front of both; then the dimming screen, the stand-in Santa of a hint, the
// panels and their buttons.
inline constexpr double kSantaDepth = -1;
inline constexpr double kHudDepth = -2;
inline constexpr double kDimDepth = -5;
inline constexpr double kStandInDepth = -6;
inline constexpr double kPanelDepth = -8;
inline constexpr double kPanelButtonDepth = -9;

}  // namespace nevoria::workshop
