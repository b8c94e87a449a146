/*
 * Closes a message from its OK button through one shared template, whose type parameter limits
 * each button to its own kind of panel.
 */
#include "frontend/level_frame/obj_entendido.hpp"

#include "frontend/level_frame/frame_look.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"

namespace nevoria {

namespace {

template <class Panel>
void closeMessage(GameObject& button) {
  button.click();
  button.engine().removeAll<objPantallaNegra>();
  button.engine().removeAll<Panel>();
  button.destroy();
}

}  // namespace

void objEntendido::onPress(int /*touch*/) {
  closeMessage<objAviso>(*this);
}

void objEntendidoDentroJuego::onCreate() {
  setImage(pick(frame::kOkImages.spanish, frame::kOkImages.english));
}

void objEntendidoDentroJuego::onPress(int /*touch*/) {
  closeMessage<objAvisoDentroJuego>(*this);
  // This runs after closeMessage has called destroy on this button, so it relies on the object
  // lasting until the handler returns.
  if (const rt::ClassInfo* player = engine().classes().find(kPlayerClass)) engine().wakeAll(*player);
  removeEvery(kStandInClass);
}

}  // namespace nevoria
