// Proving a run by replaying it on the game's own engine: the crash's score
// is the run's, and the caps end a replay that would run on.

#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "service/replay_pool.hpp"
#include "tests/runtime/services/temp_dir.hpp"

namespace nevoria::service {
namespace {

const ReplayAssets& assets() {
  static const ReplayAssets loaded(NEVORIA_ASSET_DIR);
  return loaded;
}

RunScript script(const std::string& text) {
  RunScript run = readRunScript(text);
  EXPECT_TRUE(run.ok()) << run.error;
  return run;
}

TEST(ReplayCheck, TheCrashGivesTheScore) {
  rt::test_util::TempDir scratch;
  struct Case {
    int seed;
    long long score;
  };
  // Flying straight on, each seed meets its first obstacle at its own time.
  for (const Case& c : {Case{1, 10}, Case{2, 14}, Case{5, 22}, Case{7, 17}}) {
    const Verdict v =
        replayRun(script("seed " + std::to_string(c.seed) + "\nstart rTrineoExtremo\nframes 3000\n"),
                  assets(), scratch.path());
    EXPECT_EQ(v.outcome, Verdict::Outcome::Crashed) << c.seed;
    EXPECT_EQ(v.score, c.score) << c.seed;
    EXPECT_LT(v.frames, 3000) << "the replay stops at the crash";
  }
  EXPECT_TRUE(scratch.names().empty()) << "each replay's folder is removed";
}

TEST(ReplayCheck, InputChangesTheRun) {
  rt::test_util::TempDir scratch;
  // The same seed with the stick pushed down (and a hair to the right: the sleigh
  // steers only while the stick is off its upright) flies elsewhere.
  const Verdict straight =
      replayRun(script("seed 5\nstart rTrineoExtremo\nframes 3000\n"), assets(), scratch.path());
  std::string steered = "seed 5\nstart rTrineoExtremo\nframe press 0 110 370\n";
  for (int i = 0; i < 40; ++i) steered += "frame move 0 111 " + std::to_string(371 + i) + "\n";
  steered += "frames 3000\n";
  const Verdict moved = replayRun(script(steered), assets(), scratch.path());
  EXPECT_EQ(moved.outcome, Verdict::Outcome::Crashed);
  EXPECT_NE(moved.frames, straight.frames);
}

TEST(ReplayCheck, CapsEndAReplay) {
  rt::test_util::TempDir scratch;
  const RunScript longRun = script("seed 5\nstart rTrineoExtremo\nframes 3000\n");
  Verdict v = replayRun(longRun, assets(), scratch.path(), ReplayCaps{.frames = 20, .seconds = 5});
  EXPECT_EQ(v.outcome, Verdict::Outcome::TooLong);
  EXPECT_EQ(v.frames, 20);
  v = replayRun(longRun, assets(), scratch.path(), ReplayCaps{.frames = 36000, .seconds = 0});
  EXPECT_EQ(v.outcome, Verdict::Outcome::TooLong);
  EXPECT_EQ(v.error, "the replay took too long");

  v = replayRun(script("start rTrineoExtremo\nframes 10\n"), assets(), scratch.path());
  EXPECT_EQ(v.outcome, Verdict::Outcome::NoCrash);
  v = replayRun(script("clock 2026-02-30 10:00:00\nstart rTrineoExtremo\nframes 10\n"), assets(),
                scratch.path());
  EXPECT_EQ(v.outcome, Verdict::Outcome::Refused) << "the game's own reader refuses the date";
}

TEST(ReplayCheck, ThePoolProvesRunsSideBySideAndTurnsAwayPastItsQueue) {
  rt::test_util::TempDir scratch;
  ReplayPool pool(assets(), scratch.path(), 2);
  std::vector<std::future<Verdict>> verdicts;
  int turnedAway = 0;
  for (std::size_t i = 0; i < 2 * ReplayPool::kQueuePerWorker + 40; ++i) {
    auto v = pool.submit(script("seed 2\nstart rTrineoExtremo\nframes 3000\n"));
    if (v) {
      verdicts.push_back(std::move(*v));
    } else {
      ++turnedAway;
    }
  }
  EXPECT_GT(turnedAway, 0);
  EXPECT_GE(verdicts.size(), 2 * ReplayPool::kQueuePerWorker);
  for (auto& v : verdicts) EXPECT_EQ(v.get().score, 14);
}

}  // namespace
}  // namespace nevoria::service
