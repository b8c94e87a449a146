#pragma once
// objMarcador: the small trophy button beside the Xtreme button; it opens
// the Xtreme leaderboard 3 frames after the tap.

#include "core/game_object.hpp"

namespace nevoria {

class objMarcador : public GameObject {
  NV_CLASS(objMarcador, GameObject)
 public:
  static constexpr const char* kImage = "sprBtnMarcador";
  static constexpr const char* kBoardScene = "rMarcadorExtremo";
  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
