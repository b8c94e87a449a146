#include "frontend/title/obj_desde_inicio.hpp"

#include "frontend/title/obj_continuar.hpp"
#include "frontend/title/title_look.hpp"

namespace nevoria {

void objDesdeInicio::onCreate() {
  setDepth(title::kDialogPartnerDepth);
  setImage(title::languageImage<objDesdeInicio>(spanish()));
  setScale(title::kDialogScale);
}

// Replaying from level 1 keeps the progress (won levels only ever raise it).
void objDesdeInicio::onPress(int /*touch*/) {
  stopAllSounds();
  click();
  engine().gotoScene("rTallerSanta");
  objContinuar::closeDialog(engine());
}

}  // namespace nevoria
