#pragma once
// A player for trying the race's balance: it plays the story race through
// the input a finger and a keyboard give (touch 0 on the stick, the Enter
// key for the turbo), one frame at a time, reading only where things are.
//  - kLaneKeeper rides along its lane, the lowest of the track, below the
//    elves, steering back onto it whenever a contact pushes it off. When a
//    gift comes into sight ahead it moves across just far enough to take it
//    and then goes back to its lane. It presses the turbo key every 4
//    frames, turbo or not.
//  - kStickRight only holds the stick fully to the right.
// The racing tests play both over seeded races and print how often they win.

#include "runtime/engine.hpp"
#include "runtime/input.hpp"

namespace nevoria::race {

class RaceBot {
 public:
  enum class Style { kLaneKeeper, kStickRight };
  static constexpr double kLaneY = 330;
  /// Gifts further ahead than this are not on the screen yet.
  static constexpr double kSight = 500;
  /// A gift counts as passed once this far behind the sleigh.
  static constexpr double kPassed = 60;
  /// How close across the sleigh must come to a gift's lane to take it.
  static constexpr double kGiftReach = 50;
  /// Closer than this to where it wants to be, it does not steer across.
  static constexpr double kSlack = 1;
  static constexpr int kTurboEvery = 4;
  /// The push on the stick: within the reach of both axes, so the stick
  /// takes it exactly, and never straight across (that would not steer).
  static constexpr double kPush = 54;
  static constexpr double kMaxAcross = 50;
  static constexpr double kFullRight = 100;

  explicit RaceBot(Style style) : style_(style) {}
  /// The input for the next frame, from what the race shows now.
  rt::InputFrame next(const rt::Engine& e);

 private:
  /// Where across the track the sleigh wants to be.
  [[nodiscard]] double targetY(const rt::Engine& e, double x, double y) const;

  Style style_;
  bool holding_ = false;
  int frames_ = 0;
};

}  // namespace nevoria::race
