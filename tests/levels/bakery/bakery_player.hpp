#pragma once
// A player of the bakery who only taps, as a person would: keep the mixer
// going, bake when there is dough, decorate when a cookie is baked, and hand
// a decorated cookie to the elf whose patience is lowest. It reads what the
// screen shows (the stations' state, the stock, the elves' bars) and never
// changes the game.

#include <string>

#include "levels/bakery/obj_btn_decorar.hpp"
#include "levels/bakery/obj_btn_hornea.hpp"
#include "levels/bakery/obj_btn_mezcla_harina.hpp"
#include "levels/bakery/obj_duende_galletas.hpp"
#include "levels/bakery/obj_ordenes.hpp"
#include "tests/levels/level_game.hpp"

namespace nevoria::test {

struct BakeryPlay {
  long long endFrame = -1;  // the frame the end panel came up (-1 when none did)
  double upset = 0;         // upset elves when play ended
};

/// After the OK tap: plays until an end panel shows, at most `maxFrames`.
inline BakeryPlay playBakery(LevelGame& level, int maxFrames = 4000) {
  rt::Engine& e = level.g.engine();
  BakeryPlay play;
  for (int n = 0; n < maxFrames; ++n) {
    if (level.count("objReiniciar") > 0) {
      play.endFrame = level.frame();
      return play;
    }
    const objOrdenes* orders = e.first<objOrdenes>();
    if (orders != nullptr) play.upset = orders->molesto;
    const objBtnMezclaHarina* mix = e.first<objBtnMezclaHarina>();
    const objBtnHornea* bake = e.first<objBtnHornea>();
    const objBtnDecorar* decorate = e.first<objBtnDecorar>();
    if (orders == nullptr || mix == nullptr || bake == nullptr || decorate == nullptr) {
      level.frames(1);
      continue;
    }
    if (!mix->enCurso()) {
      level.tap("objBtnMezclaHarina");
    } else if (!bake->enCurso() && orders->mezcladas > 0) {
      level.tap("objBtnHornea");
    } else if (!decorate->enCurso() && orders->horneadas > 0) {
      level.tap("objBtnDecorar");
    } else if (orders->decoradas > 0) {
      // The elf that has waited longest, by its class and index.
      std::string cls;
      int index = -1;
      double lowest = 1e9;
      for (const char* kind : {"objDuendeGalletas", "objDuendeGalletasIzq"}) {
        int i = 0;
        for (rt::Instance* inst : e.all(*e.classes().find(kind))) {
          const double t = static_cast<objDuendeEsperando*>(inst)->tiempo();
          if (t < lowest) {
            lowest = t;
            cls = kind;
            index = i;
          }
          ++i;
        }
      }
      if (index >= 0) {
        level.tap(cls, index);
      } else {
        level.frames(1);
      }
    } else {
      level.frames(1);
    }
  }
  return play;
}

}  // namespace nevoria::test
