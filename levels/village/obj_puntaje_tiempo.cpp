/*
 * Runs the village's countdown and draws its score line. onStep() refreshes the view's corner and
 * takes one frame off `Tiempo`, or calls lose() once none is left. onDrawOverlay() combines that
 * count with the gifts kept on Santa.
 */
#include "levels/village/obj_puntaje_tiempo.hpp"

#include "core/words.hpp"
#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "levels/village/obj_santa_aventura.hpp"
#include "levels/village/village_end.hpp"
#include "levels/village/village_look.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {

constexpr Words kGiftsWord{"Regalos", "Gifts"};

// The score line, on the overlay.
constexpr const char* kFont = "fWinter";
constexpr const char* kStrip = "sprFondoAvisoGalletas";
constexpr double kStripX = 476, kStripY = 13, kStripW = 223, kStripH = 23;
constexpr const char* kGiftIcon = "spMarcadorRegalos";
constexpr double kGiftIconX = 500, kGiftIconY = 22;
constexpr double kCountX = 525, kCountY = 12;
constexpr double kWordX = 540, kWordY = 12;
constexpr const char* kClockIcon = "sprRelojMarcador";
constexpr double kClockIconX = 645, kClockIconY = 24, kClockIconScale = 0.7;
constexpr double kSecondsX = 660, kSecondsY = 12;

// The time-up panel, from the view's corner.
constexpr double kPanelDx = 375, kPanelDy = 110;
constexpr double kRetryDx = 350, kRetryDy = 200;
constexpr double kPanelScale = 0.8;

}  // namespace

void objPuntajeTiempo::onCreate() {
  // `Tiempo` counts frames, not seconds; it is converted only for drawing.
  Tiempo = kStart;
  posx = engine().viewX();
  posy = engine().viewY();
  text_regalos = pick(kGiftsWord.es, kGiftsWord.en);
  perdiste = levels::languageImage(*this, levels::kTimeUpImages);
}

void objPuntajeTiempo::onStep() {
  // The corner is refreshed before the count is checked, so lose() places its panel by this
  // frame's view. A corner given through setViewCorner() lasts only until the next step.
  posx = engine().viewX();
  posy = engine().viewY();
  // The step that takes `Tiempo` from 1 to 0 does not lose yet; the next one does. Nothing records
  // the loss, so a clock that lived on at 0 would call lose() again.
  if (Tiempo > 0) {
    Tiempo -= 1;
  } else {
    lose();
  }
}

void objPuntajeTiempo::lose() {
  rt::Engine& e = engine();
  levels::placeWithImage<objAviso>(e, posx + kPanelDx, posy + kPanelDy, perdiste, village::kPanelDepth)
      ->setScale(kPanelScale);
  levels::dimScreen(e, village::kLoseDimDepth);
  levels::placeAt<objReiniciar>(e, posx + kRetryDx, posy + kRetryDy, village::kPanelDepth)
      ->setScale(kPanelScale);
  village::removeSpawner(e);
  village::removePlay(e);
}

// Overlay positions are fixed on the screen, so the view's corner is not added here as it is in
// lose().
void objPuntajeTiempo::onDrawOverlay(rt::Painter& p) const {
  const objSantaAventura* santa = engine().first<objSantaAventura>();
  // The line can be drawn while there is no Santa; the count then shows 0.
  const double gifts = santa != nullptr ? santa->Regalos : 0;
  // The cast through an integer drops the fraction, so 59.9 seconds left shows 59.
  const auto seconds = static_cast<double>(static_cast<long long>(Tiempo / rt::kFramesPerSecond));
  p.stretched(kStrip, 0, kStripX, kStripY, kStripW, kStripH);
  p.image(kGiftIcon, 0, kGiftIconX, kGiftIconY);
  p.number(kCountX, kCountY, gifts, kFont, rt::kWhite);
  p.text(kWordX, kWordY, text_regalos, kFont, rt::kWhite);
  p.image(kClockIcon, 0, kClockIconX, kClockIconY, kClockIconScale, kClockIconScale);
  p.number(kSecondsX, kSecondsY, seconds, kFont, rt::kWhite);
}

void objPuntajeTiempo::describe(rt::FieldSink& sink) const {
  sink.number("Tiempo", Tiempo);
  sink.number("posx", posx);
  sink.number("posy", posy);
  sink.text("text_regalos", text_regalos);
  sink.text("perdiste", perdiste);
}

}  // namespace nevoria
