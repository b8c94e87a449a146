#pragma once
// The few transcendental functions the game's motion needs, computed by our
// own code so every platform gets the same bits: the C libraries of the
// desktop and of the browser build round sin, cos, atan2 and hypot
// differently in the last place, and the dumps print numbers to the last
// digit. Only IEEE-exact operations are used inside (+, -, *, /, sqrt,
// fmod, floor), and the build forbids contracting them into fused
// multiply-adds, so the results do not depend on the compiler either.
//
// Directions are in degrees, as the engine keeps them. Every function is
// within about one unit in the last place of the true value, and exact
// where the engine needs exactness: whole multiples of 90° give exact
// components (0, 1, -1; never -0), the axes and the diagonals give exact
// angles (0, 45, 90, 135, 180, …).

namespace rt::math {

/// The sine of `degrees`; NaN for a non-finite angle.
double sinDeg(double degrees);
/// The cosine of `degrees`; NaN for a non-finite angle.
double cosDeg(double degrees);
/// The angle of the vector (x, y) from the positive x axis, in degrees in
/// [-180, 180], with the usual signed-zero and infinity conventions.
double atan2Deg(double y, double x);
/// sqrt(x² + y²) without overflow or underflow on the way.
double length(double x, double y);

}  // namespace rt::math
