#include "levels/cookie_night/register.hpp"

#include "core/nevoria.hpp"
#include "levels/cookie_night/cookie_night_look.hpp"
#include "levels/cookie_night/ob_entendido4.hpp"
#include "levels/cookie_night/obj_boton_galletas1.hpp"
#include "levels/cookie_night/obj_boton_leche1.hpp"
#include "levels/cookie_night/obj_emergente.hpp"
#include "levels/cookie_night/obj_indicador_luz.hpp"
#include "levels/cookie_night/obj_inicior4.hpp"
#include "levels/cookie_night/obj_regalos_dejar.hpp"
#include "levels/cookie_night/obj_santa_galletas.hpp"
#include "levels/cookie_night/tiempor4.hpp"
#include "levels/shared/level_scene.hpp"
#include "levels/shared/obj_pared.hpp"

namespace nevoria {

namespace {

void registerClasses(rt::ClassRegistry& c) {
  c.add<objinicior4>();
  c.add<obEntendido4>();
  c.add<objSantaGalletas>();
  c.add<Tiempor4>();
  c.add<objIndicadorLuz>();
  c.add<objBotonGalletas1>();
  c.add<objBotonLeche1>();
  c.add<objEmergente>();
  c.add<objRegalosDejar>();
}

// The living room, 900 × 506, seen whole: the fireplace on the right, from
// which Santa comes; the tree in the middle (the first marker, for the
// gifts); the table with the cookies and milk on the left (the second
// marker). Walls close the room along its edges, clear of Santa's flight
// from the fireplace and of his walks to both markers. The music box plays
// Silent Night.
void declareScene(rt::Engine& engine) {
  using levels::place;
  rt::SceneDecl* s = levels::fixedScene(engine, cookie_night::kScene, "bCasa");
  if (s == nullptr) return;
  s->layout = {
      place("objSonidolvl5", 0, 0),
      objPared::placement(0, 0, 40, rt::kViewHeight),
      objPared::placement(894, 0, 6, rt::kViewHeight),
      objPared::placement(0, 0, rt::kViewWidth, 50),
      objPared::placement(0, 486, rt::kViewWidth, 20),
      place("objinicior4", 0, 0),
      place("objMenu", levels::kPauseButtonX, levels::kPauseButtonY),
  };
}

}  // namespace

void registerCookieNight(Nevoria& game) {
  registerClasses(game.engine().classes());
  declareScene(game.engine());
}

}  // namespace nevoria
