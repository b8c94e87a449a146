/*
 * Draws Santa, and the prompt and arrow for as long as waiting() holds. That is worked out anew
 * from the elf's `yaHablo` at each draw, so both hints end together and no flag is kept here.
 */
#include "levels/post_office/obj_santa_accidente_cartas.hpp"

#include "core/words.hpp"
#include "levels/post_office/obj_duende_cartas.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {
constexpr Words kSpeakWithSanta{"Habla con Santa", "Speak with Santa"};
}  // namespace

void objSantaAccidenteCartas::onCreate() {
  text = pick(kSpeakWithSanta.es, kSpeakWithSanta.en);
}

bool objSantaAccidenteCartas::waiting() const {
  const objDuendeCartas* elf = engine().first<objDuendeCartas>();
  // No elf counts as not having talked yet.
  return elf == nullptr || elf->yaHablo == 0;
}

void objSantaAccidenteCartas::onDraw(rt::Painter& p) const {
  p.self();
  if (waiting()) p.text(x() + kTextDx, kTextY, text, kFont, rt::kRed);
}

void objSantaAccidenteCartas::onDrawOverlay(rt::Painter& p) const {
  if (!waiting()) return;
  const rt::Engine& e = engine();
  const rt::Box body = mask();
  const double y = e.overlayY(this->y());
  // Both sides are town coordinates. The arrow needs the whole mask past an edge; while part of
  // him is in view, neither branch draws.
  if (body.right < e.viewX()) {
    p.image(kPointer, 0, kPointerInset, y);
  } else if (body.left > e.viewX() + e.overlayWidth()) {
    p.image(kPointer, 1, e.overlayWidth() - kPointerInset, y);
  }
}

void objSantaAccidenteCartas::describe(rt::FieldSink& sink) const {
  sink.text("text", text);
}

}  // namespace nevoria
