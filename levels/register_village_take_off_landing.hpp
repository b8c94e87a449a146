#pragma once
// The village (rVilla, story level 5), the take-off (rDespegar, level 6) and
// the landing (rAterrizar, level 10): their classes, including the decor
// other scenes share (the walking elves, the snowfall, the hint popup, the
// late elf), and the three scenes.

namespace nevoria {

class Nevoria;

void registerVillageTakeOffLanding(Nevoria& game);

}  // namespace nevoria
