#pragma once
// The player's input while an advert card may cover the game, the same on
// every host: a press on an open card goes to the card, and that pointer
// stays the card's until it lifts; a key pressed while a card is open waits
// until it closes (a release always goes through, so no key sticks).

#include "runtime/backend/common/desktop_ads.hpp"
#include "runtime/backend/common/input_mapper.hpp"
#include "runtime/backend/common/pointer_event.hpp"

namespace rt {

/// Hands a pointer event to the open card or to the game; true when a card
/// took it (the picture then changes).
bool pointerPastCards(DesktopAds& ads, InputMapper& mapper, const PointerEvent& e, int displayWidth,
                      int displayHeight);
/// Hands a key to the game unless a card holds it back.
void keyPastCards(const DesktopAds& ads, InputMapper& mapper, int code, bool down);

}  // namespace rt
