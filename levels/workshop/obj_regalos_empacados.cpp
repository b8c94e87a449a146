/*
 * The words are chosen once, at creation, but the number is read from the shared state at every
 * draw, so code that changes lives need not notify this label.
 */
#include "levels/workshop/obj_regalos_empacados.hpp"

#include "core/game_state.hpp"
#include "levels/workshop/workshop_look.hpp"
#include "runtime/fields.hpp"
#include "runtime/number_text.hpp"

namespace nevoria {

void objRegalosEmpacados::onCreate() {
  regalosempacados_ = pick(kWordsEs, kWordsEn);
  setDepth(workshop::kHudDepth);
}

void objRegalosEmpacados::onDraw(rt::Painter& p) const {
  p.text(kX, kY, regalosempacados_ + rt::drawnNumber(state().lives), kFont, rt::kWhite);
}

void objRegalosEmpacados::describe(rt::FieldSink& sink) const {
  sink.text("regalosempacados", regalosempacados_);
}

}  // namespace nevoria
