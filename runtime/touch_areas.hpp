#pragma once
// Thumb-sized touch areas. A tappable picture smaller than a thumb gets a
// touch area grown around it to a minimum size (the picture itself does not
// grow); where two grown areas meet, the line halfway between the two
// pictures parts them, so an area never reaches over a neighbour's picture
// and a touch goes to the nearest. An area stays inside the overlay (it
// slides inwards at a border) and always covers its whole picture.

#include <vector>

#include "runtime/types.hpp"

namespace rt {

/// The smallest touch area a thumb is given, in points of a phone's screen,
/// and the phone the game is made for (844 × 390 points held sideways: the
/// picture spans its height).
inline constexpr double kThumbPoints = 44;
inline constexpr double kPhoneHeightPoints = 390;

/// The touch area of each picture (same order), all in one space: `minSide`
/// is the smallest width and height, `bounds` the space's extent.
std::vector<Box> touchAreas(const std::vector<Box>& pictures, double minSide, const Box& bounds);

/// The distance from a point to a box (0 inside).
double distanceTo(const Box& box, double x, double y);

}  // namespace rt
