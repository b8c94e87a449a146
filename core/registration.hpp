#pragma once
// Each subsystem registers its object classes, fills in the scenes it owns
// (every scene is first declared with a stand-in layout, in the scene
// order) and adds what must happen when the program starts.

namespace nevoria {

class Nevoria;

void registerCore(Nevoria& game);
void registerFrontend(Nevoria& game);
void registerStore(Nevoria& game);
void registerLevels(Nevoria& game);
void registerRacing(Nevoria& game);
void registerXtreme(Nevoria& game);

}  // namespace nevoria
