#pragma once
// objDespegarTrineo: Santa's sleigh on the take-off field, in the skin
// GameState.TrineoSanta names. It stands still, its normal image stopped at
// the first frame, until the buttons push and lift it; its depth is minus
// the y it was made at.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objDespegarTrineo : public GameObject {
  NV_CLASS(objDespegarTrineo, GameObject)
 public:
  void onCreate() override;
  void describe(rt::FieldSink& sink) const override;

  /// The normal image, from its first frame, at an animation speed.
  void showNormalFromStart(double animation);
  void showNormal(double animation);
  void showUp(double animation);
  void showDown(double animation);

  std::string trineo, trineoDown, trineoUp;
};

}  // namespace nevoria
