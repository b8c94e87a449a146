#pragma once
// What the turbo button hands to the sleigh that rides the turbo in its
// scene: the race's objSantaCarreras, and the Xtreme run's sleigh when it
// takes part. The button finds the first active instance of the scene that
// offers TurboRider (level_hooks' findHook) and tells it when the turbo
// begins (the button has just been made) and when its time is up (just
// before the button removes itself). A button removed by someone else ends
// without telling: what the turbo changed then stays.

namespace nevoria {

class TurboRider {
 public:
  virtual ~TurboRider() = default;
  virtual void turboBegins() = 0;
  virtual void turboEnds() = 0;
};

}  // namespace nevoria
