#pragma once
// What the buttons that leave a level share: before the scene changes they
// stop every sound, click and take the advert banner away; and the keyed
// buttons (exit, pause retry) act as a virtual key over their image.

#include "core/game_object.hpp"

namespace nevoria::frame {

/// Stops every sound, then clicks; when `removeBanner`, removes every objBanner.
void leaveSteps(GameObject& button, bool removeBanner = true);

/// Registers a virtual key the size of the button's image whose top-left
/// corner is `left` left of and `up` above the point (x, y) of the overlay.
void addKeyOverImage(GameObject& button, int code, double x, double y, double left, double up);

}  // namespace nevoria::frame
