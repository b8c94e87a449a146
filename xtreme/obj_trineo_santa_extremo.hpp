#pragma once
// objTrineoSantaExtremo: Santa's sleigh in the Xtreme run. It flies in from
// the left and stops after 2.5 seconds; the stick then steers it on one
// axis at a time (3 px a frame sideways, 11 up or down), and soft bounds
// push it back towards the middle. A snowball, a house or an elf that
// touches it is destroyed and the touch is judged one frame later: without
// a turbo running, that is the crash. Every gift gives 15 points and every
// third one starts a turbo: the turbo button, the turbo look, immunity, and
// each Enter press (the button's rectangle) 1 point and 2 px a frame more
// scroll. The sleigh draws itself on the overlay, in front of the scene.

#include <string>

#include "core/game_object.hpp"
#include "frontend/joystick/stick_step.hpp"
#include "racing/turbo_rider.hpp"
#include "xtreme/santa_sleigh_look.hpp"

namespace nevoria {

class objBola;
class objCasaBase;
class objDuendeEnReno;
class objTrineoDuendeCarreras;
class objTrineoDuendeCarrerasDos;
class objRegalosCarrera;

class objTrineoSantaExtremo : public GameObject, public TurboRider {
  NV_CLASS(objTrineoSantaExtremo, GameObject)
 public:
  void* hook(HookId id) override { return offer<TurboRider>(id, this); }
  static constexpr double kFlyInSpeed = 15;
  static constexpr double kFlyInSeconds = 2.5;
  // Soft bounds: beyond them the sleigh is pushed back each frame.
  static constexpr SoftBounds kBounds{
      .left = 120, .right = 780, .top = 35, .bottom = 455, .sidePush = 5, .verticalPush = 13};
  // Steering at full deflection of the stick, px a frame.
  static constexpr double kSideSpeed = 3, kVerticalSpeed = 11;
  static constexpr double kGiftPoints = 15;
  static constexpr double kGiftsPerTurbo = 3;
  static constexpr double kGiftLabelSeconds = 2;
  static constexpr const char* kGiftLabel = "+ 15";
  static constexpr const char* kGiftLabelFont = "fWinterGrande";
  static constexpr double kGiftLabelX = 500, kGiftLabelY = 80;
  static constexpr double kTurboButtonX = 800, kTurboButtonY = 360, kTurboButtonScale = 0.38;
  static constexpr double kTurboPressPoints = 1, kTurboPressScroll = 2;
  static constexpr double kCrashScale = 0.5;
  // Facings, as the stick last turned the sleigh.
  static constexpr double kIdle = 0, kDown = 1, kUp = 2, kLeft = 3, kRight = 4;

  objTrineoSantaExtremo();
  void onCreate() override;
  void onStep() override;
  void onTimer(int n) override;
  void onKeyPress(int code) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  /// The turbo button (objBotonTurbo) tells the sleigh when it begins and
  /// when its 100 frames are up: the music swaps, and at the end the
  /// sleigh's own look, the scroll back to minus the difficulty, the turbo's
  /// extra scroll dropped.
  void turboBegins() override;
  void turboEnds() override;

  std::string trineo, trineoDown, trineoUp;
  double direccion = kIdle;
  double turboSanta = 0;
  double aumentadoEnTurbo = 0;
  double regalos = 0;
  double tomoRegalo = 0;

 private:
  enum Timer { kFlyIn = 0, kJudgeTouch = 2, kGiftLabelTimer = 3 };
  void wear(const xtreme::SleighSet& set);
  void steer();
  [[nodiscard]] double difficulty() const;
  /// A snowball, a house or an elf: it is gone, the touch is judged next frame.
  template <class Obstacle>
  void touchObstacle(Obstacle& obstacle) {
    touched(obstacle);
  }
  void touched(GameObject& obstacle);
  void takeGift(objRegalosCarrera& gift);
  void crash();
};

}  // namespace nevoria
