#pragma once
// objCreaDuendesGalletas: the elf spawner, made when play starts. Two
// seconds after its creation, and then every 6 seconds while fewer than 4
// elves have been served (every 4 seconds from then on), it draws i from 0
// to 7 and puts an elf at (300 + 50 i, 315), facing left on the even spots
// and right on the odd ones. Two elves can stand on the same spot.

#include "core/game_object.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objCreaDuendesGalletas : public GameObject {
  NV_CLASS(objCreaDuendesGalletas, GameObject)
 public:
  static constexpr double kFirst = 2 * rt::kFramesPerSecond;
  static constexpr double kSlow = 6 * rt::kFramesPerSecond;
  static constexpr double kFast = 4 * rt::kFramesPerSecond;
  static constexpr double kServedForFast = 4;
  static constexpr int kSpots = 8;
  static constexpr double kRowX = 300, kSpotWidth = 50, kRowY = 315;

  void onCreate() override { setTimer(0, kFirst); }
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void describe(rt::FieldSink& sink) const override;

 private:
  double i_ = 0;
};

}  // namespace nevoria
