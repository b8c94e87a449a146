#pragma once
// objSantaAventura: Santa walking through the village, steered by the touch
// joystick. Every frame his depth is minus his y. While the stick's
// horizontal output is not 0 he walks along its stronger axis, at most 5 px
// a frame, facing that way (the new pose starts at its first frame); with
// the horizontal output at 0 he stands, his pose stopped at its first frame.
// He wears the suit GameState.TrajeSanta names (the red suit is the
// village's own set of images).
//  - An obstacle stops him: he is put back where he stood at the start of
//    the frame, then nudged 3 px back against the stick on its stronger axis.
//  - A walking elf or the elf's sleigh he overlaps pushes him 1 px away on
//    each axis, every frame of contact.
// A nudge or push that would put him inside an obstacle is not made, so
// nothing can shove him into one and leave him stuck there. He heeds the
// stick from the first frame it rests: the OK button that starts play lies
// in the stick's part of the screen, and the finger that taps it is not a
// push.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objObstaculoVilla;
class objDuendeCaminante;
class objTrineoDuendeCarrerasDos;

class objSantaAventura : public GameObject {
  NV_CLASS(objSantaAventura, GameObject)
 public:
  /// Santa's walking speed at the stick's full reach.
  static constexpr double kWalkX = 5, kWalkY = 5;
  static constexpr double kBumpBack = 3;
  static constexpr double kPush = 1;
  static constexpr double kWalkAnimation = 1;
  // The village's own red suit.
  static constexpr const char* kRedFront = "sprSantaAventuraFront";
  static constexpr const char* kRedBack = "sprSantaAventuraBack";
  static constexpr const char* kRedLeft = "sprSantaAventuraLeft";
  static constexpr const char* kRedRight = "sprSantaAventuraRight";

  /// Facings (`direccion`).
  enum Facing { kStanding = 0, kFront = 1, kBack = 2, kLeft = 3, kRight = 4 };

  objSantaAventura();
  void onCreate() override;
  void onStep() override;
  void describe(rt::FieldSink& sink) const override;

  /// Gifts delivered.
  int Regalos = 0;
  int direccion = kStanding;

 private:
  struct Push {
    double x = 0;
    double y = 0;
  };
  /// The stick's outputs this frame (none while there is no stick).
  [[nodiscard]] Push push() const;
  /// The push Santa walks by: none until the stick has once been at rest.
  [[nodiscard]] Push heededPush();
  void face(int facing);
  /// Moves by (dx, dy) only when no obstacle stands there.
  void moveIfFree(double dx, double dy);
  void bump(objObstaculoVilla& obstacle);
  void touchElf(objDuendeCaminante& elf);
  void touchSleigh(objTrineoDuendeCarrerasDos& sleigh);
  void pushedBy(const rt::Instance& other);

  std::string santaFront, santaBack, santaLeft, santaRight;
  bool heeding_ = false;
};

}  // namespace nevoria
