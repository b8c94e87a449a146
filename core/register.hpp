#pragma once
// Registers the start-up object and the scene change: the object classes, the scenes it fills in (declared
// first, in the scene order, by the game's composition) and what must
// happen when the program starts.

namespace nevoria {

class Nevoria;

void registerCore(Nevoria& game);

}  // namespace nevoria
