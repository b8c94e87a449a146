/*
 * Judges and draws the cookie level from two numbers that Santa holds, his Tiempo and his
 * GalletasComidas. The countdown lowers the first, each step tests both, and drawing shows them on
 * the score line. Both endings remove Santa and then the clock itself, so a later step cannot end
 * the level twice.
 */
#include "levels/cookie_night/tiempor4.hpp"

#include "levels/cookie_night/obj_boton_galletas1.hpp"
#include "levels/cookie_night/obj_boton_leche1.hpp"
#include "levels/cookie_night/obj_santa_galletas.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {

constexpr const char* kCookiesWordEs = "Galletas comidas";
constexpr const char* kCookiesWordEn = "Eaten cookies";

// The sounds of the eating phase, which the win cuts short.
constexpr const char* kEatingSound = "soundComerGalletas";
constexpr const char* kDrinkingSound = "soundTomarLeche";

// The cookies on the score line, left of the clock's face.
using clock_face::kFont;
using clock_face::kLineY;
constexpr double kCookiesWordX = 605, kCookiesValueX = 712;
constexpr const char* kCookieIcon = "sprGalletaMarcador";
constexpr double kCookieIconX = 584, kCookieIconY = 30;

}  // namespace

void Tiempor4::onCreate() {
  LevelClock::onCreate();
  galletas_text_ = pick(kCookiesWordEs, kCookiesWordEn);
}

// Lowers the count in Santa rather than one of its own; with no Santa the tick passes without
// effect.
void Tiempor4::countDown() {
  if (auto* santa = engine().first<objSantaGalletas>()) santa->Tiempo -= 1;
}

void Tiempor4::onStep() {
  const objSantaGalletas* santa = engine().first<objSantaGalletas>();
  if (santa == nullptr) return;
  // Tested with <= so that a count already below 0 loses as well.
  if (santa->Tiempo <= 0) {
    lose();
  } else if (santa->GalletasComidas >= kCookiesToWin) {
    win();
  }
}

// Shared last step of both endings: it destroys the clock, so the panels are put up before it.
void Tiempor4::removePlay() {
  rt::Engine& e = engine();
  e.removeAll<objBotonGalletas1>();
  e.removeAll<objBotonLeche1>();
  destroy();
}

void Tiempor4::lose() {
  dim();
  engine().removeAll<objSantaGalletas>();
  timeUpPanel();
  removePlay();
}

void Tiempor4::win() {
  stopSound(kEatingSound);
  stopSound(kDrinkingSound);
  dim();
  engine().removeAll<objSantaGalletas>();
  winPanel();
  playSound("soundMerryChristmas");
  removePlay();
}

void Tiempor4::onDraw(rt::Painter& p) const {
  const objSantaGalletas* santa = engine().first<objSantaGalletas>();
  drawClock(p);
  p.image(kCookieIcon, 0, kCookieIconX, kCookieIconY);
  p.text(kCookiesWordX, kLineY, galletas_text_, kFont, rt::kWhite);
  // Without Santa there are no numbers to show, but the face, the icon and the word are already
  // drawn.
  if (santa == nullptr) return;
  p.number(kCookiesValueX, kLineY, santa->GalletasComidas, kFont, rt::kWhite);
  drawCount(p, santa->Tiempo);
}

void Tiempor4::describe(rt::FieldSink& sink) const {
  sink.text("tiempo_text", timeWord());
  sink.text("galletas_text", galletas_text_);
  sink.text("ganar", winImage());
  sink.text("seacabo", timeUpImage());
}

}  // namespace nevoria
