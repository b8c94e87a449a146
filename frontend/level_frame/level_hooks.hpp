#pragma once
// What the level frame reads from, or hands to, objects of later levels.
// A level object takes part by implementing the interface; the frame finds
// it among the scene's active instances, and does nothing when none is
// there, so the frame works before and after the levels exist.
//
//  - XtremeRunFlag: the Xtreme run's starter objIniciaTrineoExtremo. Its
//    `jugando` is true while the run goes on, false once the sleigh crashed.
//  - XtremeRunPace: the obstacle spawner objCreadorObstaculosTrinExtr. Its
//    `dificultad` is the run's present difficulty; the background layer
//    "b_extremo" scrolls at minus it.
//    (objMenuGUI reads both when play resumes in rTrineoExtremo.)
//  - ViewCornerPanel: the score panels objPuntajeTiempo (rVilla) and
//    objPuntaje (rCarreras). The store promotion of the win panel hands them
//    the view's top-left corner (their posx and posy), from which they place
//    their end-of-level objects.
//
// For example:
//   class objIniciaTrineoExtremo : public GameObject, public XtremeRunFlag {
//     NV_CLASS(objIniciaTrineoExtremo, GameObject)
//    public:
//     bool jugando() const override { return jugando_ == 1; }
//     ...
//   };

#include <vector>

#include "runtime/engine.hpp"

namespace nevoria {

class XtremeRunFlag {
 public:
  virtual ~XtremeRunFlag() = default;
  [[nodiscard]] virtual bool jugando() const = 0;
};

class XtremeRunPace {
 public:
  virtual ~XtremeRunPace() = default;
  [[nodiscard]] virtual double dificultad() const = 0;
};

class ViewCornerPanel {
 public:
  virtual ~ViewCornerPanel() = default;
  virtual void setViewCorner(double posx, double posy) = 0;
};

/// The first active instance of the scene that implements `Hook`, or null.
template <class Hook>
Hook* findHook(const rt::Engine& engine) {
  for (rt::Instance* i : engine.all<rt::Instance>()) {
    if (i->persistent()) continue;
    if (auto* hook = dynamic_cast<Hook*>(i)) return hook;
  }
  return nullptr;
}

/// Every active instance of the scene that implements `Hook`.
template <class Hook>
std::vector<Hook*> findHooks(const rt::Engine& engine) {
  std::vector<Hook*> out;
  for (rt::Instance* i : engine.all<rt::Instance>()) {
    if (i->persistent()) continue;
    if (auto* hook = dynamic_cast<Hook*>(i)) out.push_back(hook);
  }
  return out;
}

}  // namespace nevoria
