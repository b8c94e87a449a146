/*
 * Turns a running take-off into a lost one in a single call, with the caller choosing the message
 * and where the retry button stands. The field is frozen first, then the panels go up, then the
 * play objects are removed. The argument `by` serves only to reach the engine and is not used
 * afterwards.
 */
#include "levels/take_off/take_off_end.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "levels/take_off/obj_boton_arriba.hpp"
#include "levels/take_off/obj_boton_derecha.hpp"
#include "levels/take_off/obj_creador.hpp"
#include "levels/take_off/obj_despegar_trineo.hpp"
#include "levels/take_off/obj_tiempo_despegar.hpp"
#include "levels/take_off/take_off_look.hpp"
#include "levels/village/obj_duende.hpp"
#include "levels/workshop/obj_reno.hpp"

namespace nevoria::take_off {

namespace {
constexpr double kMessageX = 480, kMessageY = 160;
}  // namespace

void lose(GameObject& by, const std::string& message, double retryX, double retryY) {
  rt::Engine& e = by.engine();
  // The scene may have no background layer; then there is nothing to stop.
  if (rt::Layer* field = e.background()) field->hspeed = 0;
  levels::dimScreen(e, kDimDepth);
  levels::placeWithImage<objAviso>(e, kMessageX, kMessageY, message, kPanelDepth);
  levels::placeAt<objReiniciar>(e, retryX, retryY, kPanelButtonDepth);
  e.removeAll<objDespegarTrineo>();
  e.removeAll<objReno>();
  // Removing by the common kind takes elves walking either way.
  e.removeAll<objDuendeCaminante>();
  e.removeAll<objCreador>();
  e.removeAll<objBotonArriba>();
  e.removeAll<objBotonDerecha>();
  e.removeAll<objTiempoDespegar>();
}

}  // namespace nevoria::take_off
