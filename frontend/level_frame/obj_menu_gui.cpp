/*
 * Pauses from a virtual key: the key press reaches the inherited toggle, which runs the steps
 * below around the freeze and the wake. Background layers are stopped in beforeFreeze and set
 * going again in afterWake. The menu's contents depend on the scene, and the Xtreme layer's speed
 * is read back from the run's own hooks.
 */
#include "frontend/level_frame/obj_menu_gui.hpp"

#include "frontend/level_frame/frame_look.hpp"
#include "frontend/level_frame/level_hooks.hpp"
#include "frontend/level_frame/obj_pantalla_pausa.hpp"
#include "frontend/level_frame/obj_pause_letras.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_salir.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria {

void objMenuGUI::onCreate() {
  setDepth(frame::kPauseButtonDepth);
  addVirtualKey(kKey, kKeyX, kKeyY, kKeyW, kKeyH);
}

void objMenuGUI::onKeyPress(int code) {
  if (code == kKey) toggle();
}

void objMenuGUI::onDrawOverlay(rt::Painter& p) const {
  const double s = engine().inScene(frame::kVillageScene) ? kVillageScale : kScale;
  p.image(kImage, 0, kKeyX, kKeyY, s, s);
}

void objMenuGUI::beforeFreeze() {
  stopRaceBackground();
  if (engine().inScene(frame::kXtremeScene)) setLayerSpeed(frame::kXtremeLayer, 0);
  // Also clears the banner the previous pause left behind, so repeated pauses do not pile them up.
  engine().removeAll<objBanner>();
}

void objMenuGUI::openMenu() {
  rt::Engine& e = engine();
  if (!frame::inCupRace(e)) e.create<objReiniciarMenu>(kRetryX, kRetryY);
  e.create<objPauseLetras>(kTitleX, kTitleY);
  e.create<objPantallaPausa>(0, 0);
  e.create<objSalirMenu>(kExitX, kExitY);
  e.create<objBanner>(0, 0);
}

// The banner put up for the pause stays.
void objMenuGUI::closeMenu() {
  rt::Engine& e = engine();
  e.removeAll<objReiniciarMenu>();
  e.removeAll<objPauseLetras>();
  e.removeAll<objPantallaPausa>();
  e.removeAll<objSalirMenu>();
}

void objMenuGUI::afterWake() {
  restartRaceBackground();
  if (!engine().inScene(frame::kXtremeScene)) return;
  const XtremeRunFlag* run = findHook<XtremeRunFlag>(engine());
  const XtremeRunPace* pace = findHook<XtremeRunPace>(engine());
  if (run != nullptr && pace != nullptr && run->jugando()) {
    // A dificultad() of 6 sets the speed to -6; without both hooks, or once the run is over, the
    // layer keeps the 0 set before the freeze.
    setLayerSpeed(frame::kXtremeLayer, -pace->dificultad());
  }
}

}  // namespace nevoria
