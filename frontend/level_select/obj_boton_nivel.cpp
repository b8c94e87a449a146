/*
 * Drives the level select's buttons from one constant table. A button's Nivel value picks its row,
 * and the row supplies the image, the label, the scene and whether the change is immediate.
 * onCreate takes the look from the row; a tap then starts the timer, which opens the scene unless
 * the row asks for it at once.
 */
#include "frontend/level_select/obj_boton_nivel.hpp"

#include "runtime/fields.hpp"

namespace nevoria {

namespace {

// Rows must stay in the order of the Nivel enumerators, because button() uses the enumerator's
// value as the index: Nivel::Villa is 4 and finds rVilla.
constexpr std::array<LevelButton, 10> kButtons = {{
    {"objTaller", "1. Taller de Santa", "1. Santa's Workshop", "rTallerSanta", "sprNivel1", false},
    {"objCorreo", "2. Correo de Santa", "2. Santa's Post Office", "rCorreo", "sprNivel2", false},
    {"objHornear", "3. Hornea Galletas", "3. Bake Cookies", "rGalletas", "sprNivel3", false},
    {"objCarreras", "4. Carreras en trineo", "4. Sleigh racing", "rCarreras", "sprNivel4", false},
    {"objVilla", "5. Villa de Santa", "5. Santa's Village", "rVilla", "sprNivel5", false},
    {"objDespegar", "6. Despega del Polo Norte", "6. Take off from the North Pole", "rDespegar", "sprNivel6",
     false},
    {"objEntrega", "7. Entrega regalos", "7. Deliver gifts", "rEntregarRegalos", "sprNivel7", true},
    {"objCome", "8. Come galletas", "8. Eat cookies", "rCasa", "sprNivel8", false},
    {"objEntrega2", "9. Entrega regalos 2", "9. Deliver gifts 2", "rEntregarRegalos2", "sprNivel9", false},
    {"objAterriza", "10. Aterriza en el Polo Norte", "10. Lands in North Pole", "rAterrizar", "sprNivel10",
     false},
}};

}  // namespace

const std::array<LevelButton, 10>& levelButtons() {
  return kButtons;
}

const LevelButton& objBotonNivel::button() const {
  return kButtons[static_cast<std::size_t>(nivel_)];
}

void objBotonNivel::onCreate() {
  setImage(button().image);
  label_ = spanish() ? button().labelEs : button().labelEn;
}

void objBotonNivel::onPress(int /*touch*/) {
  stopAllSounds();
  click();
  setTimer(kTimer, kDelay);
  if (button().immediate) engine().gotoScene(button().scene);
}

void objBotonNivel::onTimer(int n) {
  if (n == kTimer) engine().gotoScene(button().scene);
}

void objBotonNivel::onDraw(rt::Painter& p) const {
  p.self();
  // For a button at (200, 100) the strip spans x 114 to 286 and y 145 to 173, and the label starts
  // at (120, 147).
  p.stretched(kStripImage, 0, x() + kStripDx, y() + kStripDy, kStripW, kStripH);
  p.text(x() + kLabelDx, y() + kLabelDy, label_, kFont, rt::kWhite);
}

void objBotonNivel::describe(rt::FieldSink& sink) const {
  sink.text("label", label_);
}

}  // namespace nevoria
