#pragma once
// The bakery (rGalletas, story level 3): its classes and its scene.

namespace nevoria {

class Nevoria;

void registerBakery(Nevoria& game);

}  // namespace nevoria
