#pragma once
// What the village's win and its time-up both take away when play ends.

namespace rt {
class Engine;
}

namespace nevoria::village {

/// The elf traffic spawner.
void removeSpawner(rt::Engine& engine);
/// The music, the clock, the joystick, every arrow, Santa, every leave
/// button, every walking elf and every elf sleigh.
void removePlay(rt::Engine& engine);

}  // namespace nevoria::village
