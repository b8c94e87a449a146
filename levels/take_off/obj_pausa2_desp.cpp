#include "levels/take_off/obj_pausa2_desp.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_control.hpp"
#include "levels/take_off/obj_entendido2_desp.hpp"
#include "levels/take_off/take_off_look.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria {

void objPausa2Desp::onCreate() {
  rt::Engine& e = engine();
  inicio = pick(kInstructionsEs, kInstructionsEn);
  levels::dimScreen(e, take_off::kDimDepth);
  levels::placeWithImage<objAviso>(e, kPanelX, kPanelY, inicio, take_off::kPanelDepth);
  levels::placeAt<objEntendido2Desp>(e, kOkX, kOkY, take_off::kPanelButtonDepth);
  e.create<objBanner>(0, 0);
  e.create<objControl>(take_off::kControlsX, take_off::kControlsY);
}

void objPausa2Desp::describe(rt::FieldSink& sink) const {
  sink.text("inicio", inicio);
}

}  // namespace nevoria
