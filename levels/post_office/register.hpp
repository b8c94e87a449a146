#pragma once
// The post office (rCorreo, story level 2): its classes and its scene.

namespace nevoria {

class Nevoria;

void registerPostOffice(Nevoria& game);

}  // namespace nevoria
