#pragma once
// objMenuExtremo: the score line of the Xtreme run. `Score` counts a point
// every 5 frames of flight (the first one frame after the run starts); the
// difficulty steps, the gifts and the turbo presses add theirs. It also
// shows the gifts gathered toward the next turbo. The crash takes it away
// after the final panel has copied the score.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objMenuExtremo : public GameObject {
  NV_CLASS(objMenuExtremo, GameObject)
 public:
  static constexpr double kFirstPoint = 1;
  static constexpr double kPointEvery = 5;
  static constexpr const char* kFont = "fWinter";
  static constexpr const char* kGiftIcon = "spMarcadorRegalos";
  static constexpr double kIconX = 560, kIconY = 23;
  static constexpr double kGiftsLabelX = 600, kGiftsX = 650, kScoreLabelX = 760, kScoreX = 820, kTextY = 18;

  void onCreate() override;
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  double Score = 0;

 private:
  static constexpr int kPointTimer = 0;
  std::string text_;
  std::string textRegalos_;
};

}  // namespace nevoria
