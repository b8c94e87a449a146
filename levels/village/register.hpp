#pragma once
// The village (rVilla, story level 5): its classes, with the walking elves
// other scenes reuse, and its scene.

namespace nevoria {

class Nevoria;

void registerVillage(Nevoria& game);

}  // namespace nevoria
