// The web benchmark's hooks into the live game (bench/web/bench.mjs calls
// them through the module; the player's page never does): the Xtreme run at
// its hardest, and a guard that keeps the run going for the whole measured
// minute: it takes away what is about to hit the sleigh, and shields the
// sleigh as a running turbo does (a touch is then no crash), since an
// obstacle can be made and touch the sleigh within one step, where no guard
// between steps sees it. The guard runs before each display refresh,
// outside the measured work.

#include <emscripten/emscripten.h>

#include "racing/obj_bola.hpp"
#include "racing/obj_duende_corredor.hpp"
#include "runtime/backend/web/web_program.hpp"
#include "xtreme/obj_casa_base.hpp"
#include "xtreme/obj_creador_obstaculos_trin_extr.hpp"
#include "xtreme/obj_trineo_santa_extremo.hpp"

namespace {

// How far around the sleigh the guard looks: the fastest obstacle comes
// 25 px a frame, on top of the scroll.
constexpr double kAheadX = 140, kAroundY = 30;

rt::Engine* liveEngine() {
  rt::WebProgram* program = rt::liveProgram();
  return program != nullptr ? &program->host().engine() : nullptr;
}

// Removes the active T overlapping `near`; how many.
template <class T>
int takeNear(rt::Engine& e, const rt::Box& near) {
  int taken = 0;
  for (T* i : e.all<T>()) {
    if (i->hasMask() && i->mask().overlaps(near)) {
      e.remove(*i);
      ++taken;
    }
  }
  return taken;
}

}  // namespace

extern "C" {

/// Raises the open Xtreme run to its hardest spawns; 0 when no run is open.
EMSCRIPTEN_KEEPALIVE int nevoria_bench_hardest_xtreme() {
  rt::Engine* e = liveEngine();
  auto* spawner = e != nullptr ? e->first<nevoria::objCreadorObstaculosTrinExtr>() : nullptr;
  if (spawner == nullptr) return 0;
  spawner->raiseTo(nevoria::objCreadorObstaculosTrinExtr::kHardestSpawns);
  return 1;
}

/// Shields the Xtreme sleigh and removes the obstacles about to touch it;
/// how many it took.
EMSCRIPTEN_KEEPALIVE int nevoria_bench_guard_xtreme() {
  rt::Engine* e = liveEngine();
  auto* sleigh = e != nullptr ? e->first<nevoria::objTrineoSantaExtremo>() : nullptr;
  if (sleigh == nullptr) return 0;
  sleigh->turboSanta = 1;
  if (!sleigh->hasMask()) return 0;
  rt::Box near = sleigh->mask();
  near.left -= kAheadX;
  near.right += kAheadX;
  near.top -= kAroundY;
  near.bottom += kAroundY;
  return takeNear<nevoria::objBola>(*e, near) + takeNear<nevoria::objCasaBase>(*e, near) +
         takeNear<nevoria::objDuendeEnReno>(*e, near) + takeNear<nevoria::objTrineoDuendeCarreras>(*e, near) +
         takeNear<nevoria::objTrineoDuendeCarrerasDos>(*e, near);
}

}  // extern "C"
