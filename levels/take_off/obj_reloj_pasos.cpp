/*
 * Counts TiempoDespegar down from steps_ by a timer that sets itself again, while a separate test
 * on every frame calls timeUp.
 */
#include "levels/take_off/obj_reloj_pasos.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "levels/shared/level_clock.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {

using namespace clock_face;
constexpr double kNumberX = 860;

}  // namespace

void objRelojPasos::onCreate() {
  TiempoDespegar = steps_;
  text_tiempo = pick(kWordEs, kWordEn);
  engine().device().doubleTapOff = true;
  setTimer(0, kFirstTick);
}

void objRelojPasos::onTimer(int n) {
  if (n != 0) return;
  TiempoDespegar -= 1;
  setTimer(0, kTick);
}

// Calls timeUp again on each frame the count stays at zero or below, so timeUp has to cope with
// repeats or end this clock.
void objRelojPasos::onStep() {
  if (TiempoDespegar <= 0) timeUp();
}

std::string objRelojPasos::timeUpImage() const {
  return levels::languageImage(*this, levels::kTimeUpImages);
}

// Adding the view's corner keeps the face still on the screen as the view moves: at viewX 200 the
// number is drawn at x 1060.
void objRelojPasos::onDraw(rt::Painter& p) const {
  const double vx = engine().viewX(), vy = engine().viewY();
  p.image(kIcon, 0, vx + kIconX, vy + kIconY);
  p.text(vx + kWordX, vy + kLineY, text_tiempo, kFont, rt::kWhite);
  p.number(vx + kNumberX, vy + kLineY, TiempoDespegar, kFont, rt::kWhite);
}

void objRelojPasos::describe(rt::FieldSink& sink) const {
  sink.number("TiempoDespegar", TiempoDespegar);
  sink.text("text_tiempo", text_tiempo);
}

}  // namespace nevoria
