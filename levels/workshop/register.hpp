#pragma once
// The workshop (rTallerSanta, story level 1): its classes and its scene.

namespace nevoria {

class Nevoria;

void registerWorkshop(Nevoria& game);

}  // namespace nevoria
