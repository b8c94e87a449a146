/*
 * Puts up a level's opening instructions once, at creation, from the look table and the
 * button-placing function that its derived class passes in.
 */
#include "levels/shared/level_starter.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_control.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria {

// The OK button's class is known only to placeOk_, so this one body serves levels with different
// buttons.
void LevelStarter::onCreate() {
  rt::Engine& e = engine();
  inicio_ = pick(look_.instructionsEs, look_.instructionsEn);
  levels::dimScreen(e, look_.dimDepth);
  levels::placeWithImage<objAviso>(e, look_.panelX, look_.panelY, inicio_, look_.panelDepth);
  placeOk_(e, look_.okX, look_.okY, look_.okDepth);
  e.create<objBanner>(0, 0);
  if (look_.controls) e.create<objControl>(look_.controlsX, look_.controlsY);
}

void LevelStarter::describe(rt::FieldSink& sink) const {
  sink.text("inicio", inicio_);
}

}  // namespace nevoria
