#pragma once
// objTrineoSanta: Santa's sleigh in the gift deliveries. It flies in from
// the left for 28 frames, then stops and puts up the left limit. The stick
// steers it on one axis at a time (7 px a frame sideways, 8 up or down);
// the arrow keys move it too (10 px a frame, 3 to the left) until released,
// and while one is held the stick does not steer.
// Enter drops a gift from the sack, at most one every 10 frames. A house or
// a snowball that it touches is the crash.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objBola;
class objCasaBase;

class objTrineoSanta : public GameObject {
  NV_CLASS(objTrineoSanta, GameObject)
 public:
  static constexpr double kFlyInSpeed = 15;
  static constexpr double kFlyInFrames = 28;
  static constexpr double kLeftLimitX = 0, kLeftLimitY = 240;
  static constexpr double kSideSpeed = 7, kVerticalSpeed = 8;
  static constexpr double kFlyingScale = 0.6;
  // The arrow keys: speeds and animation speeds.
  static constexpr double kKeySpeed = 10, kKeyLeftSpeed = 3;
  static constexpr double kKeyAnimation = 3, kKeyLeftAnimation = 1, kRestAnimation = 1;
  // A gift leaves the sack, behind Santa, and falls.
  static constexpr double kSackDx = -140;
  static constexpr double kGiftFallSpeed = 20;
  static constexpr double kDropCooldown = 10;
  static constexpr double kCrashScale = 0.7;
  static constexpr double kIdle = 0, kDown = 1, kUp = 2, kLeft = 3, kRight = 4;

  objTrineoSanta();
  void onCreate() override;
  void onStep() override;
  void onTimer(int n) override;
  void onKeyPress(int code) override;
  void onKeyRelease(int code) override;
  void describe(rt::FieldSink& sink) const override;

  double tempo = 0;
  double direccion = kIdle;
  std::string trineo, trineoDown, trineoUp;

 private:
  enum Timer { kFlyIn = 0, kDropTimer = 1 };
  void showFlying(const std::string& image);
  [[nodiscard]] bool arrowHeld() const;
  void dropGift();
  void touchHouse(objCasaBase& house);
  void touchSnowball(objBola& ball);
  void crash();
};

}  // namespace nevoria
