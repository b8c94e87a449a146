#pragma once
// objTrineoAterrizar: Santa's sleigh coming home, in the skin
// GameState.TrineoSanta names. It flies in from the left at 20 px a frame
// with its bells ringing and stops 20 frames later, 400 px in; the buttons
// then bring it down, and on the runway it rolls on until it is braked.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objTrineoAterrizar : public GameObject {
  NV_CLASS(objTrineoAterrizar, GameObject)
 public:
  static constexpr double kFlyIn = 20, kFlyInFrames = 20;

  void onCreate() override;
  void onTimer(int n) override;
  void describe(rt::FieldSink& sink) const override;

  void showNormal(double animation);
  void showDown(double animation);
  /// It has touched the runway: the fly-in's stop no longer applies.
  void touchDown() { stopTimer(0); }

  std::string trineo, trineoDown, trineoUp;
};

}  // namespace nevoria
