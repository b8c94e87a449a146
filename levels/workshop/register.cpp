#include "levels/workshop/register.hpp"

#include "core/nevoria.hpp"
#include "levels/shared/level_scene.hpp"
#include "levels/shared/obj_pared.hpp"
#include "levels/workshop/obj_creador_regalos.hpp"
#include "levels/workshop/obj_destruye_regalos.hpp"
#include "levels/workshop/obj_entendido_inicio.hpp"
#include "levels/workshop/obj_pausa.hpp"
#include "levels/workshop/obj_regalos.hpp"
#include "levels/workshop/obj_regalos_empacados.hpp"
#include "levels/workshop/obj_reno.hpp"
#include "levels/workshop/obj_saco.hpp"
#include "levels/workshop/obj_santa.hpp"
#include "levels/workshop/obj_santa_desactivado.hpp"
#include "levels/workshop/obj_tiempo.hpp"
#include "levels/workshop/obj_trineo_decoracion.hpp"
#include "levels/workshop/workshop_look.hpp"

namespace nevoria {

namespace {

void registerClasses(rt::ClassRegistry& c) {
  c.add<objSanta>();
  c.add<objSantaDesactivado>();
  c.add<objPausa>();
  c.add<objEntendidoInicio>();
  c.add<objTiempo>();
  c.add<objRegalosEmpacados>();
  c.add<objCreadorRegalos>();
  c.add<objregalos>();
  c.add<objRegalo2>();
  c.add<objSaco>();
  c.add<objDestruyeRegalos>();
  c.add<objReno>();
  c.add<objTrineoDecoracion>();
}

// The workshop, 900 × 506, seen whole. The belt runs at y 298 from its
// chute at x 240 (where gifts appear) to its end at x 610, where the chute
// objDestruyeRegalos stands; Santa walks on y 340, in front of the belt,
// between a wall at the left edge and the sack (846, 366), which stands
// against a wall at the right edge. Santa starts between the belt's end and
// the sack, facing left. The reindeer walks on the floor below him and the
// sleigh is parked in the bottom-right corner, away from what the player taps.
void declareScene(rt::Engine& engine) {
  using levels::place;
  rt::SceneDecl* s = levels::fixedScene(engine, workshop::kScene, "bTaller");
  if (s == nullptr) return;
  s->layout = {
      place("objSonidolvl1", 0, 0),
      objPared::placement(0, 0, 30, rt::kViewHeight),
      objPared::placement(892, 0, 8, rt::kViewHeight),
      place("objDestruyeRegalos", 634, 298),
      place("objTrineoDecoracion", 778, 448),
      place("objReno", 150, 452),
      place("objSanta", 700, workshop::kWalkLineY),
      place("objPausa", 0, 0),
      // The tap pause button, top left, clear of the clock and the counters.
      place("objMenu", levels::kPauseButtonX, levels::kPauseButtonY),
  };
}

}  // namespace

void registerWorkshop(Nevoria& game) {
  registerClasses(game.engine().classes());
  declareScene(game.engine());
}

}  // namespace nevoria
