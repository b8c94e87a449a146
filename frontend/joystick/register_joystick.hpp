#pragma once
// The touch joystick's classes, and a scene to try it in. The levels that
// steer a character create objAreaControl when their play begins; the
// scene rPruebaMando holds only the stick (it comes after every scene of
// the game and nothing leads there: open it with `nevoria --scene
// rPruebaMando`, or `goto rPruebaMando` in a script). A script can also
// make a stick in any scene with `create objAreaControl 0 0`.

namespace nevoria {

class Nevoria;

/// The joystick's own scene, for trying it.
inline constexpr const char* kJoystickTestScene = "rPruebaMando";

void registerJoystick(Nevoria& game);

}  // namespace nevoria
