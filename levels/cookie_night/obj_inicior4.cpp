#include "levels/cookie_night/obj_inicior4.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "levels/cookie_night/cookie_night_look.hpp"
#include "levels/cookie_night/ob_entendido4.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria {

void objinicior4::onCreate() {
  rt::Engine& e = engine();
  inicio_ = pick(kInstructionsEs, kInstructionsEn);
  levels::dimScreen(e, cookie_night::kDimDepth);
  levels::placeWithImage<objAviso>(e, kPanelX, kPanelY, inicio_, cookie_night::kPanelDepth);
  levels::placeAt<obEntendido4>(e, kOkX, kOkY, cookie_night::kPanelButtonDepth);
  e.create<objBanner>(0, 0);
}

void objinicior4::describe(rt::FieldSink& sink) const {
  sink.text("inicio", inicio_);
}

}  // namespace nevoria
