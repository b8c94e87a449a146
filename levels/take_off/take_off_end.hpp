#pragma once
// What the take-off's two losses share: the field stops, the dimming screen,
// a message panel and a retry button go up, and the play objects go (the
// sleigh, the reindeer, the elves, the snowfall spawner, both buttons and
// the clock).

#include <string>

namespace nevoria {
class GameObject;
}

namespace nevoria::take_off {

void lose(GameObject& by, const std::string& message, double retryX, double retryY);

}  // namespace nevoria::take_off
