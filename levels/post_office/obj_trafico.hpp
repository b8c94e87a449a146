#pragma once
// objTrafico: an elf crossing the town in its lane. On creation it draws
// one of six picks: half of them an elf on a reindeer in the top lane going
// right, the others an elf sleigh in one of three lower lanes; it keeps its
// speed until its time is up. While the talk with Santa holds it frozen it
// neither moves nor counts down. It pushes itself away from the player's
// elf while they touch.

#include "core/game_object.hpp"

namespace nevoria {

class objDuendeCartas;

class objTrafico : public GameObject {
  NV_CLASS(objTrafico, GameObject)
 public:
  static constexpr double kVerticalPush = 2, kHorizontalPush = 3;

  objTrafico();
  void onCreate() override;
  void onStep() override { setDepth(-y()); }
  void onTimer(int n) override {
    if (n == kLifeTimer) destroy();
  }
  void describe(rt::FieldSink& sink) const override;

 private:
  static constexpr int kLifeTimer = 0;
  void touchElf(objDuendeCartas& elf);
  double pick_ = 0;
};

}  // namespace nevoria
