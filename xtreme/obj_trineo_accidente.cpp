#include "xtreme/obj_trineo_accidente.hpp"

#include <algorithm>

#include "core/game_state.hpp"
#include "frontend/level_frame/frame_look.hpp"
#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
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
  vibrate(kCrashVibration);
}

// Measures how far the wreck's image extends from its origin on each side, at the present scale.
// An image 200 wide with its origin at 50 and a scale of 0.5 reaches 25 to the left and 75 to the
// right. If the manifest lacks the image, the defaults of Reach stand.
objTrineoAccidente::Reach objTrineoAccidente::wreckReach() const {
  Reach r;
  if (const rt::ImageInfo* wreck = engine().manifest().find(trineo)) {
    r.left = wreck->originX * xscale();
    r.up = wreck->originY * yscale();
    r.right = (wreck->width - wreck->originX) * xscale();
    r.down = (wreck->height - wreck->originY) * yscale();
  }
  return r;
}

// Checked before the frame's move, so the wreck it turns into stops short of
// the right and bottom edges. A crash so near an edge that the wreck would
// stand out of sight glides inside, a share of the way each frame, instead
// of jumping there when it turns into the wreck.
void objTrineoAccidente::onStep() {
  const rt::Engine& e = engine();
  const Reach r = wreckReach();
  if (speed() != 0) {
    const bool pastRight = x() + hspeed() + r.right > e.viewX() + rt::kViewWidth - kKeepInside;
    const bool pastBottom = y() + vspeed() + r.down > e.viewY() + rt::kViewHeight - kKeepInside;
    if (pastRight || pastBottom) stop();
    if (speed() != 0) return;
  }
  const int framesLeft = timer(kFlightTimer);
  if (framesLeft <= 0) return;
  const Place inside = wreckInView();
  setPosition(x() + (inside.x - x()) / framesLeft, y() + (inside.y - y()) / framesLeft);
}

objTrineoAccidente::Place objTrineoAccidente::wreckInView() const {
  const rt::Engine& e = engine();
  const Reach r = wreckReach();
  const double left = e.viewX() + kKeepInside + r.left,
               right = e.viewX() + rt::kViewWidth - kKeepInside - r.right;
  const double top = e.viewY() + kKeepInside + r.up,
               bottom = e.viewY() + rt::kViewHeight - kKeepInside - r.down;
  return Place{std::clamp(x(), left, std::max(left, right)), std::clamp(y(), top, std::max(top, bottom))};
}

// A sleigh that crashed at an edge leaves its wreck inside the view.
void objTrineoAccidente::keepWreckInView() {
  const Place inside = wreckInView();
  setPosition(inside.x, inside.y);
}

void objTrineoAccidente::onTimer(int n) {
  if (n != kFlightTimer) return;
  setImage(trineo);
  setImageSpeed(kWreckAnimation);
  stop();
  // The check during flight covers only the right and bottom edges; this also brings in a wreck
  // that lies too far left or too high.
  keepWreckInView();
  rt::Engine& e = engine();
  // The Xtreme run has its own final panel with a retry button, so the message, the dimming and
  // the retry below are for the other scenes.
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
