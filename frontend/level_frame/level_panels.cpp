/*
 * Puts up the dimming screen, reading the view's corner only once, at the call.
 */
#include "frontend/level_frame/level_panels.hpp"

#include "frontend/level_frame/obj_pantalla_negra.hpp"

namespace nevoria::levels {

void dimScreen(rt::Engine& engine, double depth) {
  engine.create<objPantallaNegra>(engine.viewX(), engine.viewY())->setDepth(depth);
}

}  // namespace nevoria::levels
