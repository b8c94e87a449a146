#include "levels/take_off/register.hpp"

#include "core/nevoria.hpp"
#include "levels/shared/level_scene.hpp"
#include "levels/take_off/ob_mensaje_del_juego.hpp"
#include "levels/take_off/obj_boton_arriba.hpp"
#include "levels/take_off/obj_boton_derecha.hpp"
#include "levels/take_off/obj_casas_fondo.hpp"
#include "levels/take_off/obj_copo.hpp"
#include "levels/take_off/obj_creador.hpp"
#include "levels/take_off/obj_despegar_pase_nivel.hpp"
#include "levels/take_off/obj_despegar_trineo.hpp"
#include "levels/take_off/obj_duende_pequeno.hpp"
#include "levels/take_off/obj_entendido2_desp.hpp"
#include "levels/take_off/obj_limitador_arriba.hpp"
#include "levels/take_off/obj_no_despega.hpp"
#include "levels/take_off/obj_pausa2_desp.hpp"
#include "levels/take_off/obj_tiempo_despegar.hpp"
#include "levels/take_off/take_off_look.hpp"

namespace nevoria {

namespace {

// The take-off's classes, and the decor other scenes reuse.
void registerClasses(rt::ClassRegistry& c) {
  c.add<objPausa2Desp>();
  c.add<objEntendido2Desp>();
  c.add<objDespegarTrineo>();
  c.add<objBotonDerecha>();
  c.add<objBotonArriba>();
  c.add<objTiempoDespegar>();
  c.add<objLimitadorArriba>();
  c.add<objNoDespega>();
  c.add<objDespegarPaseNivel>();
  c.add<objCreador>();
  c.add<objCopo>();
  c.add<obMensajeDelJuego>();
  c.add<objDuendePequeno>();
  c.add<objCasasFondo>();
}

// The take-off field, 900 × 506, seen whole. The sleigh stands on the snow
// at the left, the reindeer and the elf beside it. The ceiling runs along
// the top edge; the take-off zone is the sky, the failure zone the ground
// past the right edge (see take_off_look.hpp). The take-off zone is placed
// before the failure zone and the ceiling before both, so a sleigh touching
// the ceiling and the sky flies off, and one touching the sky and the
// failure zone in one frame takes off.
void declareScene(rt::Engine& engine) {
  using namespace take_off;
  rt::SceneDecl* s = levels::fixedScene(engine, kScene, "bDespegar");
  if (s == nullptr) return;
  s->layout = {
      levels::place("objSonidolvl2", 0, 0),
      objZonaInvisible::placement("objLimitadorArriba", kCeilingLeft, kCeilingTop, kCeilingWidth,
                                  kCeilingHeight),
      objZonaInvisible::placement("objDespegarPaseNivel", kTakeOffLeft, kTakeOffTop,
                                  kTakeOffRight - kTakeOffLeft, kSkyLine - kTakeOffTop),
      objZonaInvisible::placement("objNoDespega", kFailureLeft, kSkyLine, kFailureRight - kFailureLeft,
                                  kFailureBottom - kSkyLine),
      levels::place("objPausa2Desp", 0, 0),
  };
}

}  // namespace

void registerTakeOff(Nevoria& game) {
  registerClasses(game.engine().classes());
  declareScene(game.engine());
}

}  // namespace nevoria
