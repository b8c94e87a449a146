#include "xtreme/obj_trineo_accidente.hpp"

#include "core/game_state.hpp"
#include "frontend/level_frame/frame_look.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "levels/shared/level_panels.hpp"
#include "runtime/fields.hpp"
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

// Checked before the frame's move, so the wreck stops short of the edges.
void objTrineoAccidente::onStep() {
  if (speed() == 0) return;
  const rt::Engine& e = engine();
  const bool pastRight = x() + hspeed() > e.viewX() + rt::kViewWidth - kKeepInside;
  const bool pastBottom = y() + vspeed() > e.viewY() + rt::kViewHeight - kKeepInside;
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
