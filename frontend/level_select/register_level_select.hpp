#pragma once
// The level select: its classes and the scene rNiveles.

namespace nevoria {

class Nevoria;

void registerLevelSelect(Nevoria& game);

}  // namespace nevoria
