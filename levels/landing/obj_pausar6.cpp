#include "levels/landing/obj_pausar6.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_control.hpp"
#include "levels/landing/landing_look.hpp"
#include "levels/landing/obj_entendidor6.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria {

void objPausar6::onCreate() {
  rt::Engine& e = engine();
  inicio = pick(kInstructionsEs, kInstructionsEn);
  levels::dimScreen(e, landing::kDimDepth);
  levels::placeWithImage<objAviso>(e, kPanelX, kPanelY, inicio, landing::kPanelDepth);
  levels::placeAt<objEntendidor6>(e, kOkX, kOkY, landing::kPanelButtonDepth);
  e.create<objBanner>(0, 0);
  e.create<objControl>(landing::kControlsX, landing::kControlsY);
}

void objPausar6::describe(rt::FieldSink& sink) const {
  sink.text("inicio", inicio);
}

}  // namespace nevoria
