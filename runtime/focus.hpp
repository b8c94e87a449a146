#pragma once
// The focus ring of the menus, for a controller or a keyboard: it moves
// over the touch areas that take a touch now (runtime/touch_areas.hpp), by
// direction (the d-pad, the stick, the arrow keys) or in order (Tab), and
// Enter (a controller's A) taps the area it is on.

#include <vector>

#include "runtime/types.hpp"

namespace rt {

enum class FocusMove { None, Left, Right, Up, Down, Next };

/// The area the focus goes to from `current` (-1: none yet) over the
/// pictures `pictures`: the nearest whose middle lies that way (within 60
/// degrees of it), or for Next the following one, wrapping. Without a
/// current one, a direction starts at the picture nearest the middle of
/// `bounds`, Next at the first. -1 when there is nowhere to go.
int moveFocus(const std::vector<Box>& pictures, int current, FocusMove move, const Box& bounds);

/// The direction a pad's push or an arrow key asks for (the dominant axis
/// of a push beyond half way), or None.
FocusMove focusMoveOf(double x, double y);

}  // namespace rt
