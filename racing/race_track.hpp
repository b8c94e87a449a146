#pragma once
// The race track, the same in the story race and the three cup races.
//
// Length. The racers start near x 130 and the finish line stands at
// x 2900, a little over three screens on: as far down the track as it can
// while the spawners (snowballs at x 3000, gifts at 2940) still put
// everything ahead of the racers. The scene ends at 3000, so at the end of
// the track the view shows the last stretch before the line with the
// spawn points at its right edge. The racers cover the track in some 16
// seconds; the gifts come one every 6 seconds, so the third gift, and with
// it the turbo, comes 13 to 14 seconds in, and the line is far enough for
// the turbo to win the race back: from the turbo to the line is about as
// far as a steady turbo of taps takes the sleigh in its 100 frames.
//
// Across. The racers ride between two rows of snow banks, the repulsion
// objects. The near row stands along the fence, its upper edge at y 380;
// the far row, hidden, along the tree line, its lower edge at y 112. The
// 268 px between them leave room for the three racers abreast, so nobody
// is squeezed against a bank. Each bank is 256 px long and they stand every
// 128 px, so every point of an edge is covered by two banks and a sleigh
// touching an edge touches at least three: their pushes add up to 3.75 px
// per frame or more against the stick's 2, so the banks hold like a wall.
//
// The rows go on past the scene's end: the line moves on with every
// arrival, and the racers still to cross follow it out of the view; the
// banks keep them on the track there too.
//
// The start. On the starting marks the player's sleigh and the reindeer elf
// overlap; pushing apart, the sleigh would lose some 60 px before the race
// is a second old. A short ridge of two banks between their lanes, over the
// first 250 px of the track, pushes them apart at once (the reindeer elf up,
// the sleigh down) and ends before anyone needs to cross.
//
// The view follows the player's sleigh and keeps it between 400 and 500 px
// from the screen's left edge: there is always 400 px of track in sight
// ahead, and the elves close behind stay in sight too.

namespace nevoria::race::track {

inline constexpr double kLength = 3000;
inline constexpr double kFinishX = 2900;
/// The line's middle, and its height from the banks' 268 px apart (the
/// image is 220 px tall): it covers the whole width of the track.
inline constexpr double kFinishY = 246;
inline constexpr double kFinishScaleY = 1.25;
inline constexpr double kFarBankY = 96;
inline constexpr double kNearBankY = 396;
inline constexpr double kBankStep = 128;
inline constexpr double kBanksEndX = 1.5 * kLength;
/// The starting ridge: banks from x 0 to here, between the starting lanes.
inline constexpr double kRidgeEndX = 128;
inline constexpr double kRidgeY = 272;
inline constexpr double kViewBorder = 400;

}  // namespace nevoria::race::track
