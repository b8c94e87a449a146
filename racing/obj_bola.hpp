#pragma once
// objBola: a snowball. It flies left at its scene's speed (snowball_lanes)
// and does nothing else: the racers and the sleighs that meet it decide
// what happens. Once it is far past the scene's left edge, where nobody
// can meet it any more, it goes away, so long runs do not pile snowballs up.

#include "core/game_object.hpp"

namespace nevoria {

class objBola : public GameObject {
  NV_CLASS(objBola, GameObject)
 public:
  static constexpr const char* kImage = "sprBola";
  /// Left of this x a snowball is gone for good.
  static constexpr double kGoneX = -400;

  objBola() { setImage(kImage); }
  void onCreate() override;
  void onStep() override {
    if (x() < kGoneX) destroy();
  }
};

}  // namespace nevoria
