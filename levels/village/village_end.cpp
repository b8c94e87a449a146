/*
 * Clears play away class by class, in two calls so that a caller can stop new elves before
 * removing those already walking. The obstacles are left standing behind the end panels.
 */
#include "levels/village/village_end.hpp"

#include "frontend/joystick/obj_area_control.hpp"
#include "frontend/music/obj_musica.hpp"
#include "levels/village/obj_boton_dejar.hpp"
#include "levels/village/obj_creador_duendes.hpp"
#include "levels/village/obj_duende.hpp"
#include "levels/village/obj_flecha_verde.hpp"
#include "levels/village/obj_puntaje_tiempo.hpp"
#include "levels/village/obj_santa_aventura.hpp"
#include "racing/obj_duende_corredor.hpp"

namespace nevoria::village {

void removeSpawner(rt::Engine& engine) {
  engine.removeAll<objCreadorDuendes>();
}

void removePlay(rt::Engine& engine) {
  engine.removeAll<objSonidoAventura>();
  // The clock itself calls this function when time runs out, so its lose() must have finished
  // using its fields by then.
  engine.removeAll<objPuntajeTiempo>();
  engine.removeAll<objAreaControl>();
  engine.removeAll<objFlechaVerde>();
  engine.removeAll<objSantaAventura>();
  engine.removeAll<objBotonDejar>();
  engine.removeAll<objDuendeCaminante>();
  engine.removeAll<objTrineoDuendeCarrerasDos>();
}

}  // namespace nevoria::village
