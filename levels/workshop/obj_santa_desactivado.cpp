/*
 * The suit is looked up from the shared TrajeSanta, not handed over by Santa, and frame 0 at image
 * speed 0 keeps the pose still.
 */
#include "levels/workshop/obj_santa_desactivado.hpp"

#include "core/game_state.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

void objSantaDesactivado::onCreate() {
  suit_ = suitImages(state().TrajeSanta);
  setImage(suit_.front);
  setFrame(0);
  setImageSpeed(0);
}

void objSantaDesactivado::describe(rt::FieldSink& sink) const {
  sink.text("santaFront", suit_.front);
  sink.text("santaBack", suit_.back);
  sink.text("santaLeft", suit_.left);
  sink.text("santaRight", suit_.right);
}

}  // namespace nevoria
