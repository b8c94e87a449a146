#include "xtreme/register.hpp"

#include "core/nevoria.hpp"
#include "xtreme/obj_boton_en_linea.hpp"
#include "xtreme/obj_boton_ver.hpp"
#include "xtreme/obj_casa_base.hpp"
#include "xtreme/obj_creador_obstaculos_trin_extr.hpp"
#include "xtreme/obj_creador_regalos_extremo.hpp"
#include "xtreme/obj_grabador_extremo.hpp"
#include "xtreme/obj_inicia_trineo_extremo.hpp"
#include "xtreme/obj_marcador_extremo.hpp"
#include "xtreme/obj_menu_extremo.hpp"
#include "xtreme/obj_puntaje_final.hpp"
#include "xtreme/obj_trineo_accidente.hpp"
#include "xtreme/obj_trineo_santa_extremo.hpp"
#include "xtreme/xtreme_scene.hpp"

namespace nevoria {

namespace {

void registerClasses(rt::ClassRegistry& c) {
  c.add<objCasa>();
  c.add<objCasa2>();
  c.add<objCasa3>();
  c.add<objNegocio>();
  c.add<objTrineoAccidente>();
  c.add<objCreadorObstaculosTrinExtr>();
  c.add<objIniciaTrineoExtremo>();
  c.add<objCreadorRegalosExtremo>();
  c.add<objTrineoSantaExtremo>();
  c.add<objMenuExtremo>();
  c.add<objPuntajeFinal>();
  c.add<objGrabadorExtremo>();
  c.add<objVerMarcador>();
  c.add<objPublicarPuntaje>();
  c.add<objMarcadorExtremo>();
  c.add<objBotonVer>();
}

// The run on one fixed screen (the view does not move). The tape comes
// first: it seeds the run's generator before anything draws from it. The
// obstacle spawner comes next: the starter reads its difficulty when it is made.
// The title music plays through the run; the turbo swaps it.
void declareRun(Nevoria& game) {
  rt::SceneDecl& s = *game.engine().sceneDecl(xtreme::kScene);
  s.layers = {rt::LayerDecl{xtreme::kLayer, xtreme::kLayer, 0}};
  s.layout = {
      rt::Placement{"objGrabadorExtremo", 0, 0, {}, {}},
      rt::Placement{"objCreadorObstaculosTrinExtr", 0, 0, {}, {}},
      rt::Placement{"objIniciaTrineoExtremo", 0, 0, {}, {}},
      rt::Placement{"objCreadorRegalosExtremo", 0, 0, {}, {}},
      rt::Placement{"objMenuExtremo", 0, 0, {}, {}},
      rt::Placement{"objAreaControl", 0, 0, {}, {}},
      rt::Placement{"objMenuGUI", 0, 0, {}, {}},
      rt::Placement{"objSonidoInicio", 0, 0, {}, {}},
  };
}

// The leaderboard, over the title's sky, with the exit on its board, at the
// left of the player's rank (under the first column's names, away from the
// Watch buttons).
void declareBoard(Nevoria& game) {
  constexpr double kExitX = 120, kExitY = 420;
  rt::SceneDecl& s = *game.engine().sceneDecl(objVerMarcador::kBoardScene);
  s.layers = {rt::LayerDecl{"bInicio", "bInicio", 0}};
  s.layout = {
      rt::Placement{"objMarcadorExtremo", 0, 0, {}, {}},
      rt::Placement{"objSalir", kExitX, kExitY, {}, {}},
  };
}

}  // namespace

void registerXtreme(Nevoria& game) {
  registerClasses(game.engine().classes());
  declareRun(game);
  declareBoard(game);
}

}  // namespace nevoria
