#include "levels/post_office/obj_santa_accidente_cartas.hpp"

#include "levels/post_office/obj_duende_cartas.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {
struct Words {
  const char* spanish;
  const char* english;
};
constexpr Words kSpeakWithSanta{"Habla con Santa", "Speak with Santa"};
}  // namespace

void objSantaAccidenteCartas::onCreate() {
  text = pick(kSpeakWithSanta.spanish, kSpeakWithSanta.english);
}

void objSantaAccidenteCartas::onDraw(rt::Painter& p) const {
  p.self();
  const objDuendeCartas* elf = engine().first<objDuendeCartas>();
  if (elf == nullptr || elf->yaHablo == 0) p.text(x() + kTextDx, kTextY, text, kFont, rt::kRed);
}

void objSantaAccidenteCartas::describe(rt::FieldSink& sink) const {
  sink.text("text", text);
}

}  // namespace nevoria
