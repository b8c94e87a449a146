#pragma once
// objBotonVer: the Watch button at the end of a leaderboard row. It holds
// the row's run and, when tapped, plays it in the watch mode that writes
// nothing. The board makes one per row it shows.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objBotonVer : public GameObject {
  NV_CLASS(objBotonVer, GameObject)
 public:
  static constexpr double kWidth = 96, kHeight = 46;
  static constexpr double kLabelDy = 8;

  void onCreate() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  std::string Run;

 private:
  std::string label_;
};

}  // namespace nevoria
