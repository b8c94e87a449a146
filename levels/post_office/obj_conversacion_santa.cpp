#include "levels/post_office/obj_conversacion_santa.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "levels/post_office/obj_duende_cartas.hpp"
#include "levels/post_office/obj_entendido_cartas.hpp"
#include "levels/post_office/obj_trafico.hpp"
#include "levels/post_office/post_office_look.hpp"

namespace nevoria {

// The dimming screen stands at the view's corner, like every message's:
// by the time the elf reaches Santa the view has followed it away from the
// town's left edge.
void objConversacionSanta::onCreate() {
  rt::Engine& e = engine();
  setDepth(kDepth);
  image_ = levels::languageImage(*this, post::kTalk);
  auto* elf = e.first<objDuendeCartas>();
  if (elf != nullptr) {
    elf->dialogoAbierto = 1;
    elf->yaHablo = 1;
    elf->cartasCargadas = 1;
  }
  levels::dimScreen(e, post::kDimDepth);
  const double okX = (elf != nullptr ? elf->x() : e.viewX()) + kOkDx;
  levels::placeAt<objEntendidoCartas>(e, okX, kOkY, post::kOkDepth)->inicio = 0;
  e.freezeAll<objTrafico>();
}

void objConversacionSanta::onStep() {
  const rt::Engine& e = engine();
  for (objPantallaNegra* dim : e.all<objPantallaNegra>()) dim->setPosition(e.viewX(), e.viewY());
}

void objConversacionSanta::onDrawOverlay(rt::Painter& p) const {
  p.image(image_, 0, kTalkX, kTalkY);
}

}  // namespace nevoria
