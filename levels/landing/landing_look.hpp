#pragma once
// The landing's fixed numbers: its scene, its story level, its music, and
// the depths of what it draws (a smaller depth is drawn in front). The view
// follows the sleigh along the runway, so the panels stand at places on the
// screen (offsets from the view's corner) and the buttons are drawn on the
// overlay.

namespace nevoria::landing {

inline constexpr const char* kScene = "rAterrizar";
inline constexpr int kStoryLevel = 10;

/// The level's music (objSonidolvl2, placed by the scene); the final win
/// stops it for the fanfare.
inline constexpr const char* kMusic = "sFondolvl2";
inline constexpr const char* kButtonSound = "soundElevar";

/// The pause button that shows the controls (objControl), on the overlay in
/// the top-left corner: the clock holds the top-right one.
inline constexpr double kControlsX = 45, kControlsY = 45;

inline constexpr double kDimDepth = -1;
/// The crash and time-up panels stand on the dimming screen...
inline constexpr double kPanelDepth = -2;
inline constexpr double kPanelButtonDepth = -3;
/// ...the sleigh flies in front of them all while it lands...
inline constexpr double kSleighDepth = -480;
inline constexpr double kButtonDepth = -500;
/// ...and the final win's panel, which has no dimming screen, stands in
/// front of the sleigh that has come to a halt under it.
inline constexpr double kFinalPanelDepth = -600;
inline constexpr double kFinalButtonDepth = -610;

}  // namespace nevoria::landing

namespace nevoria::landing {

// The runway: the scene's length, how far the sleigh may get from the
// view's left and right edges before the view follows it, the runway's
// surface (the sleigh touches down when its box reaches it) and where the
// runway ends (the crash zone, from there to the scene's end).
inline constexpr double kRunwayLength = 2000;
inline constexpr double kFollowBorder = 350;
inline constexpr double kRunwayTop = 290;
inline constexpr double kCrashLeft = 1900;

}  // namespace nevoria::landing
