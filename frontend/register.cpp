#include "frontend/register.hpp"

#include <functional>

#include "core/nevoria.hpp"
#include "core/obj_globales.hpp"
#include "frontend/cloud/obj_panel_nube.hpp"
#include "frontend/joystick/register_joystick.hpp"
#include "frontend/level_frame/register_level_frame.hpp"
#include "frontend/level_select/register_level_select.hpp"
#include "frontend/title/obj_aceptar_reset.hpp"
#include "frontend/title/obj_bucle_cascabeles.hpp"
#include "frontend/title/obj_cancel_reset.hpp"
#include "frontend/title/obj_continuar.hpp"
#include "frontend/title/obj_cup.hpp"
#include "frontend/title/obj_desde_inicio.hpp"
#include "frontend/title/obj_idioma.hpp"
#include "frontend/title/obj_info_autor.hpp"
#include "frontend/title/obj_iniciar.hpp"
#include "frontend/title/obj_logo.hpp"
#include "frontend/title/obj_marcador.hpp"
#include "frontend/title/obj_niveles.hpp"
#include "frontend/title/obj_nube.hpp"
#include "frontend/title/obj_obtener_recompensa.hpp"
#include "frontend/title/obj_recordatorio.hpp"
#include "frontend/title/obj_reset_modo_historia.hpp"
#include "frontend/title/obj_sonido_inicio.hpp"
#include "frontend/title/obj_sound.hpp"
#include "frontend/title/obj_tienda.hpp"
#include "frontend/title/obj_trineo_extremo.hpp"

namespace nevoria {

namespace {

void registerTitleClasses(rt::ClassRegistry& c) {
  c.add<objSonidoInicio>();
  c.add<objBucleCascabeles>();
  c.add<objSound>();
  c.add<objIdioma>();
  c.add<objLogo>();
  c.add<objIniciar>();
  c.add<objTienda>();
  c.add<objNiveles>();
  c.add<objTrineoExtremo>();
  c.add<objCup>();
  c.add<objResetModoHistoria>();
  c.add<objInfoAutor>();
  c.add<objObtenerRecompensa>();
  c.add<objContinuar>();
  c.add<objDesdeInicio>();
  c.add<objAceptarReset>();
  c.add<objCancelReset>();
  c.add<objNube>();
  c.add<objMarcador>();
  c.add<objPanelNube>();
  c.add<objRecordatorio>();
}

std::function<void(rt::Instance&)> scaled(double s) {
  return [s](rt::Instance& i) { i.setScale(s); };
}

// The title, on a 900 × 506 landscape screen:
//  - the logo at the top centre; the cloud button and the language and
//    sound switches in the top-right corner;
//  - the store and Xtreme buttons on the left and right of the lower half,
//    the level-select and cup buttons (once bought) under them, the small
//    leaderboard button over the Xtreme button;
//  - the story button, the largest, at the bottom centre; the small reset
//    button at the bottom right, the credit line at the bottom left.
// A tap reaches every button under it, and the dialogs stand at fixed
// places in the middle (the reward panel over 320–610 × 100–380, the two
// dialog buttons over 365–685 × 170–220), so no button stands under them:
// the middle holds only the logo, which takes no taps.
void declareTitle(Nevoria& game) {
  rt::SceneDecl& s = *game.engine().sceneDecl("rInicio");
  s.layers = {rt::LayerDecl{"bInicio", "bInicio", 0}};
  constexpr double kSideButtonScale = 0.75;
  constexpr double kStoryScale = 1.25;
  constexpr double kSwitchScale = 0.7;
  constexpr double kCloudX = 705;    // beside the language switch
  constexpr double kRemindX = 625;   // beside the cloud button
  constexpr double kBoardRow = 236;  // the leaderboard, over the Xtreme button
  constexpr double kLeftColumn = 115, kRightColumn = 785, kUpperRow = 300, kLowerRow = 375;
  s.layout = {
      // The start-up pass runs first: every other object reads the state it loads.
      rt::Placement{"objGlobales", 0, 0, {}, {}},
      rt::Placement{"objSonidoInicio", 0, 0, {}, {}},
      rt::Placement{"objBucleCascabeles", 0, 0, {}, {}},
      rt::Placement{"objLogo", 450, 160, {}, {}},
      rt::Placement{"objIniciar", 450, 432, {}, scaled(kStoryScale)},
      rt::Placement{"objTienda", kLeftColumn, kUpperRow, {}, scaled(kSideButtonScale)},
      rt::Placement{"objTrineoExtremo", kRightColumn, kUpperRow, {}, scaled(kSideButtonScale)},
      rt::Placement{"objMarcador", kRightColumn, kBoardRow, {}, scaled(kSwitchScale)},
      rt::Placement{"objNiveles", kLeftColumn, kLowerRow, {}, scaled(kSideButtonScale)},
      rt::Placement{"objCup", kRightColumn, kLowerRow, {}, scaled(kSideButtonScale)},
      rt::Placement{"objResetModoHistoria", 800, 455, {}, {}},
      rt::Placement{"objIdioma", 790, 45, {}, scaled(kSwitchScale)},
      rt::Placement{"objSound", 868, 45, {}, scaled(kSwitchScale)},
      rt::Placement{"objNube", kCloudX, 45, {}, scaled(kSwitchScale)},
      rt::Placement{"objRecordatorio", kRemindX, 45, {}, scaled(kSwitchScale)},
      rt::Placement{"objInfoAutor", 20, 440, {}, {}},
      rt::Placement{"objObtenerRecompensa", 465, 340, {}, {}},
  };
  // The overlay space is the title's view, for the rest of the run.
  s.onCreate = [](rt::Engine& e) { e.setOverlaySize(rt::kViewWidth, rt::kViewHeight); };
}

}  // namespace

void registerFrontend(Nevoria& game) {
  registerTitleClasses(game.engine().classes());
  declareTitle(game);
  registerJoystick(game);
  registerLevelSelect(game);
  registerLevelFrame(game);
}

}  // namespace nevoria
