#pragma once
// LevelClock: what the clocks of the workshop and cookie night share. Both
// count down a step a frame after they start and then every `tick` frames
// (each level keeps its own count), draw the time word and the clock icon
// at the score line's right with the count beside them, and end the level
// with the same panels: time up (the message and retry) or the win (the
// message, the story progress, the store promotion, retry and next), over
// the dimming screen. Each level's clock is its table of numbers and its
// own order of what goes when.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

/// The clock face at the score line's right, in screen coordinates, which
/// the take-off's and the landing's step clock show too.
namespace clock_face {
inline constexpr const char* kWordEs = "Tiempo";
inline constexpr const char* kWordEn = "Time";
inline constexpr const char* kFont = "fWinter";
inline constexpr double kWordX = 808, kLineY = 18;
inline constexpr const char* kIcon = "sprRelojMarcador";
inline constexpr double kIconX = 793, kIconY = 32;
}  // namespace clock_face

struct ClockLook {
  double tick;
  int storyLevel;
  double valueX;  // the count, on the score line
  double loseRetryX, loseRetryY;
  double winRetryX, winRetryY, nextX, nextY;
  double dimDepth, panelDepth, buttonDepth;
};

class LevelClock : public GameObject {
  NV_CLASS(LevelClock, GameObject)
 public:
  static constexpr double kFirstTick = 1;
  void onCreate() override;
  void onTimer(int n) override;
  /// Starts the count: the first step comes a frame later.
  void startCounting() { setTimer(kTimer, kFirstTick); }

 protected:
  explicit LevelClock(const ClockLook& look) : look_(look) {}
  /// One step of the count.
  virtual void countDown() = 0;
  /// The time word and the clock icon.
  void drawClock(rt::Painter& p) const;
  /// The count beside them.
  void drawCount(rt::Painter& p, double count) const;
  void dim();
  /// The time-up message and retry.
  void timeUpPanel();
  /// The win message, the story progress, the store promotion, retry and next.
  void winPanel();

  [[nodiscard]] const std::string& timeWord() const { return timeWord_; }
  [[nodiscard]] const std::string& winImage() const { return winImage_; }
  [[nodiscard]] const std::string& timeUpImage() const { return timeUpImage_; }

 private:
  static constexpr int kTimer = 0;
  const ClockLook& look_;
  std::string timeWord_;
  std::string winImage_;
  std::string timeUpImage_;
};

}  // namespace nevoria
