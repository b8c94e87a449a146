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
// An implementer derives from the interface and names it in its answer to
// GameObject::hook (an object that offers two names both there):
//   class objIniciaTrineoExtremo : public GameObject, public XtremeRunFlag {
//     NV_CLASS(objIniciaTrineoExtremo, GameObject)
//    public:
//     void* hook(HookId id) override { return offer<XtremeRunFlag>(id, this); }
//     bool jugando() const override { return jugando_ == 1; }
//     ...
//   };

#include <vector>

#include "core/game_object.hpp"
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

/// The first active instance of the scene that offers `Hook`, or null.
template <class Hook>
Hook* findHook(const rt::Engine& engine) {
  for (GameObject* o : engine.all<GameObject>()) {
    if (o->persistent()) continue;
    if (void* part = o->hook(hookId<Hook>())) return static_cast<Hook*>(part);
  }
  return nullptr;
}

/// Every active instance of the scene that offers `Hook`.
template <class Hook>
std::vector<Hook*> findHooks(const rt::Engine& engine) {
  std::vector<Hook*> out;
  for (GameObject* o : engine.all<GameObject>()) {
    if (o->persistent()) continue;
    if (void* part = o->hook(hookId<Hook>())) out.push_back(static_cast<Hook*>(part));
  }
  return out;
}

}  // namespace nevoria
