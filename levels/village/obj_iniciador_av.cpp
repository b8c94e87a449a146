/*
 * Prepares the village before play: it thins out the delivery arrows at random, then covers the
 * scene with the instructions and their OK button. The setup runs once, in onCreate(), while
 * onDraw() keeps the instructions up until this object is removed.
 */
#include "levels/village/obj_iniciador_av.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_menu_gui.hpp"
#include "levels/village/obj_entendido_aventura.hpp"
#include "levels/village/village_look.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria {

std::string objIniciadorAv::candidateName(int n) {
  return "retirable" + std::to_string(n);
}

void objIniciadorAv::onCreate() {
  rt::Engine& e = engine();
  inicio = pick(kInstructionsEs, kInstructionsEn);
  setDepth(village::kInstructionsDepth);
  // The candidates must already be placed when this runs. Draws of 3, 7, 3, 0 remove three arrows
  // and leave six of the nine.
  for (int i = 0; i < kRemovals; ++i) {
    // A repeated draw finds its candidate gone already.
    if (rt::Instance* candidate = e.named(candidateName(e.random().range(0, kCandidates - 1)))) {
      e.remove(*candidate);
    }
  }
  levels::dimScreen(e, village::kIntroDimDepth);
  levels::placeAt<objEntendidoAventura>(e, kOkX, kOkY, village::kOkDepth)->setScale(kOkScale);
  e.create<objBanner>(0, 0);
  e.create<objMenuGUI>(0, 0);
}

void objIniciadorAv::onDraw(rt::Painter& p) const {
  p.image(inicio, 0, kInstructionsX, kInstructionsY, kInstructionsScale, kInstructionsScale);
}

void objIniciadorAv::describe(rt::FieldSink& sink) const {
  sink.text("inicio", inicio);
}

}  // namespace nevoria
