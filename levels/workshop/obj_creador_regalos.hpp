#pragma once
// objCreadorRegalos: the gift spawner, made when play starts. From its
// creation (frames):
//   timer 0 at 1, every 80:   a present at the belt's start
//   timer 1 at 40, every 80:  a toy there
//   timer 3 at 128:           every toy on the belt takes the horse look (arms 4)
//   timer 4 at 209:           every toy on the belt takes the doll look
//   timer 2 at 169:           every present on the belt takes the doll look (arms 5)
//   timer 5 at 330:           every present on the belt takes the horse look
// The looks are for the eye only: every gift is handled alike.

#include "core/game_object.hpp"

namespace nevoria {

class objCreadorRegalos : public GameObject {
  NV_CLASS(objCreadorRegalos, GameObject)
 public:
  static constexpr double kPresentFirst = 1;
  static constexpr double kToyFirst = 40;
  static constexpr double kEvery = 80;
  static constexpr double kToysHorseAt = 128;
  static constexpr double kToysDollAfter = 81;
  static constexpr double kPresentsDollAt = 169;
  static constexpr double kPresentsHorseAfter = 161;

  void onCreate() override;
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
};

}  // namespace nevoria
