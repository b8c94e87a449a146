#include "levels/workshop/obj_tiempo.hpp"

#include "core/game_state.hpp"
#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_entendido.hpp"
#include "frontend/level_frame/obj_promo_tienda.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_siguiente.hpp"
#include "frontend/level_frame/story_progress.hpp"
#include "levels/workshop/obj_creador_regalos.hpp"
#include "levels/workshop/obj_reno.hpp"
#include "levels/workshop/obj_saco.hpp"
#include "levels/workshop/obj_trineo_decoracion.hpp"
#include "levels/workshop/workshop_look.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {

struct Words {
  const char* spanish;
  const char* english;
};
constexpr Words kTimeWord{"Tiempo", "Time"};

// The HUD, in scene coordinates.
constexpr const char* kFont = "fWinter";
constexpr double kValueX = 860, kValueY = 18;
constexpr double kWordX = 808, kWordY = 18;
constexpr const char* kClockIcon = "sprRelojMarcador";
constexpr double kClockIconX = 793, kClockIconY = 32;
constexpr const char* kGiftIcon = "spMarcadorRegalos";
constexpr double kGiftIconX = 578, kGiftIconY = 30;

// The end panels.
constexpr double kTimeUpX = 480, kTimeUpY = 160;
constexpr double kLoseRetryX = 430, kLoseRetryY = 250;
constexpr double kWinX = 440, kWinY = 120;
constexpr double kWinRetryX = 395, kWinRetryY = 220;
constexpr double kNextX = 525, kNextY = 220;

}  // namespace

void objTiempo::onCreate() {
  tiempo_ = kStart;
  gana_ = levels::languageImage(*this, levels::kWinImages);
  seacabotiempo_ = levels::languageImage(*this, levels::kTimeUpImages);
  tiempo_text_ = pick(kTimeWord.spanish, kTimeWord.english);
  setDepth(workshop::kHudDepth);
  setTimer(0, kFirstTick);
}

void objTiempo::onTimer(int n) {
  if (n != 0) return;
  setTimer(0, kTick);
  tiempo_ -= 1;
}

void objTiempo::onStep() {
  if (tiempo_ <= 0) {
    lose();
  } else if (state().lives == kGiftsToWin) {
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
  destroy();
}

void objTiempo::lose() {
  rt::Engine& e = engine();
  e.freezeAll<objAvisoDentroJuego>();
  e.freezeAll<objEntendidoDentroJuego>();
  levels::dimScreen(e, workshop::kDimDepth);
  levels::placeWithImage<objAviso>(e, kTimeUpX, kTimeUpY, seacabotiempo_, workshop::kPanelDepth);
  levels::placeAt<objReiniciar>(e, kLoseRetryX, kLoseRetryY, workshop::kPanelDepth);
  removePlay(false);
}

void objTiempo::win() {
  rt::Engine& e = engine();
  playSound("soundSantaHohoho");
  levels::dimScreen(e, workshop::kDimDepth);
  levels::placeWithImage<objAviso>(e, kWinX, kWinY, gana_, workshop::kPanelDepth);
  winStoryLevel(*this, workshop::kStoryLevel);
  e.create<objPromoTienda>(0, 0);
  levels::placeAt<objReiniciar>(e, kWinRetryX, kWinRetryY, workshop::kPanelDepth);
  levels::placeAt<objSiguiente>(e, kNextX, kNextY, workshop::kPanelDepth);
  removePlay(true);
}

void objTiempo::onDraw(rt::Painter& p) const {
  p.number(kValueX, kValueY, tiempo_, kFont, rt::kWhite);
  p.text(kWordX, kWordY, tiempo_text_, kFont, rt::kWhite);
  p.image(kClockIcon, 0, kClockIconX, kClockIconY);
  p.image(kGiftIcon, 0, kGiftIconX, kGiftIconY);
}

void objTiempo::describe(rt::FieldSink& sink) const {
  sink.number("Tiempo", tiempo_);
  sink.text("gana", gana_);
  sink.text("seacabotiempo", seacabotiempo_);
  sink.text("tiempo_text", tiempo_text_);
}

}  // namespace nevoria
