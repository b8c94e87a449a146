#pragma once
// Registers the store and the advertising objects: the object classes, the scenes it fills in (declared
// first, in the scene order, by the game's composition) and what must
// happen when the program starts.

namespace nevoria {

class Nevoria;

void registerStore(Nevoria& game);

}  // namespace nevoria
