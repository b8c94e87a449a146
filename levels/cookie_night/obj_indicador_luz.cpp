/*
 * Passes a tap on to Santa with the marker's own x, so one class serves both places.
 */
#include "levels/cookie_night/obj_indicador_luz.hpp"

#include "levels/cookie_night/obj_santa_galletas.hpp"

namespace nevoria {

void objIndicadorLuz::onPress(int /*touch*/) {
  if (auto* santa = engine().first<objSantaGalletas>()) santa->walkTo(x());
}

}  // namespace nevoria
