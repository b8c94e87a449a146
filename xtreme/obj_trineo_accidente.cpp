#include "xtreme/obj_trineo_accidente.hpp"

#include "core/game_state.hpp"
#include "frontend/level_frame/frame_look.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "levels/shared/level_panels.hpp"
#include "runtime/fields.hpp"
#include "runtime/manifest.hpp"
#include "xtreme/santa_sleigh_look.hpp"

namespace nevoria {

namespace {
constexpr frame::ImagePair kCrashMessage{"sprAccidente", "sprAccidente_en"};
}  // namespace

void objTrineoAccidente::onCreate() {
  setImage(kExplosion);
  setImageSpeed(1);
  setMotion(kDirection, kFlightSpeed);
  setTimer(kFlightTimer, kFlightFrames);
  perder = levels::languageImage(*this, kCrashMessage);
  trineo = xtreme::crashImage(state().TrineoSanta);
  setDepth(0);
}

// Checked before the frame's move, so the wreck it turns into stops short of
// the edges: its picture reaches this far right of and below its position.
void objTrineoAccidente::onStep() {
  if (speed() == 0) return;
  const rt::Engine& e = engine();
  double right = 0, below = 0;
  if (const rt::ImageInfo* wreck = e.manifest().find(trineo)) {
    right = (wreck->width - wreck->originX) * xscale();
    below = (wreck->height - wreck->originY) * yscale();
  }
  const bool pastRight = x() + hspeed() + right > e.viewX() + rt::kViewWidth - kKeepInside;
  const bool pastBottom = y() + vspeed() + below > e.viewY() + rt::kViewHeight - kKeepInside;
  if (pastRight || pastBottom) stop();
}

void objTrineoAccidente::onTimer(int n) {
  if (n != kFlightTimer) return;
  setImage(trineo);
  setImageSpeed(kWreckAnimation);
  stop();
  rt::Engine& e = engine();
  if (e.inScene(frame::kXtremeScene)) return;
  levels::placeWithImage<objAviso>(e, kPanelX, kPanelY, perder, kPanelDepth);
  levels::dimScreen(e, kDimDepth);
  levels::placeAt<objReiniciar>(e, kRetryX, kRetryY, kRetryDepth);
}

void objTrineoAccidente::describe(rt::FieldSink& sink) const {
  sink.text("perder", perder);
  sink.text("trineo", trineo);
}

}  // namespace nevoria
