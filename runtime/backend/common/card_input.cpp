/*
 * Holds back only presses and key-downs while a card is open; moves and releases still reach the
 * InputMapper.
 */
#include "runtime/backend/common/card_input.hpp"

namespace rt {

bool pointerPastCards(DesktopAds& ads, InputMapper& mapper, const PointerEvent& e, int displayWidth,
                      int displayHeight) {
  if (e.kind == PointerEvent::Kind::Press && ads.card() != DesktopAds::Card::None) {
    ads.press(e.x, e.y, displayWidth, displayHeight);
    // A further press from this pointer before it lifts is then ignored too, even if the card has
    // closed.
    mapper.claim(e.id);
    return true;
  }
  mapper.pointer(e);
  return false;
}

void keyPastCards(const DesktopAds& ads, InputMapper& mapper, int code, bool down) {
  if (down && ads.card() != DesktopAds::Card::None) return;
  mapper.key(code, down);
}

}  // namespace rt
