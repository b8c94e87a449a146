#pragma once
// objCopo: a snowflake of the snowfall. It falls straight down at 20 px a
// frame; its spawner makes it jump to a random spot of the scene from time
// to time.

#include "core/game_object.hpp"

namespace nevoria {

class objCopo : public GameObject {
  NV_CLASS(objCopo, GameObject)
 public:
  static constexpr const char* kImage = "sprCopo";
  static constexpr double kFall = 20;
  /// Spots lie on a grid of this step.
  static constexpr double kGrid = 60;
  static constexpr int kTries = 100;

  void onCreate() override;
  /// Jumps to a random grid spot of the scene where its image stays inside
  /// the scene and meets nothing solid; after 100 draws without one it stays.
  void scatter();
};

}  // namespace nevoria
