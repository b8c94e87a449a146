/*
 * Plays one half of the eating turn: a tap sets part1 and wakes the milk button, whose own tap
 * spends part1 and wakes this one again through glow.
 */
#include "levels/cookie_night/obj_boton_galletas1.hpp"

#include "levels/cookie_night/obj_boton_leche1.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

void objBotonGalletas1::onCreate() {
  setScale(kXScale, kYScale);
  part1 = 1;
}

void objBotonGalletas1::onPress(int /*touch*/) {
  playSound("soundComerGalletas");
  setImage(kImage);
  setFrame(0);
  setImageSpeed(0);
  if (auto* milk = engine().first<objBotonLeche1>()) milk->glow();
  // Set rather than added to, so several cookie taps in a row leave one cookie waiting.
  part1 = 1;
}

void objBotonGalletas1::glow() {
  setImage(kImage);
  setFrame(kGlowFrom);
  setImageSpeed(1);
}

void objBotonGalletas1::describe(rt::FieldSink& sink) const {
  sink.number("part1", part1);
}

}  // namespace nevoria
