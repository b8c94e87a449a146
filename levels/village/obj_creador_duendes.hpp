#pragma once
// objCreadorDuendes: the village's traffic, from the OK on. An elf's sleigh
// crosses the street for 180 frames in every 260 (the first from frame 70)
// and a pair of elves walks it, one each way, for 280 frames in every 400
// (the first from frame 100). Each crossing ends by removing what crossed.

#include "core/game_object.hpp"

namespace nevoria {

class objCreadorDuendes : public GameObject {
  NV_CLASS(objCreadorDuendes, GameObject)
 public:
  // Timers: 0 the sleigh comes, 3 it goes; 1 the elves come, 4 they go.
  static constexpr int kSleighComes = 0, kSleighGoes = 3, kElvesCome = 1, kElvesGo = 4;
  static constexpr double kFirstSleigh = 70, kSleighCrossing = 180, kSleighPause = 80;
  static constexpr double kFirstElves = 100, kElvesCrossing = 280, kElvesPause = 120;
  static constexpr double kSleighX = 534, kSleighY = 430, kSleighScale = 0.4, kSleighSpeed = 4;
  static constexpr double kLeftElfX = 1256, kLeftElfY = 410;
  static constexpr double kRightElfX = 350, kRightElfY = 480;
  static constexpr double kElfScale = 0.5;

  void onCreate() override;
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
};

}  // namespace nevoria
