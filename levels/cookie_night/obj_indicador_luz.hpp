#pragma once
// objIndicadorLuz: a light marker, the place Santa is to go. Made at 0.6 of
// its size; a tap on it, while Santa is there, sends him to the marker's x
// on the marker line (a tap while he walks to it aims him at the same point
// again). Santa removes it when he reaches it.

#include "core/game_object.hpp"

namespace nevoria {

class objIndicadorLuz : public GameObject {
  NV_CLASS(objIndicadorLuz, GameObject)
 public:
  static constexpr const char* kImage = "sprIndicadorLuz";
  static constexpr double kScale = 0.6;
  objIndicadorLuz() { setImage(kImage); }
  void onCreate() override { setScale(kScale); }
  void onPress(int touch) override;
};

}  // namespace nevoria
