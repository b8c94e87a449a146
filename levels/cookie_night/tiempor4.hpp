#pragma once
// Tiempor4: cookie night's clock, rule keeper and score line, made with
// Santa. It counts only from the eating phase on: one frame after that
// begins, and then every 10 frames, Santa's Tiempo drops by 1 (15 to 0 in
// 141 frames). Every frame, the first that holds:
//  - Tiempo at 0 loses: the time-up panel and retry; Santa, the two buttons
//    and the clock go;
//  - 10 cookies eaten win: the eating and drinking sounds stop, the win
//    panel, the story progress of level 8, the store promotion, retry and
//    next, "Merry Christmas"; Santa, the two buttons and the clock go.
// So the clock is tested before the cookies: reaching 0 on the frame of the
// tenth cookie loses. No interstitial follows this level.

#include <string>

#include "levels/cookie_night/cookie_night_look.hpp"
#include "levels/shared/level_clock.hpp"

namespace nevoria {

class Tiempor4 : public LevelClock {
  NV_CLASS(Tiempor4, LevelClock)
 public:
  static constexpr double kCookiesToWin = 10;
  // clang-format off
  static constexpr ClockLook kLook{
      .tick = 10, .storyLevel = cookie_night::kStoryLevel, .valueX = 857,
      .loseRetryX = 450, .loseRetryY = 250, .winRetryX = 400, .winRetryY = 220, .nextX = 520, .nextY = 220,
      .dimDepth = cookie_night::kDimDepth, .panelDepth = cookie_night::kPanelDepth,
      .buttonDepth = cookie_night::kPanelButtonDepth};
  // clang-format on

  Tiempor4() : LevelClock(kLook) {}
  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

 private:
  void countDown() override;
  void lose();
  void win();
  void removePlay();

  std::string galletas_text_;
};

}  // namespace nevoria
