#pragma once
// objSanta: the workshop's player. He walks on one line to a tapped gift or
// to the tapped sack and never stops there by himself: a contact stops him.
//  - touching a gift while empty-handed picks it up (the bubble sound;
//    every gift of its kind goes; he stands facing back);
//  - touching the sack (solid: he is first put back where he stood, so each
//    approach counts once) makes him step back left for 2 frames; carrying,
//    he packs the gift (GameState.lives + 1); empty-handed he shows the
//    message that he must take a gift first;
//  - touching a wall moves him up to the contact, facing left, still.
// While a message is up he is frozen (his motion and timers wait) and a
// still objSantaDesactivado stands in for him; the message's OK button
// (objEntendidoDentroJuego) wakes him and removes the stand-in.
// GameState.score is 1 while he carries a gift; both counters are set to 0
// when he is made.

#include <string>

#include "core/game_object.hpp"
#include "levels/shared/suit_images.hpp"

namespace nevoria {

class objRegaloCinta;
class objSaco;
class objPared;

class objSanta : public GameObject {
  NV_CLASS(objSanta, GameObject)
 public:
  static constexpr double kWalkSpeed = 11;
  static constexpr double kStepBackSpeed = 7;
  static constexpr double kStepBackFrames = 2;
  static constexpr double kWalkAnimation = 4;
  static constexpr double kStandInScale = 1.8;
  static constexpr double kCarryingScore = 1;
  // The message that he must take a gift first.
  static constexpr const char* kTakeFirstEs = "sprDebesTomar";
  static constexpr const char* kTakeFirstEn = "sprDebesTomar_en";
  static constexpr double kTakeFirstX = 635, kTakeFirstY = 225;
  static constexpr double kTakeFirstOkX = 625, kTakeFirstOkY = 297;

  objSanta();
  void onCreate() override;
  void onTimer(int n) override;
  void describe(rt::FieldSink& sink) const override;

  /// Sets off toward (x, walking line) at walking speed, the direction fixed
  /// now; facing left or right, animated, when it is exactly 180° or 0°.
  void walkTo(double x);
  /// Puts up an in-play message: the dimming screen, the panel with `image`
  /// at (x, y), the still stand-in in his place, the OK button at (okX, okY),
  /// and freezes him.
  void showMessage(const std::string& image, double x, double y, double okX, double okY);
  /// Stands facing front (a gift vanished while he walked left).
  void stopFacingFront();
  [[nodiscard]] bool carrying() const;

 private:
  void touchGift(objRegaloCinta& gift);
  void touchSack(objSaco& sack);
  void touchWall(objPared& wall);
  void pose(const std::string& image, double speed);

  SuitImages suit_;
  std::string debestomar_;
};

}  // namespace nevoria
