// The story levels' classes and scenes: the workshop (rTallerSanta), the
// bakery (rGalletas) and cookie night (rCasa).

#include <functional>

#include "core/nevoria.hpp"
#include "levels/register.hpp"
#include "levels/bakery/bakery_look.hpp"
#include "levels/bakery/obj_animaciones.hpp"
#include "levels/bakery/obj_avisos_hornea_galletas.hpp"
#include "levels/bakery/obj_btn_decorar.hpp"
#include "levels/bakery/obj_btn_hornea.hpp"
#include "levels/bakery/obj_btn_mezcla_harina.hpp"
#include "levels/bakery/obj_crea_duendes_galletas.hpp"
#include "levels/bakery/obj_duende_galletas.hpp"
#include "levels/bakery/obj_entendido_hornea.hpp"
#include "levels/bakery/obj_iniciador_hornea.hpp"
#include "levels/bakery/obj_ordenes.hpp"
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
#include "levels/register_delivery_and_post.hpp"
#include "levels/register_village_take_off_landing.hpp"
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

rt::Placement place(const char* cls, double x, double y) {
  return rt::Placement{cls, x, y, {}, {}};
}

/// A fixed 900 × 506 scene seen whole, with one background layer.
rt::SceneDecl& fixedScene(Nevoria& game, const char* name, const char* background) {
  rt::SceneDecl& s = *game.engine().sceneDecl(name);
  s.width = rt::kViewWidth;
  s.height = rt::kViewHeight;
  s.viewX = 0;
  s.viewY = 0;
  s.followClass.clear();
  s.layers = {rt::LayerDecl{background, background, 0}};
  s.onCreate = nullptr;
  return s;
}

// ---- Workshop ----------------------------------------------------------------

void registerWorkshopClasses(rt::ClassRegistry& c) {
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
// Where the tap-pause levels put their pause button (overlay coordinates).
constexpr double kPauseButtonX = 45;
constexpr double kPauseButtonY = 45;

void declareWorkshop(Nevoria& game) {
  rt::SceneDecl& s = fixedScene(game, workshop::kScene, "bTaller");
  s.layout = {
      place("objSonidolvl1", 0, 0),
      objPared::placement(0, 0, 30, rt::kViewHeight),
      objPared::placement(892, 0, 8, rt::kViewHeight),
      place("objDestruyeRegalos", 634, 298),
      place("objTrineoDecoracion", 778, 448),
      place("objReno", 150, 452),
      place("objSanta", 700, workshop::kWalkLineY),
      place("objPausa", 0, 0),
      // The tap pause button, top left, clear of the clock and the counters.
      place("objMenu", kPauseButtonX, kPauseButtonY),
  };
}

// ---- Bakery ------------------------------------------------------------------

void registerBakeryClasses(rt::ClassRegistry& c) {
  c.add<objIniciadorHornea>();
  c.add<objEntendidoHornea>();
  c.add<objBtnMezclaHarina>();
  c.add<objBtnHornea>();
  c.add<objBtnDecorar>();
  c.add<objOrdenes>();
  c.add<objCreaDuendesGalletas>();
  c.add<objDuendeGalletas>();
  c.add<objDuendeGalletasIzq>();
  c.add<objAvisosHorneaGalletas>();
  c.add<objMezclando>();
  c.add<objHorneando>();
  c.add<objDecorando>();
}

// The bakery kitchen, 900 × 506, seen whole: the stations on the dark board
// at the left, the elves' row in the middle (y 315, x 300 to 650), the
// status panels on the right, the animations on the counter below. Its
// starter plays the level's music itself.
void declareBakery(Nevoria& game) {
  rt::SceneDecl& s = fixedScene(game, bakery::kScene, "bGalletas");
  s.layout = {place("objIniciadorHornea", 0, 0)};
}

// ---- Cookie night ------------------------------------------------------------

void registerCookieNightClasses(rt::ClassRegistry& c) {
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
void declareCookieNight(Nevoria& game) {
  rt::SceneDecl& s = fixedScene(game, cookie_night::kScene, "bCasa");
  s.layout = {
      place("objSonidolvl5", 0, 0),
      objPared::placement(0, 0, 40, rt::kViewHeight),
      objPared::placement(894, 0, 6, rt::kViewHeight),
      objPared::placement(0, 0, rt::kViewWidth, 50),
      objPared::placement(0, 486, rt::kViewWidth, 20),
      place("objinicior4", 0, 0),
      place("objMenu", kPauseButtonX, kPauseButtonY),
  };
}

}  // namespace

void registerLevels(Nevoria& game) {
  rt::ClassRegistry& classes = game.engine().classes();
  classes.add<objPared>();
  registerWorkshopClasses(classes);
  declareWorkshop(game);
  registerBakeryClasses(classes);
  declareBakery(game);
  registerCookieNightClasses(classes);
  declareCookieNight(game);
  registerVillageTakeOffLanding(game);
  registerDeliveryAndPost(game);
}

}  // namespace nevoria
