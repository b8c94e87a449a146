#pragma once
// The landing (rAterrizar, story level 10): its classes and its scene.

namespace nevoria {

class Nevoria;

void registerLanding(Nevoria& game);

}  // namespace nevoria
