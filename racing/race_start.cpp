/*
 * Sets up a race in one call, from a grid that places just the three racers; the six objects after
 * them start at 0, 0 in every race.
 */
#include "racing/race_start.hpp"

#include "frontend/joystick/obj_area_control.hpp"
#include "racing/obj_controlador_velocidad.hpp"
#include "racing/obj_creador_bolas.hpp"
#include "racing/obj_creador_regalos_carreras.hpp"
#include "racing/obj_duende_corredor.hpp"
#include "racing/obj_iniciador_carreras_background.hpp"
#include "racing/obj_puntaje.hpp"
#include "racing/obj_santa_carreras.hpp"

namespace nevoria::race {

// Call it once per race, since each call makes a full set. RaceBot gives empty input until the
// stick and the sleigh made here exist.
void startRace(rt::Engine& e, const StartingGrid& grid) {
  e.create<objTrineoDuendeCarreras>(grid.sleighElf.x, grid.sleighElf.y)->setScale(kElfScale);
  e.create<objDuendeEnReno>(grid.reindeerElf.x, grid.reindeerElf.y)->setScale(kElfScale);
  e.create<objSantaCarreras>(grid.santa.x, grid.santa.y)->setScale(kSantaScale);
  e.create<objAreaControl>(0, 0);
  e.create<objIniciadorCarrerasBackground>(0, 0);
  e.create<objControladorVelocidad>(0, 0);
  e.create<objCreadorBolas>(0, 0);
  e.create<objCreadorRegalosCarreras>(0, 0);
  e.create<objPuntaje>(0, 0);
}

}  // namespace nevoria::race
