/*
 * Carries out the pause toggle for the derived buttons, which supply the menu and any extra steps,
 * and holds the race-background helpers those steps can call.
 */
#include "frontend/level_frame/obj_boton_pausa.hpp"

#include "frontend/level_frame/frame_look.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

void objBotonPausa::toggle() {
  click();
  if (!paused_) {
    beforeFreeze();
    engine().freezeAllExcept(*this);
    openMenu();
    paused_ = true;
  } else {
    // Closing comes before the wake, so the menu parts are already removed when the level's
    // objects become active again.
    closeMenu();
    engine().wakeAll();
    afterWake();
    paused_ = false;
  }
}

void objBotonPausa::setLayerSpeed(const char* layer, double hspeed) const {
  if (rt::Layer* l = engine().layer(layer)) l->hspeed = hspeed;
}

void objBotonPausa::stopRaceBackground() const {
  if (engine().inScene(frame::kRaceScene)) setLayerSpeed(frame::kRaceLayer, 0);
}

void objBotonPausa::restartRaceBackground() const {
  if (engine().inScene(frame::kRaceScene)) setLayerSpeed(frame::kRaceLayer, frame::kRaceLayerSpeed);
}

void objBotonPausa::describe(rt::FieldSink& sink) const {
  sink.number("paused", paused_ ? 1 : 0);
}

}  // namespace nevoria
