/*
 * Opens the bakery with its music and its instructions, then leaves the level waiting, without
 * stations or elves, until the OK button is tapped.
 */
#include "levels/bakery/obj_iniciador_hornea.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_menu_gui.hpp"
#include "levels/bakery/bakery_look.hpp"
#include "levels/bakery/obj_entendido_hornea.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria {

void objIniciadorHornea::onCreate() {
  rt::Engine& e = engine();
  playSound(bakery::kMusic, true);
  // The language is settled once here, so the overlay drawing, which runs while the starter
  // exists, just uses the stored name.
  inicio_ = pick(kInstructionsEs, kInstructionsEn);
  e.create<objMenuGUI>(0, 0);
  levels::dimScreen(e, bakery::kIntroDimDepth);
  levels::placeAt<objEntendidoHornea>(e, kOkX, kOkY, bakery::kIntroOkDepth);
  e.create<objBanner>(0, 0);
}

void objIniciadorHornea::onDrawOverlay(rt::Painter& p) const {
  p.image(inicio_, 0, kInstructionsX, kInstructionsY, kInstructionsScale, kInstructionsScale);
}

void objIniciadorHornea::describe(rt::FieldSink& sink) const {
  sink.text("inicio", inicio_);
}

}  // namespace nevoria
