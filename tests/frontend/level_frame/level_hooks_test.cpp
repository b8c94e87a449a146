// The interfaces objects hand things through are found by what each class
// offers (GameObject::hook), not by asking an object its type: every class
// of the game offers exactly the interfaces it derives from, each at its own
// part of the object, and the lookup sees the scene's active instances only.

#include "frontend/level_frame/level_hooks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "racing/turbo_rider.hpp"
#include "tests/frontend/level_frame/frame_fixture.hpp"

namespace nevoria::test {
namespace {

// What `inst` offers as `Interface` against what it is (the native build
// still knows types at run time; the browser build does not).
template <class Interface>
void expectOffersWhatItIs(rt::Instance& inst, const char* interface) {
  void* offered = inst.is<GameObject>() ? static_cast<GameObject&>(inst).hook(hookId<Interface>()) : nullptr;
  void* is = dynamic_cast<Interface*>(&inst);
  EXPECT_EQ(offered, is) << inst.info().name << " as " << interface;
}

TEST(LevelHooksTest, EveryClassOffersTheInterfacesItImplements) {
  FrameGame game;
  game.open();
  rt::Engine& e = game.g.engine();
  const std::vector<std::string> names = e.classes().names();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    rt::Instance* made = e.create(name, 0, 0);
    ASSERT_NE(made, nullptr) << name;
    expectOffersWhatItIs<XtremeRunFlag>(*made, "XtremeRunFlag");
    expectOffersWhatItIs<XtremeRunPace>(*made, "XtremeRunPace");
    expectOffersWhatItIs<ViewCornerPanel>(*made, "ViewCornerPanel");
    expectOffersWhatItIs<TurboRider>(*made, "TurboRider");
  }
}

// A stand-in for a run object that offers two interfaces: the second sits
// further into the object than the first.
class objPruebaCarrera : public GameObject, public XtremeRunFlag, public XtremeRunPace {
  NV_CLASS(objPruebaCarrera, GameObject)
 public:
  void* hook(HookId id) override { return offer<XtremeRunFlag, XtremeRunPace>(id, this); }
  [[nodiscard]] bool jugando() const override { return true; }
  [[nodiscard]] double dificultad() const override { return 15; }
};

TEST(LevelHooksTest, TheSceneActiveInstancesAreFoundInCreationOrder) {
  FrameGame game;
  game.open();
  rt::Engine& e = game.g.engine();
  e.createPersistent<objPruebaCarrera>(0, 0);  // program-wide: not the scene's
  e.create<objPruebaJuego>(0, 0);
  e.freeze(*e.create<objPruebaCarrera>(0, 0));
  auto* first = e.create<objPruebaCarrera>(0, 0);
  auto* second = e.create<objPruebaCarrera>(0, 0);

  EXPECT_EQ(findHook<XtremeRunFlag>(e), static_cast<XtremeRunFlag*>(first));
  EXPECT_EQ(findHook<XtremeRunPace>(e), static_cast<XtremeRunPace*>(first));
  EXPECT_EQ(findHooks<XtremeRunPace>(e), (std::vector<XtremeRunPace*>{first, second}));
  EXPECT_EQ(findHook<ViewCornerPanel>(e), nullptr);
  EXPECT_TRUE(findHooks<TurboRider>(e).empty());
}

}  // namespace
}  // namespace nevoria::test
