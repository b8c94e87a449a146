// The start-up benchmark: the figures of a start from the marks its
// program printed, their medians, and the benchmark run on the real
// program (that it runs and prints its lines; no time is asserted).

#include "runtime/backend/sdl/startup_bench.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/sdl/program_run.hpp"

namespace rt {
namespace {

// Marks are in nanoseconds and the figures in milliseconds, so the tests write their times as
// multiples of this.
constexpr std::int64_t kMs = 1'000'000;

// Builds a run without starting a program. The marks keep the order given, which lets a test hand
// them over unsorted.
StartupRun runWithMarks(std::int64_t spawned,
                        const std::vector<std::pair<std::string, std::int64_t>>& marks) {
  StartupRun run;
  run.spawned = spawned;
  for (const auto& [name, at] : marks) run.marks.push_back({name, at});
  return run;
}

TEST(StartupFiguresTest, EachPhaseRunsFromTheEndOfThePreviousOneAndTheFirstFromTheSpawn) {
  // Printed out of order and with a mark the report does not know.
  const StartupRun run = runWithMarks(100 * kMs, {{"window", 130 * kMs},
                                                  {"main", 110 * kMs},
                                                  {"audio", 131 * kMs},
                                                  {"assets", 140 * kMs},
                                                  {"game", 141 * kMs},
                                                  {"scene", 150 * kMs},
                                                  {"frame", 250 * kMs}});
  StartupFigures f;
  std::string error;
  ASSERT_TRUE(startupFigures(run, f, error)) << error;
  // In milliseconds: main 110 - 100 = 10, window 130 - 110 = 20, assets 140 - 130 = 10, game 1,
  // scene 9, frame 100. The audio mark at 131 does not cut the assets phase short, and the phases
  // add up to the 150 of the first frame.
  EXPECT_EQ(f.phases, (std::vector<double>{10, 20, 10, 1, 9, 100}));
  EXPECT_DOUBLE_EQ(f.firstFrame, 150);
}

TEST(StartupFiguresTest, AStartWithoutAPhaseSaysWhichIsMissing) {
  // Only the scene mark is left out. The marks on both sides of it are there, so the error has to
  // name the gap itself and not a neighbour.
  const StartupRun run =
      runWithMarks(0, {{"main", 1}, {"window", 2}, {"assets", 3}, {"game", 4}, {"frame", 6}});
  StartupFigures f;
  std::string error;
  EXPECT_FALSE(startupFigures(run, f, error));
  EXPECT_EQ(error, "no mark for the first scene");
}

TEST(StartupFiguresTest, TheMedianIsTheMiddleValueOrTheMeanOfTheMiddleTwo) {
  const struct {
    std::vector<double> values;
    // The values come unsorted: 4, 1, 3, 100 sorts to 1, 3, 4, 100 and gives (3 + 4) / 2 = 3.5. An
    // empty list gives 0.
    double median;
  } cases[] = {{{}, 0}, {{7}, 7}, {{5, 1, 3}, 3}, {{4, 1, 3, 100}, 3.5}, {{2, 2, 9, 2, 9}, 2}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(median(c.values), c.median) << ::testing::PrintToString(c.values);
}

TEST(StartupFiguresTest, TheMarksAreReadBackFromWhatTheProgramPrinted) {
  StartupPhases phases;
  phases.mark("main");
  phases.mark("window");
  std::stringstream printed;
  printed << "a log line\n";
  phases.write(printed);
  // A phase line without a time must be skipped like the log line above, leaving two marks.
  printed << "phase broken\n";
  const auto marks = StartupPhases::read(printed);
  ASSERT_EQ(marks.size(), 2U);
  EXPECT_EQ(marks[0].name, "main");
  EXPECT_EQ(marks[1].name, "window");
  // Not strictly less: two marks made in a row may read the same clock value.
  EXPECT_LE(marks[0].nanoseconds, marks[1].nanoseconds);
}

TEST(StartupBenchTest, ItStartsTheWindowedProgramAndPrintsEveryPhase) {
  const auto r = test_util::runNevoria("--bench startup --runs 2");
  ASSERT_EQ(r.status, 0) << r.err;
  // The titles come from the program's own table, so a phase added there is looked for here too.
  for (const StartupPhase& phase : kStartupPhases)
    EXPECT_NE(r.out.find(phase.title), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("first frame on screen"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("s after start (median of 2)"), std::string::npos) << r.out;
}

TEST(StartupBenchTest, WithoutADisplayItSaysWhyTheStartFailed) {
  const auto r = test_util::runNevoria("--bench startup --runs 1",
                                       "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("run 1: the program did not start: nevoria: no display"), std::string::npos) << r.err;
  // A wrong argument ends with status 2, a start that failed with 1.
  EXPECT_EQ(test_util::runNevoria("--bench startup --runs 0").status, 2) << "at least one run";
}

}  // namespace
}  // namespace rt
