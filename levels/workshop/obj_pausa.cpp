#include "levels/workshop/obj_pausa.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "levels/workshop/obj_entendido_inicio.hpp"
#include "levels/workshop/workshop_look.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria {

void objPausa::onCreate() {
  rt::Engine& e = engine();
  inicio_ = pick(kInstructionsEs, kInstructionsEn);
  levels::placeWithImage<objAviso>(e, kPanelX, kPanelY, inicio_, workshop::kPanelDepth);
  levels::placeAt<objEntendidoInicio>(e, kOkX, kOkY, workshop::kPanelButtonDepth);
  levels::dimScreen(e, workshop::kDimDepth);
  e.create<objBanner>(0, 0);
}

void objPausa::describe(rt::FieldSink& sink) const {
  sink.text("inicio", inicio_);
}

}  // namespace nevoria
