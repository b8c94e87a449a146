#pragma once
// The take-off (rDespegar, story level 6): its classes, with the decor other
// scenes reuse (the snowfall, the hint popup, the late elf), and its scene.

namespace nevoria {

class Nevoria;

void registerTakeOff(Nevoria& game);

}  // namespace nevoria
