#pragma once
// objBotonDerecha: the take-off's Right button. Every tap pushes the sleigh
// on (1 px a frame more, heading right, for 15 frames unless another tap
// comes) and makes the field scroll 1 px a frame faster; the sleigh's
// animation quickens at the 1st, 4th and 6th taps. The 7th tap starts the
// sleigh for real: the elf runs off right, the reindeer off left (gone 25
// frames later), the sleigh gains 2 more and a hint points at the Up button.
// From the 8th tap on the Up button glows, and a tap after a lift makes the
// sleigh leap up and right at 8 px a frame for 10 frames.

#include "core/game_object.hpp"

namespace nevoria {

class objBotonDerecha : public GameObject {
  NV_CLASS(objBotonDerecha, GameObject)
 public:
  static constexpr const char* kImage = "sprRight";
  static constexpr double kRestFrame = 6;
  static constexpr double kPushFrames = 15;
  static constexpr double kPush = 1;
  static constexpr int kGetawayTap = 7;
  static constexpr int kLiftTap = 8;
  // At the 7th tap.
  static constexpr double kGetawayPush = 2, kGetawayAnimation = 11;
  static constexpr const char* kElfRunning = "sprDuendeCorriendo";
  static constexpr double kElfRun = 6, kElfJog = 5, kElfJogAfter = 75;
  static constexpr const char* kReindeerLeft = "sprRenoLeft";
  static constexpr double kReindeerRun = 7, kReindeerAnimation = 3, kReindeerGone = 25;
  static constexpr double kHintX = 660, kHintY = 280;
  // From the 8th tap.
  static constexpr double kUpGlow = 3, kFlyingAnimation = 14;
  static constexpr double kLeapSpeed = 8, kLeapFrames = 10, kLeapAnimation = 7;
  // Timers: 0 the sleigh's push ends, 1 the elf slows, 2 the reindeer goes.
  static constexpr int kPushEnds = 0, kElfSlows = 1, kReindeerGoes = 2;

  void onCreate() override;
  void onPress(int touch) override;
  void onRelease(int touch) override;
  void onTimer(int n) override;
  void describe(rt::FieldSink& sink) const override;

  int Derecha = 0;

 private:
  void getaway();
  void readyToLift();
};

}  // namespace nevoria
