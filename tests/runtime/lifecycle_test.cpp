// Creation and removal during the phases of a frame, freezing, scene changes.

#include "tests/runtime/engine_fixture.hpp"
#include "tests/runtime/probe.hpp"

namespace rt::test {
namespace {

// No scene is opened here, because some tests declare their own scenes with a layout and start
// those.
class Lifecycle : public EngineFixture {
 protected:
  void SetUp() override {
    engine.classes().add<Probe>();
    engine.classes().add<SubProbe>();
    engine.classes().add<Wall>();
  }
  Probe* probe(const std::string& tag, double x = 0, double y = 0) {
    auto* p = engine.create<Probe>(x, y);
    p->tag = tag;
    p->journal = &journal;
    return p;
  }
  std::vector<std::string> journal;
};

TEST_F(Lifecycle, AnInstanceCreatedDuringAPhaseJoinsFromTheNextPhase) {
  startScene();
  // Created in the timer phase: it steps in the same frame.
  auto* a = probe("a");
  a->setTimer(0, 1);
  a->fire = [&](Probe&, int) { probe("fromTimer", 500, 500); };
  // Created in the step phase: it does not step until the next frame.
  auto* b = probe("b");
  b->step = [&](Probe&) {
    // Limited to the first frame; otherwise b would create another probe in every frame and the
    // second journal would keep growing.
    if (engine.frameNumber() == 1) probe("fromStep", 700, 400);
  };
  frames(1);
  // Timers run before steps, so "fromTimer" exists when the step phase begins and steps last,
  // being the newest. "fromStep" is created within that phase and is absent here.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:timer0", "a:step", "b:step", "fromTimer:step"}));
  journal.clear();
  frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:step", "b:step", "fromTimer:step", "fromStep:step"}));
}

TEST_F(Lifecycle, RemovalRunsItsStepAtOnceAndTheInstanceTakesPartInNothingAfter) {
  startScene();
  auto* a = probe("a");
  auto* b = probe("b");
  // a steps first, so b is destroyed before its own turn. Its onDestroy runs inside the call,
  // which puts "b:destroy" right after "a:step" and leaves no "b:step".
  a->step = [&](Probe&) { b->destroy(); };
  frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:step", "b:destroy"}));
  EXPECT_EQ(engine.count<Probe>(), 1);
  journal.clear();
  // The hook still refers to b, which is gone, so it must be dropped before more frames run.
  a->step = nullptr;
  frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:step", "a:step"}));
}

TEST_F(Lifecycle, FrozenInstancesAreOutOfSightOfClassQueriesButNotOfWaking) {
  startScene();
  auto* a = probe("a", 100, 100);
  // Created directly and given no journal, so its removal below leaves no entry and the journal
  // can speak for a alone.
  auto* sub = engine.create<SubProbe>(200, 200);
  engine.create<Wall>(300, 300);
  EXPECT_EQ(engine.count<Probe>(), 2) << "a subclass counts as its parent";
  engine.freeze(*a);
  EXPECT_EQ(engine.count<Probe>(), 1);
  // a was created earlier, but a query passes over it while it is frozen.
  EXPECT_EQ(engine.first<Probe>(), sub);
  engine.removeAll<Probe>();
  EXPECT_TRUE(a->alive()) << "class-wide removal does not reach a frozen instance";
  frames(1);
  EXPECT_TRUE(journal.empty()) << "a frozen instance runs no event";
  EXPECT_TRUE(engine.drawList().world.size() == 1) << "only the wall is drawn";
  engine.wakeAll<Probe>();
  // The one counted is a, awake again; the subclass instance was removed while a was out of reach.
  EXPECT_EQ(engine.count<Probe>(), 1);
  EXPECT_FALSE(a->frozen());
}

TEST_F(Lifecycle, FreezingEveryOtherObjectSparesTheProgramWideOnes) {
  startScene();
  auto* keep = probe("keep");
  auto* other = probe("other");
  // Persistent instances belong to the program rather than the scene, so freezing all others
  // passes it by though it is not the exception named.
  auto* global = engine.createPersistent<Probe>(0, 0);
  engine.freezeAllExcept(*keep);
  EXPECT_TRUE(other->frozen());
  EXPECT_FALSE(keep->frozen());
  EXPECT_FALSE(global->frozen());
  engine.wakeAll();
  EXPECT_FALSE(other->frozen());
}

TEST_F(Lifecycle, ASceneChangeTakesEffectAtTheEndOfTheFrameWithoutRemovalSteps) {
  SceneDecl first;
  first.name = "first";
  first.layout.push_back(Placement{"Probe", 10, 10, "starter", {}});
  SceneDecl second;
  second.name = "second";
  second.layout.push_back(Placement{"Wall", 50, 50, {}, {}});
  engine.addScene(first);
  engine.addScene(second);
  ASSERT_TRUE(engine.start());
  // The layout creates this probe, not the helper, so it is looked up by its name and given its
  // journal and tag by hand.
  auto* starter = static_cast<Probe*>(engine.named("starter"));
  ASSERT_NE(starter, nullptr);
  starter->journal = &journal;
  starter->tag = "s";
  auto* global = engine.createPersistent<Probe>(0, 0);
  global->journal = &journal;
  global->tag = "g";
  // Both requests come while the frame is still running. "g:step" follows in the journal, so the
  // old scene finishes its step phase before the change. The journal also has no "s:destroy": the
  // starter vanishes without its removal step, unlike with destroy().
  starter->step = [&](Probe&) {
    engine.gotoScene("first");
    engine.gotoScene("second");  // the last request of the frame holds
  };
  frames(1);
  EXPECT_EQ(engine.scene().name, "second");
  EXPECT_EQ(engine.count<Wall>(), 1);
  EXPECT_EQ(engine.count<Probe>(), 1) << "only the program-wide probe is left";
  EXPECT_EQ(journal, (std::vector<std::string>{"s:step", "g:step"})) << "no removal step ran";
  EXPECT_EQ(engine.named("starter"), nullptr);
}

TEST_F(Lifecycle, RestartCreatesTheLayoutAnew) {
  SceneDecl s;
  s.name = "level";
  s.layout.push_back(Placement{"Probe", 10, 10, "p", {}});
  int created = 0;
  s.onCreate = [&](Engine&) { ++created; };
  engine.addScene(s);
  ASSERT_TRUE(engine.start());
  Instance* before = engine.named("p");
  before->moveBy(100, 0);
  // Copied now, because the restart discards the instance that before points to.
  std::uint64_t beforeId = before->id();
  engine.restartScene();
  frames(1);
  Instance* after = engine.named("p");
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after->id(), beforeId);
  // The old instance had been moved to 110; 10 is the layout's own value, so the new one carries
  // nothing over.
  EXPECT_EQ(after->x(), 10);
  // The scene's onCreate runs once for start() and once for the restart.
  EXPECT_EQ(created, 2);
}

}  // namespace
}  // namespace rt::test
