#pragma once
// objMeta: the finish line. Every racer that touches it tells it, and it
// tells the racer (so that the line, made before the racers, may move in
// the same frame without the racer missing its stop).
// Story race:
//  - an elf stops on it, and one frame later the race is lost (timer 0):
//    the lose panel comes up and the race's objects go;
//  - the player's sleigh wins the race, which removes the line, so a loss
//    due in the same frame never comes: a touch in the same frame wins.
// Cup race, each touch is an arrival, scored even for a racer pushed onto
// the line again: the racer stops; the line moves 55 px on, away from it;
// its total gains 10, 8 or 5 by arrivals so far (`llegaronMeta`); the
// player's sleigh gives up the stick. One frame later (timer 1) the speed
// controller goes and, from the third arrival on, the race ends: the next
// button, or after the last race the results and the Go button. A sleigh
// still racing then (elves arriving again made up the three) is out of the
// race where it stands, without points.
// Of racers arriving in the same frame the player's sleigh counts first,
// then the reindeer elf, then the sleigh elf.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objDuendeEnReno;
class objSantaCarreras;
class objTrineoDuendeCarreras;

class objMeta : public GameObject {
  NV_CLASS(objMeta, GameObject)
 public:
  static constexpr const char* kImage = "sprMeta";
  static constexpr const char* kLoseImage[] = {"sprPerdisteCarrera", "sprPerdisteCarrera_en"};
  static constexpr double kLoseDelay = 1;
  static constexpr double kEndDelay = 1;
  /// How far the line moves on after each cup arrival.
  static constexpr double kStepOn = 55;
  /// Points by order of arrival: first, second, every later one.
  static constexpr double kPoints[] = {10, 8, 5};
  static constexpr int kArrivalsToEnd = 3;
  // The lose panel, from the view's corner.
  static constexpr double kLosePanelDx = 450, kLosePanelDy = 160;
  static constexpr double kLoseRetryDx = 430, kLoseRetryDy = 250;
  static constexpr double kDimDepth = -9, kPanelDepth = -10;
  // The end of a cup race, from the view's corner. The racers stay on the
  // track, drawn by their y (up to some 400 deep), and the next button
  // stands where the player's sleigh stops: both buttons go in front.
  static constexpr double kNextDx = 780, kNextDy = 370;
  static constexpr double kGoDx = 520, kGoDy = 320, kGoScale = 0.5;
  static constexpr double kCupButtonDepth = -500;

  objMeta();
  void onCreate() override;
  void onTimer(int n) override;
  void describe(rt::FieldSink& sink) const override;

  double llegaronMeta = 0;
  std::string perdiste;

 private:
  void touchSanta(objSantaCarreras& santa);
  void touchReindeerElf(objDuendeEnReno& elf);
  void touchSleighElf(objTrineoDuendeCarreras& elf);
  /// A cup arrival: moves the line on and returns the points it scores.
  double arrive();
  void loseRace();
  void endCupRace();
};

}  // namespace nevoria
