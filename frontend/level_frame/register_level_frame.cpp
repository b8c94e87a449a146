/*
 * Adds the level frame's concrete classes to the engine's class registry, then passes the same
 * registry on so the music objects join it. The abstract objBotonPausa is left out: it leaves its
 * menu steps to derived classes and cannot be created, so its three derived buttons are added
 * instead.
 */
#include "frontend/level_frame/register_level_frame.hpp"

#include "core/nevoria.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_control.hpp"
#include "frontend/level_frame/obj_creador_nive_menu.hpp"
#include "frontend/level_frame/obj_entendido.hpp"
#include "frontend/level_frame/obj_menu.hpp"
#include "frontend/level_frame/obj_menu_gui.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "frontend/level_frame/obj_pantalla_pausa.hpp"
#include "frontend/level_frame/obj_pause_letras.hpp"
#include "frontend/level_frame/obj_promo_tienda.hpp"
#include "frontend/level_frame/obj_regresar.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_salir.hpp"
#include "frontend/level_frame/obj_siguiente.hpp"
#include "frontend/music/register_music.hpp"

namespace nevoria {

// A new level frame class needs its include and its own line here before a layout or script can
// make it by name.
void registerLevelFrame(Nevoria& game) {
  rt::ClassRegistry& c = game.engine().classes();
  c.add<objPantallaNegra>();
  c.add<objAviso>();
  c.add<objAvisoDentroJuego>();
  c.add<objEntendido>();
  c.add<objEntendidoDentroJuego>();
  c.add<objReiniciar>();
  c.add<objSiguiente>();
  c.add<objSalir>();
  c.add<objPromoTienda>();
  c.add<objMenuGUI>();
  c.add<objMenu>();
  c.add<objControl>();
  c.add<objPantallaPausa>();
  c.add<objPauseLetras>();
  c.add<objReiniciarMenu>();
  c.add<objSalirMenu>();
  c.add<objRegresar>();
  c.add<objCreadorNiveMenu>();
  registerMusic(c);
}

}  // namespace nevoria
