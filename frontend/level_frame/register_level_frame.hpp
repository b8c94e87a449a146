#pragma once
// Registers the level frame's objects (and the level music objects), so
// scene layouts and scripts can make them by name.

namespace nevoria {

class Nevoria;

void registerLevelFrame(Nevoria& game);

}  // namespace nevoria
