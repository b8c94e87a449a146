/*
 * Looks up the three images of the sleigh's skin once, at creation, and switches between them on
 * request. The show methods read those stored names, so onCreate has to run before them, and a
 * later change of TrineoSanta does not reach a sleigh already made.
 */
#include "levels/take_off/obj_despegar_trineo.hpp"

#include "core/game_state.hpp"
#include "runtime/fields.hpp"
#include "xtreme/santa_sleigh_look.hpp"

namespace nevoria {

void objDespegarTrineo::onCreate() {
  setDepth(-y());
  const xtreme::SleighSet set = xtreme::sleighSet(state().TrineoSanta);
  trineo = set.level;
  trineoDown = set.down;
  trineoUp = set.up;
  showNormalFromStart(0);
}

void objDespegarTrineo::showNormalFromStart(double animation) {
  setImage(trineo);
  // Of the show methods, only this one sets the frame itself.
  setFrame(0);
  setImageSpeed(animation);
}

void objDespegarTrineo::showNormal(double animation) {
  setImage(trineo);
  setImageSpeed(animation);
}

void objDespegarTrineo::showUp(double animation) {
  setImage(trineoUp);
  setImageSpeed(animation);
}

void objDespegarTrineo::showDown(double animation) {
  setImage(trineoDown);
  setImageSpeed(animation);
}

void objDespegarTrineo::describe(rt::FieldSink& sink) const {
  sink.text("trineo", trineo);
  sink.text("trineoDown", trineoDown);
  sink.text("trineoUp", trineoUp);
}

}  // namespace nevoria
