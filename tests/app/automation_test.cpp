// The automation interface end to end: the program, a script, its output
// and its exit status.

#include <gtest/gtest.h>

#include "tests/app/run_binary.hpp"

namespace nevoria::test {
namespace {

TEST(Automation, AScriptOpensTheTitleAndReadsIt) {
  ProgramRun r = runScript("start\nframes 1\ndump scene\ndump view\necho # done\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "scene rInicio 0\nview 0 0\n# done\n");
}

TEST(Automation, ScriptErrorsNameTheLineAndExitWithStatusTwo) {
  struct Case {
    const char* script;
    const char* message;
  };
  for (Case c : {
           Case{"start\nfly away\n", "script line 2: unknown command fly"},
           Case{"start\ncreate objNoSuchThing 1 2\n", "script line 2: unknown class objNoSuchThing"},
           Case{"start\ngoto rNowhere\n", "script line 2: unknown scene rNowhere"},
           Case{"frames 1\n", "script line 1: the game is not started yet"},
           // The title is a built scene: no stand-in ever appears there.
           Case{"start\nuntil objEscenaPendiente 3\n",
                "script line 2: until: objEscenaPendiente never appeared after 3 frames"},
           Case{"clock tomorrow\n", "script line 1: clock: expected"},
       }) {
    ProgramRun r = runScript(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << " gave: " << r.err;
  }
}

TEST(Automation, ScenesChangeAtTheEndOfTheNextFrame) {
  ProgramRun r = runScript("start\ngoto rTienda\ndump scene\nframes 1\ndump scene\n");
  EXPECT_EQ(r.out, "scene rInicio 0\nscene rTienda 16\n");
}

TEST(Automation, BadArgumentsExitWithStatusTwo) {
  for (const char* args : {"--fly", "--headless", "--bench nothing", "--data-dir"}) {
    ProgramRun r = runProgram(args, "");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_FALSE(r.err.empty()) << args;
  }
}

TEST(Automation, TheStressBenchmarkPrintsItsLine) {
  ProgramRun r = runProgram("--bench stress --instances 50 --frames 20", "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("frames=20 instances=50 hits=", 0), 0U) << r.out;
  EXPECT_NE(r.out.find("ns_per_frame="), std::string::npos);
}

}  // namespace
}  // namespace nevoria::test
