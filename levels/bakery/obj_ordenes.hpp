#pragma once
// objOrdenes: the bakery's counters, its status display and its referee,
// made when play starts. The counters are a stock: dough waits in
// `mezcladas` until a bake ends, a baked cookie in `horneadas` until a
// decoration ends, a decorated cookie in `decoradas` until an elf is
// served; `entregadas` counts happy elves, `molesto` upset ones. Every
// frame, the win first:
//  - 20 happy elves win: the Ho ho ho, the win panel, the story progress of
//    level 3, retry and next, an interstitial;
//  - else 5 upset elves lose: the bakery's lose panel, retry, an interstitial.
// Either way every play object of the level goes (the starter, the
// stations, the spawner, the elves, the animations and this object).

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objOrdenes : public GameObject {
  NV_CLASS(objOrdenes, GameObject)
 public:
  static constexpr double kHappyToWin = 20;
  static constexpr double kUpsetToLose = 5;

  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  // The counters, which the stations and the elves move.
  double mezcladas = 0;
  double horneadas = 0;
  double decoradas = 0;
  double entregadas = 0;
  double molesto = 0;

 private:
  void win();
  void lose();
  void removePlay();

  std::string ganar_;
  std::string perder_;
};

}  // namespace nevoria
