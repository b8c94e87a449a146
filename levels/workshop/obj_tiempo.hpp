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

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objTiempo : public GameObject {
  NV_CLASS(objTiempo, GameObject)
 public:
  static constexpr double kStart = 40;
  static constexpr double kFirstTick = 1;
  static constexpr double kTick = 13;
  static constexpr double kGiftsToWin = 8;

  void onCreate() override;
  void onTimer(int n) override;
  void onStep() override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  [[nodiscard]] double tiempo() const { return tiempo_; }

 private:
  void lose();
  void win();
  void removePlay(bool decorationsToo);

  double tiempo_ = kStart;
  std::string gana_;
  std::string seacabotiempo_;
  std::string tiempo_text_;
};

}  // namespace nevoria
