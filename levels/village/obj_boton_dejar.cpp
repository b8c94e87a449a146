/*
 * Delivers one gift per tap and ends the village as a win on the fifth. onPress() finds Santa,
 * bursts the nearest waiting arrow, raises his `Regalos` and calls win() once the count reaches
 * kGiftsToWin. The count is kept on Santa, so it outlasts the button, which goes after one tap.
 */
#include "levels/village/obj_boton_dejar.hpp"

#include <cmath>
#include <limits>

#include "core/game_state.hpp"
#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_promo_tienda.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_siguiente.hpp"
#include "frontend/level_frame/story_progress.hpp"
#include "levels/village/obj_flecha_verde.hpp"
#include "levels/village/obj_santa_aventura.hpp"
#include "levels/village/village_end.hpp"
#include "levels/village/village_look.hpp"
#include "runtime/det_math.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_intersticial.hpp"

namespace nevoria {

namespace {

// The win panel, from the view's corner.
constexpr double kPanelDx = 340, kPanelDy = 85;
constexpr double kRetryDx = 300, kNextDx = 400, kButtonsDy = 165;
constexpr double kPanelScale = 0.8;

// The arrow still waiting for its gift that is nearest to Santa.
objFlechaVerde* nearestArrow(const rt::Engine& e, const objSantaAventura& santa) {
  objFlechaVerde* best = nullptr;
  // Starting at infinity lets the first waiting arrow become the best. The strict comparison keeps
  // the earlier of two equals: distances 120, 40, 40 give the second arrow. With none waiting the
  // result is null.
  double bestDistance = std::numeric_limits<double>::infinity();
  for (objFlechaVerde* arrow : e.all<objFlechaVerde>()) {
    if (!arrow->waiting()) continue;
    const double d = rt::math::length(arrow->x() - santa.x(), arrow->y() - santa.y());
    if (d < bestDistance) {
      bestDistance = d;
      best = arrow;
    }
  }
  return best;
}

}  // namespace

void objBotonDejar::onCreate() {
  setImage(pick(kImageEs, kImageEn));
  ganaste = levels::languageImage(*this, levels::kWinImages);
}

void objBotonDejar::onPress(int /*touch*/) {
  rt::Engine& e = engine();
  auto* santa = e.first<objSantaAventura>();
  // Without Santa there is nobody to count the gift on, so the button goes with no sound and no
  // delivery.
  if (santa == nullptr) {
    destroy();
    return;
  }
  // The draw happens only with sound on, so the engine's random sequence advances differently when
  // sound is off.
  if (state().SOUND == 1) playSound(e.random().range(0, 1) == 0 ? "soundSantaHohoho" : "soundMerryChristmas");
  if (objFlechaVerde* arrow = nearestArrow(e, *santa)) arrow->burst();
  santa->Regalos += 1;
  if (santa->Regalos >= kGiftsToWin) win();
  destroy();
}

void objBotonDejar::win() {
  rt::Engine& e = engine();
  // The panels stand in the world, so they are offset from the view's corner to appear in sight:
  // with the view at (200, 100) the win panel goes to (540, 185) and the retry button to (500,
  // 265).
  const double vx = e.viewX(), vy = e.viewY();
  playSound("soundSantaHohoho");
  levels::dimScreen(e, village::kWinDimDepth);
  levels::placeWithImage<objAviso>(e, vx + kPanelDx, vy + kPanelDy, ganaste, village::kPanelDepth)
      ->setScale(kPanelScale);
  winStoryLevel(*this, village::kStoryLevel);
  levels::placeAt<objReiniciar>(e, vx + kRetryDx, vy + kButtonsDy, village::kPanelDepth)
      ->setScale(kPanelScale);
  levels::placeAt<objSiguiente>(e, vx + kNextDx, vy + kButtonsDy, village::kPanelDepth)
      ->setScale(kPanelScale);
  e.create<objPromoTienda>(0, 0);
  village::removeSpawner(e);
  e.create<objIntersticial>(0, 0);
  village::removePlay(e);
}

void objBotonDejar::describe(rt::FieldSink& sink) const {
  sink.text("ganaste", ganaste);
}

}  // namespace nevoria
