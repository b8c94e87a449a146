/*
 * Makes the village known to the engine. registerVillage() is the entry point: it adds the classes
 * to the engine's registry, then has village::declareScene() declare the scene.
 */
#include "levels/village/register.hpp"

#include "core/nevoria.hpp"
#include "levels/village/obj_boton_dejar.hpp"
#include "levels/village/obj_creador_duendes.hpp"
#include "levels/village/obj_duende.hpp"
#include "levels/village/obj_entendido_aventura.hpp"
#include "levels/village/obj_flecha_verde.hpp"
#include "levels/village/obj_iniciador_av.hpp"
#include "levels/village/obj_obstaculo_villa.hpp"
#include "levels/village/obj_puntaje_tiempo.hpp"
#include "levels/village/obj_santa_aventura.hpp"
#include "levels/village/village_scene.hpp"

namespace nevoria {

namespace {

// The village's classes, and the walking elves other scenes reuse.
void registerClasses(rt::ClassRegistry& c) {
  // The shared bases objDuendeCaminante and objObstaculoVilla are not added: their constructors
  // are protected, and they serve only as common kinds of the classes below. A new elf or obstacle
  // kind needs its own line here.
  c.add<objIniciadorAv>();
  c.add<objEntendidoAventura>();
  c.add<objSantaAventura>();
  c.add<objPuntajeTiempo>();
  c.add<objFlechaVerde>();
  c.add<objBotonDejar>();
  c.add<objCreadorDuendes>();
  c.add<objDuende>();
  c.add<objDuendeIzq>();
  c.add<objCasaVilla>();
  c.add<objCasaVilla2>();
  c.add<objPino>();
  c.add<objMunecoNieve>();
  c.add<objCercaVilla>();
}

}  // namespace

void registerVillage(Nevoria& game) {
  registerClasses(game.engine().classes());
  village::declareScene(game.engine());
}

}  // namespace nevoria
