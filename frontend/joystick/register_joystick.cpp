/*
 * Makes the stick's class known to the engine and declares a scene holding one stick.
 */
#include "frontend/joystick/register_joystick.hpp"

#include "core/nevoria.hpp"
#include "frontend/joystick/obj_area_control.hpp"

namespace nevoria {

void registerJoystick(Nevoria& game) {
  game.engine().classes().add<objAreaControl>();
  rt::SceneDecl s;
  s.name = kJoystickTestScene;
  s.layers = {rt::LayerDecl{"bVilla", "bVilla", 0}};
  // The 0, 0 does not place the drawing: onCreate picks the centre by scene name, here 110, 370.
  s.layout = {rt::Placement{"objAreaControl", 0, 0, {}, {}}};
  game.engine().addScene(std::move(s));
}

}  // namespace nevoria
