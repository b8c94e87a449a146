#pragma once
// Registers the title, the level frame and its music, the joystick and the level select: the object classes,
// the scenes it fills in (declared first, in the scene order, by the game's composition) and what must happen
// when the program starts.

namespace nevoria {

class Nevoria;

void registerFrontend(Nevoria& game);

}  // namespace nevoria
