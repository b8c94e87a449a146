#pragma once
// objTiempo: the workshop's clock and referee, made when play starts.
// Tiempo starts at 40 and falls by 1 one frame after creation and then
// every 13 frames, so it reaches 0 after 1 + 39 × 13 = 508 frames. Every
// frame, in this order:
//  - Tiempo at 0 loses: any in-play message and its OK button are frozen,
//    the time-up panel and retry go up, and the spawner, the sack and the
//    clock itself go (the reindeer and the sleigh stay);
//  - else 8 gifts packed (GameState.lives) wins: the Ho ho ho, the win
//    panel, the story progress of level 1, the store promotion, retry and
//    next; the spawner, the sack, every reindeer, the sleigh and the clock go.
// So a clock that reaches 0 on the frame of the eighth gift loses. It draws
// the time and its icons, and the packed-gift icon, in the world.

#include "levels/shared/level_clock.hpp"
#include "levels/workshop/workshop_look.hpp"

namespace nevoria {

class objTiempo : public LevelClock {
  NV_CLASS(objTiempo, LevelClock)
 public:
  static constexpr double kStart = 40;
  static constexpr double kGiftsToWin = 8;
  // clang-format off
  static constexpr ClockLook kLook{
      .tick = 13, .storyLevel = workshop::kStoryLevel, .valueX = 860,
      .loseRetryX = 430, .loseRetryY = 250, .winRetryX = 395, .winRetryY = 220, .nextX = 525, .nextY = 220,
      .dimDepth = workshop::kDimDepth, .panelDepth = workshop::kPanelDepth, .buttonDepth = workshop::kPanelDepth};
  // clang-format on

  objTiempo() : LevelClock(kLook) {}
  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  [[nodiscard]] double tiempo() const { return tiempo_; }

 private:
  void countDown() override { tiempo_ -= 1; }
  void lose();
  void win();
  void removePlay(bool decorationsToo);

  double tiempo_ = kStart;
};

}  // namespace nevoria
