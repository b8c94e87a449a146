#pragma once
// Cookie night (rCasa, story level 8): its classes and its scene.

namespace nevoria {

class Nevoria;

void registerCookieNight(Nevoria& game);

}  // namespace nevoria
