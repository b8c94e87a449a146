#pragma once
// objDuendeCartas: the elf's sleigh the player drives through the town.
// The stick steers it on one axis at a time: sideways at up to 6 px a
// frame, or up and down at up to 5 while it keeps running forward 5 in its
// last sideways heading. Its first touch of Santa opens the talk (and gives
// the first load of letters); later touches load the sleigh again. Driving
// loaded into the workshop's yard (x over 1700, y under 330) delivers the
// load. Snowballs slow it to 2 for 17 frames; traffic and Santa push it.

#include <string>

#include "core/game_object.hpp"
#include "frontend/joystick/stick_step.hpp"

namespace nevoria {

class objBola;
class objSantaAccidenteCartas;
class objTrafico;

class objDuendeCartas : public GameObject {
  NV_CLASS(objDuendeCartas, GameObject)
 public:
  static constexpr double kSpeedX = 6, kSpeedY = 5;
  static constexpr double kSlowSpeed = 2, kSlowFrames = 17;
  static constexpr double kHintReady = 3;
  /// The resting frame of the sleigh images.
  static constexpr double kRestFrame = 1;
  // The workshop's yard, where a load is delivered.
  static constexpr double kYardLeft = 1700, kYardBottom = 330;
  static constexpr double kDeliveryStepBack = 50;
  // Soft bounds: beyond them the elf is pushed back each frame.
  static constexpr SoftBounds kBounds{
      .left = 90, .right = 1930, .top = 240, .bottom = 435, .sidePush = 7, .verticalPush = 6};
  // Pushes by Santa and by traffic, per frame of contact.
  static constexpr double kSantaVertical = 5, kSantaFromRight = 20, kSantaFromLeft = 5;
  static constexpr double kTrafficVertical = 2, kTrafficHorizontal = 3;
  // Where the hints show, from the elf (x) and in the sky (y).
  static constexpr double kBackHintDx = -200, kWorkshopHintDx = 60, kHintY = 120;
  static constexpr double kIdle = 0, kDown = 1, kUp = 2, kLeft = 3, kRight = 4;

  objDuendeCartas();
  void onCreate() override;
  void onStep() override;
  void onTimer(int n) override;
  void describe(rt::FieldSink& sink) const override;

  double dialogoAbierto = 0;
  double yaHablo = 0;
  double cartasCargadas = 0;
  double espacioAviso = kHintReady;
  double velocidadX = kSpeedX;
  double velocidadY = kSpeedY;
  double dirx = kIdle;
  double direccion = kIdle;
  std::string trineo, trineoDerecha;

 private:
  enum Timer { kHintTimer = 0, kSpeedTimer = 1 };
  /// The sleigh stands: `image` at its resting frame.
  void rest(const std::string& image);
  /// Cancels the stick's present sideways push; the sleigh stands facing left.
  void cancelPush();
  void showHint(const char* es, const char* en, double x, double hintFrames);
  [[nodiscard]] bool deliver();
  void steer();
  void touchSanta(objSantaAccidenteCartas& santa);
  void touchTraffic(objTrafico& traffic);
  void touchSnowball(objBola& ball);
};

}  // namespace nevoria
