#pragma once
// objIniciaTrineoExtremo: starts the Xtreme run. On creation it sets the
// background scrolling at minus the difficulty, flies the sleigh in from
// the left and puts up the banner; its title shows for two seconds and one
// frame while the run is already live. `jugando` stays 1 until the sleigh
// crashes (the pause menu then leaves the background still on resume).

#include <string>

#include "core/game_object.hpp"
#include "frontend/level_frame/level_hooks.hpp"

namespace nevoria {

class objIniciaTrineoExtremo : public GameObject, public XtremeRunFlag {
  NV_CLASS(objIniciaTrineoExtremo, GameObject)
 public:
  void* hook(HookId id) override { return offer<XtremeRunFlag>(id, this); }
  static constexpr double kSleighX = -180, kSleighY = 95, kSleighScale = 0.5;
  static constexpr double kTitleSeconds = 3;
  static constexpr double kTitleX = 300, kTitleY = 110;
  static constexpr const char* kTitleFont = "fWinterGrande";

  void onCreate() override;
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;
  [[nodiscard]] bool jugando() const override { return jugando_ == 1; }
  /// The sleigh has crashed: the run is over.
  void endRun() { jugando_ = 0; }

 private:
  static constexpr int kTitleTimer = 0;
  double jugando_ = 1;
  std::string text_;
  double duracion_ = 0;
};

}  // namespace nevoria
