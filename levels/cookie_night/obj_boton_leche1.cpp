/*
 * Plays the other half of the eating turn and does the scoring: a tap stills the milk, makes the
 * cookie glow and turns a waiting cookie into one more in Santa's GalletasComidas.
 */
#include "levels/cookie_night/obj_boton_leche1.hpp"

#include "levels/cookie_night/obj_boton_galletas1.hpp"
#include "levels/cookie_night/obj_santa_galletas.hpp"

namespace nevoria {

void objBotonLeche1::onCreate() {
  setScale(kXScale, kYScale);
  setFrame(0);
  setImageSpeed(0);
}

void objBotonLeche1::onPress(int /*touch*/) {
  rt::Engine& e = engine();
  playSound("soundTomarLeche");
  setImage(kImage);
  setFrame(0);
  setImageSpeed(0);
  auto* cookie = e.first<objBotonGalletas1>();
  if (cookie == nullptr) return;
  cookie->glow();
  // The taps milk, milk, cookie, cookie, milk score 2: the first uses the starting part1 of 1, the
  // second finds 0, and the last uses the single 1 both cookies left.
  if (cookie->part1 >= 1) {
    if (auto* santa = e.first<objSantaGalletas>()) santa->GalletasComidas += 1;
    cookie->part1 = 0;
  }
}

void objBotonLeche1::glow() {
  setImage(kImage);
  setFrame(kGlowFrom);
  setImageSpeed(1);
}

}  // namespace nevoria
