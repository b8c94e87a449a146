#include "levels/take_off/obj_reloj_pasos.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {

struct Words {
  const char* spanish;
  const char* english;
};
constexpr Words kTimeWord{"Tiempo", "Time"};

// Where the clock stands on the screen.
constexpr const char* kFont = "fWinter";
constexpr const char* kIcon = "sprRelojMarcador";
constexpr double kIconX = 793, kIconY = 32;
constexpr double kWordX = 808, kWordY = 18;
constexpr double kNumberX = 860, kNumberY = 18;

}  // namespace

void objRelojPasos::onCreate() {
  TiempoDespegar = steps_;
  text_tiempo = pick(kTimeWord.spanish, kTimeWord.english);
  engine().device().doubleTapOff = true;
  setTimer(0, kFirstTick);
}

void objRelojPasos::onTimer(int n) {
  if (n != 0) return;
  TiempoDespegar -= 1;
  setTimer(0, kTick);
}

void objRelojPasos::onStep() {
  if (TiempoDespegar <= 0) timeUp();
}

std::string objRelojPasos::timeUpImage() const {
  return levels::languageImage(*this, levels::kTimeUpImages);
}

void objRelojPasos::onDraw(rt::Painter& p) const {
  const double vx = engine().viewX(), vy = engine().viewY();
  p.image(kIcon, 0, vx + kIconX, vy + kIconY);
  p.text(vx + kWordX, vy + kWordY, text_tiempo, kFont, rt::kWhite);
  p.number(vx + kNumberX, vy + kNumberY, TiempoDespegar, kFont, rt::kWhite);
}

void objRelojPasos::describe(rt::FieldSink& sink) const {
  sink.number("TiempoDespegar", TiempoDespegar);
  sink.text("text_tiempo", text_tiempo);
}

}  // namespace nevoria
