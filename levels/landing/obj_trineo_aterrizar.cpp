/*
 * Gives the sleigh its skin and its fly-in, then leaves it to others: the Down button, the
 * runway's start and the Stop button set its motion and choose its picture through showNormal and
 * showDown.
 */
#include "levels/landing/obj_trineo_aterrizar.hpp"

#include "core/game_state.hpp"
#include "levels/landing/landing_look.hpp"
#include "runtime/fields.hpp"
#include "xtreme/santa_sleigh_look.hpp"

namespace nevoria {

namespace {
constexpr double kRight = 0;
constexpr double kAnimation = 1;
}  // namespace

void objTrineoAterrizar::onCreate() {
  const xtreme::SleighSet set = xtreme::sleighSet(state().TrineoSanta);
  // Filled in before showNormal, which takes its image from this field.
  trineo = set.level;
  trineoDown = set.down;
  trineoUp = set.up;
  setDepth(landing::kSleighDepth);
  showNormal(kAnimation);
  setMotion(kRight, kFlyIn);
  setTimer(0, kFlyInFrames);
  playSound("soundTrineo");
}

void objTrineoAterrizar::onTimer(int n) {
  // Ends the fly-in after 20 x 20 = 400 px. Touching the runway cancels this timer, or it could
  // halt the roll.
  if (n == 0) stop();
}

void objTrineoAterrizar::showNormal(double animation) {
  setImage(trineo);
  setImageSpeed(animation);
}

void objTrineoAterrizar::showDown(double animation) {
  setImage(trineoDown);
  setImageSpeed(animation);
}

void objTrineoAterrizar::describe(rt::FieldSink& sink) const {
  sink.text("trineo", trineo);
  sink.text("trineoDown", trineoDown);
  sink.text("trineoUp", trineoUp);
}

}  // namespace nevoria
