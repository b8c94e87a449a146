#pragma once
// The take-off's fixed numbers: its scene, its story level, the depths of
// what it draws (a smaller depth is drawn in front) and the sleigh's sounds.

namespace nevoria::take_off {

inline constexpr const char* kScene = "rDespegar";
inline constexpr int kStoryLevel = 6;

// The dimming screen, the message panels on it, and their buttons.
inline constexpr double kDimDepth = -1;
inline constexpr double kPanelDepth = -2;
inline constexpr double kPanelButtonDepth = -3;
// The Right and Up buttons stand in front of the sleigh and the field.
inline constexpr double kButtonDepth = -500;

inline constexpr const char* kLiftSound = "soundElevar";

/// The pause button that shows the controls (objControl), on the overlay in
/// the top-left corner: the clock holds the top-right one.
inline constexpr double kControlsX = 45, kControlsY = 45;

// The scene's zones (the sleigh's box at scale 0.7 is 350 × 140 around its
// position, which starts at (203, 343)).
//  - The ceiling covers the top edge of the screen and reaches past both
//    sides, so a sleigh flying off still meets it.
//  - The sky line: a sleigh whose box reaches above it has taken off (the
//    take-off zone is the whole sky above it, up to the screen's right
//    edge, so the win panel comes soon after the sleigh has flown off the
//    screen); one that has climbed less than about 100 px has not.
//  - The failure zone lies below the sky line past the right edge of the
//    screen, where a sleigh that only runs along the ground ends up. It
//    stands far enough out that a sleigh pushed on at the fastest pace
//    still has room to climb once its eighth tap readies it.
// Tried against steady and uneven tapping: from about two taps a second
// upwards the sleigh takes off well within the clock; at one tap a second
// the clock runs out first.
inline constexpr double kCeilingLeft = -300, kCeilingTop = -200, kCeilingWidth = 1700, kCeilingHeight = 210;
inline constexpr double kSkyLine = 170;
inline constexpr double kTakeOffLeft = -300, kTakeOffTop = -200, kTakeOffRight = 900;
inline constexpr double kFailureLeft = 1100, kFailureRight = 1400, kFailureBottom = 700;

}  // namespace nevoria::take_off
