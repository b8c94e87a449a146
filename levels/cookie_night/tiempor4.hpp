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

#include "core/game_object.hpp"

namespace nevoria {

class Tiempor4 : public GameObject {
  NV_CLASS(Tiempor4, GameObject)
 public:
  static constexpr double kFirstTick = 1;
  static constexpr double kTick = 10;
  static constexpr double kCookiesToWin = 10;

  void onCreate() override;
  void onTimer(int n) override;
  void onStep() override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  /// The eating phase begins: the first step comes a frame later.
  void startCounting() { setTimer(0, kFirstTick); }

 private:
  void lose();
  void win();
  void removePlay();

  std::string tiempo_text_;
  std::string galletas_text_;
  std::string ganar_;
  std::string seacabo_;
};

}  // namespace nevoria
