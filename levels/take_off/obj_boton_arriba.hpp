#pragma once
// objBotonArriba: the take-off's Up button. Before the 8th Right tap a tap
// only sounds. From then on a tap lifts the sleigh: it rises at 3 px a
// frame for 10 frames, nose up, then sinks at 1 for 10 frames, nose down,
// and stops; and the next Right tap turns the lift into a leap
// (`ElevarArriba` is 1 until that tap uses it). The Right button's timers
// steer the same sleigh: whichever fires last sets its motion.

#include "core/game_object.hpp"

namespace nevoria {

class objBotonArriba : public GameObject {
  NV_CLASS(objBotonArriba, GameObject)
 public:
  static constexpr const char* kImage = "SprUp";
  static constexpr double kRestFrame = 6;
  static constexpr double kRise = 3, kRiseFrames = 10;
  static constexpr double kSink = 1, kSinkFrames = 10;
  // Timers: 0 the rise ends, 1 the sink ends.
  static constexpr int kRiseEnds = 0, kSinkEnds = 1;

  void onCreate() override;
  void onPress(int touch) override;
  void onRelease(int touch) override;
  void onTimer(int n) override;
  void describe(rt::FieldSink& sink) const override;

  /// The button glows from its first frame (the sleigh can lift).
  void glow(double animation);

  int ElevarArriba = 0;
};

}  // namespace nevoria
