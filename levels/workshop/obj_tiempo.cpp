/*
 * Decides how the workshop's round ends. countDown lowers tiempo_, and onStep checks it and the
 * packed count each frame. lose and win both put up their panel first and then call removePlay,
 * which destroys the clock and so ends the checks.
 */
#include "levels/workshop/obj_tiempo.hpp"

#include "core/game_state.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_entendido.hpp"
#include "levels/workshop/obj_creador_regalos.hpp"
#include "levels/workshop/obj_reno.hpp"
#include "levels/workshop/obj_saco.hpp"
#include "levels/workshop/obj_trineo_decoracion.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {
constexpr const char* kGiftIcon = "spMarcadorRegalos";
constexpr double kGiftIconX = 578, kGiftIconY = 30;
}  // namespace

void objTiempo::onCreate() {
  LevelClock::onCreate();
  tiempo_ = kStart;
  setDepth(workshop::kHudDepth);
  startCounting();
}

void objTiempo::onStep() {
  if (tiempo_ <= 0) {
    lose();
  } else if (state().lives == kGiftsToWin) {
    // objSanta starts lives at 0 and adds one per packed gift, so an equality test catches the
    // eighth.
    win();
  }
}

void objTiempo::removePlay(bool decorationsToo) {
  rt::Engine& e = engine();
  e.removeAll<objCreadorRegalos>();
  e.removeAll<objSaco>();
  if (decorationsToo) {
    e.removeAll<objReno>();
    e.removeAll<objTrineoDecoracion>();
  }
  // With the clock gone, objRegaloCinta::onPress returns early, so gifts still on the belt ignore
  // taps.
  destroy();
}

void objTiempo::lose() {
  rt::Engine& e = engine();
  e.freezeAll<objAvisoDentroJuego>();
  e.freezeAll<objEntendidoDentroJuego>();
  dim();
  timeUpPanel();
  removePlay(false);
}

void objTiempo::win() {
  playSound("soundSantaHohoho");
  dim();
  winPanel();
  removePlay(true);
}

void objTiempo::onDraw(rt::Painter& p) const {
  drawCount(p, tiempo_);
  drawClock(p);
  p.image(kGiftIcon, 0, kGiftIconX, kGiftIconY);
}

void objTiempo::describe(rt::FieldSink& sink) const {
  sink.number("Tiempo", tiempo_);
  sink.text("gana", winImage());
  sink.text("seacabotiempo", timeUpImage());
  sink.text("tiempo_text", timeWord());
}

}  // namespace nevoria
