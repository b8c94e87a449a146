#include "levels/landing/register.hpp"

#include "core/nevoria.hpp"
#include "levels/landing/landing_look.hpp"
#include "levels/landing/obj_accidentado.hpp"
#include "levels/landing/obj_aterrizar_limitador.hpp"
#include "levels/landing/obj_boton_abajo.hpp"
#include "levels/landing/obj_boton_stop.hpp"
#include "levels/landing/obj_derecha_aterrizar.hpp"
#include "levels/landing/obj_eliminar.hpp"
#include "levels/landing/obj_entendidor6.hpp"
#include "levels/landing/obj_exito_ganar.hpp"
#include "levels/landing/obj_pausar6.hpp"
#include "levels/landing/obj_tiempo_aterrizar.hpp"
#include "levels/landing/obj_trineo_aterrizar.hpp"
#include "levels/shared/level_scene.hpp"
#include "levels/take_off/obj_zona_invisible.hpp"

namespace nevoria {

namespace {

void registerClasses(rt::ClassRegistry& c) {
  c.add<objPausar6>();
  c.add<objEntendidor6>();
  c.add<objTrineoAterrizar>();
  c.add<objDerechaAterrizar>();
  c.add<objBotonAbajo>();
  c.add<objAterrizarLimitador>();
  c.add<objBotonStop>();
  c.add<objEliminar>();
  c.add<objAccidentado>();
  c.add<objTiempoAterrizar>();
  c.add<objExitoGanar>();
}

// The runway at home, 2000 × 506; the view follows the sleigh along it.
// The sleigh flies in high on the left; the landing strip's marker covers
// the snow of the first screen from the runway's surface down, and the
// crash zone is the far end of the runway.
void declareScene(rt::Engine& engine) {
  using namespace landing;
  rt::SceneDecl* s = levels::levelScene(engine, kScene);
  if (s == nullptr) return;
  s->width = kRunwayLength;
  s->height = rt::kViewHeight;
  s->viewX = 0;
  s->viewY = 0;
  s->followClass = "objTrineoAterrizar";
  s->borderX = kFollowBorder;
  s->borderY = 0;
  s->layers = {rt::LayerDecl{"bAterrizar", "bAterrizar", 0}};
  s->layout = {
      levels::place("objSonidolvl2", 0, 0),
      objZonaInvisible::placement("objAterrizarLimitador", 0, kRunwayTop, rt::kViewWidth,
                                  rt::kViewHeight - kRunwayTop),
      objZonaInvisible::placement("objEliminar", kCrashLeft, 0, kRunwayLength - kCrashLeft, rt::kViewHeight),
      levels::place("objPausar6", 0, 0),
  };
  s->onCreate = nullptr;
}

}  // namespace

void registerLanding(Nevoria& game) {
  registerClasses(game.engine().classes());
  declareScene(game.engine());
}

}  // namespace nevoria
