/*
 * Hands its row's run to the game's run keeper when tapped, and shows the loading text from then
 * on.
 */
#include "xtreme/obj_boton_ver.hpp"

#include "core/nevoria.hpp"
#include "runtime/fields.hpp"
#include "xtreme/bar_button.hpp"
#include "xtreme/online_words.hpp"

namespace nevoria {

void objBotonVer::onCreate() {
  bar::dress(*this, kWidth, kHeight);
  label_ = pick(xtreme::kWatch.es, xtreme::kWatch.en);
}

void objBotonVer::onPress(int /*touch*/) {
  // The board sets Run only after create returns; until then it is empty and a tap does nothing.
  if (Run.empty()) return;
  click();
  game().runs().watchRun(Run);
  label_ = pick(xtreme::kLoading.es, xtreme::kLoading.en);
}

void objBotonVer::onDrawOverlay(rt::Painter& p) const {
  bar::draw(p, x(), y(), kWidth, kLabelDy, label_);
}

void objBotonVer::describe(rt::FieldSink& sink) const {
  sink.text("run", Run);
  sink.text("label", label_);
}

}  // namespace nevoria
