/*
 * Keeps a level's count going by timer and builds its two end panels, while the derived clock
 * holds the count and decides when the level ends. The word and image names are picked by language
 * once, at creation, and the drawing and panel methods reuse them. Nothing counts until
 * startCounting sets the timer; after that each firing sets the next.
 */
#include "levels/shared/level_clock.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_promo_tienda.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_siguiente.hpp"
#include "frontend/level_frame/story_progress.hpp"

namespace nevoria {

namespace {

using namespace clock_face;

// The end messages.
constexpr double kTimeUpX = 480, kTimeUpY = 160;
constexpr double kWinX = 440, kWinY = 120;

}  // namespace

void LevelClock::onCreate() {
  timeWord_ = pick(kWordEs, kWordEn);
  winImage_ = levels::languageImage(*this, levels::kWinImages);
  timeUpImage_ = levels::languageImage(*this, levels::kTimeUpImages);
}

// Sets the next tick before the step, so a startCounting call inside countDown would replace that
// interval. With a tick of 30, steps come 1, 31 and 61 frames after the start.
void LevelClock::onTimer(int n) {
  if (n != kTimer) return;
  setTimer(kTimer, look_.tick);
  countDown();
}

void LevelClock::drawClock(rt::Painter& p) const {
  p.text(kWordX, kLineY, timeWord_, kFont, rt::kWhite);
  p.image(kIcon, 0, kIconX, kIconY);
}

void LevelClock::drawCount(rt::Painter& p, double count) const {
  p.number(look_.valueX, kLineY, count, kFont, rt::kWhite);
}

void LevelClock::dim() {
  levels::dimScreen(engine(), look_.dimDepth);
}

void LevelClock::timeUpPanel() {
  rt::Engine& e = engine();
  levels::placeWithImage<objAviso>(e, kTimeUpX, kTimeUpY, timeUpImage_, look_.panelDepth);
  levels::placeAt<objReiniciar>(e, look_.loseRetryX, look_.loseRetryY, look_.buttonDepth);
}

// Leaves the dimming to a separate dim() call and does not itself stop the timer; the derived
// clock chooses that order.
void LevelClock::winPanel() {
  rt::Engine& e = engine();
  levels::placeWithImage<objAviso>(e, kWinX, kWinY, winImage_, look_.panelDepth);
  winStoryLevel(*this, look_.storyLevel);
  e.create<objPromoTienda>(0, 0);
  levels::placeAt<objReiniciar>(e, look_.winRetryX, look_.winRetryY, look_.buttonDepth);
  levels::placeAt<objSiguiente>(e, look_.nextX, look_.nextY, look_.buttonDepth);
}

}  // namespace nevoria
