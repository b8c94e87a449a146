#include "levels/register_village_take_off_landing.hpp"

#include <string>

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
#include "levels/village/obj_boton_dejar.hpp"
#include "levels/village/obj_creador_duendes.hpp"
#include "levels/village/obj_duende.hpp"
#include "levels/village/obj_entendido_aventura.hpp"
#include "levels/village/obj_flecha_verde.hpp"
#include "levels/village/obj_iniciador_av.hpp"
#include "levels/village/obj_obstaculo_villa.hpp"
#include "levels/village/obj_puntaje_tiempo.hpp"
#include "levels/village/obj_santa_aventura.hpp"
#include "levels/village/village_look.hpp"
#include "levels/village/village_scene.hpp"

namespace nevoria {

namespace {

rt::Placement place(const char* cls, double x, double y) {
  return rt::Placement{cls, x, y, {}, {}};
}

void registerClasses(rt::ClassRegistry& c) {
  // The village, and the walking elves other scenes reuse.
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
  // The take-off, and the decor other scenes reuse.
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
  // The landing.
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

// The scene a level fills, or null (logged) when the scene order lacks it.
rt::SceneDecl* levelScene(rt::Engine& engine, const char* name) {
  rt::SceneDecl* s = engine.sceneDecl(name);
  if (s == nullptr) engine.log().line(std::string("story levels: no scene ") + name + " to fill");
  return s;
}

// The take-off field, 900 × 506, seen whole. The sleigh stands on the snow
// at the left, the reindeer and the elf beside it. The ceiling runs along
// the top edge; the take-off zone is the sky, the failure zone the ground
// past the right edge (see take_off_look.hpp). The take-off zone is placed
// before the failure zone and the ceiling before both, so a sleigh touching
// the ceiling and the sky flies off, and one touching the sky and the
// failure zone in one frame takes off.
void declareTakeOff(Nevoria& game) {
  rt::SceneDecl* found = levelScene(game.engine(), take_off::kScene);
  if (found == nullptr) return;
  rt::SceneDecl& s = *found;
  s.width = rt::kViewWidth;
  s.height = rt::kViewHeight;
  s.viewX = 0;
  s.viewY = 0;
  s.followClass.clear();
  s.layers = {rt::LayerDecl{"bDespegar", "bDespegar", 0}};
  s.layout = {
      place("objSonidolvl2", 0, 0),
      objZonaInvisible::placement("objLimitadorArriba", take_off::kCeilingLeft, take_off::kCeilingTop,
                                  take_off::kCeilingWidth, take_off::kCeilingHeight),
      objZonaInvisible::placement("objDespegarPaseNivel", take_off::kTakeOffLeft, take_off::kTakeOffTop,
                                  take_off::kTakeOffRight - take_off::kTakeOffLeft,
                                  take_off::kSkyLine - take_off::kTakeOffTop),
      objZonaInvisible::placement("objNoDespega", take_off::kFailureLeft, take_off::kSkyLine,
                                  take_off::kFailureRight - take_off::kFailureLeft,
                                  take_off::kFailureBottom - take_off::kSkyLine),
      place("objPausa2Desp", 0, 0),
  };
  s.onCreate = nullptr;
}

// The runway at home, 2000 × 506; the view follows the sleigh along it.
// The sleigh flies in high on the left; the landing strip's marker covers
// the snow of the first screen from the runway's surface down, and the
// crash zone is the far end of the runway.
void declareLanding(Nevoria& game) {
  rt::SceneDecl* found = levelScene(game.engine(), landing::kScene);
  if (found == nullptr) return;
  rt::SceneDecl& s = *found;
  s.width = landing::kRunwayLength;
  s.height = rt::kViewHeight;
  s.viewX = 0;
  s.viewY = 0;
  s.followClass = "objTrineoAterrizar";
  s.borderX = landing::kFollowBorder;
  s.borderY = 0;
  s.layers = {rt::LayerDecl{"bAterrizar", "bAterrizar", 0}};
  s.layout = {
      place("objSonidolvl2", 0, 0),
      objZonaInvisible::placement("objAterrizarLimitador", 0, landing::kRunwayTop, rt::kViewWidth,
                                  rt::kViewHeight - landing::kRunwayTop),
      objZonaInvisible::placement("objEliminar", landing::kCrashLeft, 0,
                                  landing::kRunwayLength - landing::kCrashLeft, rt::kViewHeight),
      place("objPausar6", 0, 0),
  };
  s.onCreate = nullptr;
}

}  // namespace

void registerVillageTakeOffLanding(Nevoria& game) {
  registerClasses(game.engine().classes());
  village::declareScene(game.engine());
  declareTakeOff(game);
  declareLanding(game);
}

}  // namespace nevoria
