// The automation interface end to end: the program, a script, its output
// and its exit status.

#include <gtest/gtest.h>

#include "tests/app/run_binary.hpp"

namespace nevoria::test {
namespace {

// The whole output is compared, so a stray line printed by start or frames fails this too. The
// echo line shows that a # inside a command is kept as text and does not begin a remark.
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
           // Numbers out of range are refused, never converted.
           Case{"start\nframes 1e19\n", "script line 2: frames: expected a count"},
           Case{"start\nframes 2147483648\n", "script line 2: frames: expected a count"},
           Case{"start\nframes 4294967297\n", "script line 2: frames: expected a count"},
           Case{"start\nframes -1\n", "script line 2: frames: expected a count"},
           Case{"seed 1e20\n", "script line 1: seed: expected a whole number"},
           Case{"seed -1\n", "script line 1: seed: expected a whole number"},
           Case{"key 1e30\n", "script line 1: key: expected a key code"},
           Case{"pad 0 1.5\n", "script line 1: pad: expected X Y, each from -1 to 1"},
           Case{"start\nframe pad 2 0\n",
                "script line 2: frame: expected press|move|release N X Y, key-down|key-up CODE or pad X Y "
                "(each -1 to 1)"},
           Case{"key-down 4294967296\n", "script line 1: key-down: expected a key code"},
           Case{"touch 4294967296 10 10\n", "script line 1: touch: expected N X Y"},
           Case{"lift 1e19\n", "script line 1: lift: expected [N]"},
           Case{"display 1e10 5\n", "script line 1: display: expected W H"},
           Case{"display 900 0\n", "script line 1: display: expected W H"},
           Case{"clock +1e17 d\n", "script line 1: clock: bad amount +1e17"},
           Case{"clock +1e14 d\n", "script line 1: clock: bad amount +1e14"},
           Case{"clock +3000000 d\n", "script line 1: clock: +3000000 d leaves the years 1 to 9999"},
           Case{"clock +-800000 d\n", "script line 1: clock: +-800000 d leaves the years 1 to 9999"},
           Case{"start\nframe press 4294967296 1 1\n", "script line 2: frame: expected"},
           Case{"start\nframe key-down 1e30\n", "script line 2: frame: expected"},
           Case{"start\nuntil objIniciar 1e19\n", "script line 2: until: expected CLASS N"},
           Case{"start\ntap-object objIniciar 4294967296\n", "script line 2: tap-object: bad index"},
           Case{"http online\n", "script line 1: http: expected offline, or answer PATH STATUS BODY"},
           Case{"http answer /v1/health 200\n", "script line 1: http: expected offline"},
           Case{"http answer /v1/health 2e2x {}\n", "script line 1: http: 2e2x is not a status"},
           Case{"http answer /v1/health 99 {}\n", "script line 1: http: 99 is not a status"},
           Case{"http answer /v1/health 200.5 {}\n", "script line 1: http: 200.5 is not a status"},
       }) {
    ProgramRun r = runScript(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    // Matched as a substring, which lets a case give just the start of a long usage message. The
    // script is printed on failure because the loop does not otherwise say which case broke.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << " gave: " << r.err;
  }
}

// The far ends of each range still work: a long clock move, the largest seed.
TEST(Automation, TheLargestNumbersInRangeAreTaken) {
  // The seed is 2 to the power 53, the end of the range in which a double holds every whole number
  // exactly.
  ProgramRun r = runScript("clock +2900000 d\nseed 9007199254740992\nstart\ndump save\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // 2,900,000 days is about 7,940 years and lands in 9966, still under the 9999 limit. The
  // 3,000,000 days refused in the error cases would add some 274 years more and pass it.
  EXPECT_NE(r.out.find("rewards/lastopen=6/11/9966/"), std::string::npos) << r.out;
}

// A script's stand-in for the service answers its path whatever the query,
// with the whole rest of the line (spaces kept) as the body; `http offline`
// takes it away again.
TEST(Automation, AScriptedServiceAnswersItsPathUntilTheNetworkGoesOffline) {
  // The name holds two spaces on purpose: a body split into words and joined again would come out
  // with one, and the text check below would fail.
  const std::string board =
      "http answer /v1/leaderboard/xtreme 200 {\"entries\": [{\"rank\": 1, \"name\": \"Two  words\", "
      "\"score\": 9, \"run\": \"r1\"}]}\n";
  // A goto takes effect only at the end of the next frame, so the five frames cover the scene
  // change and leave some for the reply to reach the screen.
  const std::string open = "start\nframes 2\ngoto rMarcadorExtremo\nframes 5\n";
  ProgramRun r = runScript(board + open + "dump count objBotonVer\ndump texts\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("count objBotonVer 1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"Two  words\""), std::string::npos) << r.out;

  // The offline line comes after the answer, so it has to remove a reply already set up. With the
  // board's single entry gone, the button count drops from 1 to 0.
  r = runScript(board + "http offline\n" + open + "dump count objBotonVer\ndump texts\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("count objBotonVer 0"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"No connection. Try again later\""), std::string::npos) << r.out;

  // Another path of the service gets no answer.
  r = runScript("http answer /v1/health 200 {}\n" + open + "dump texts\n");
  // A path without a scripted answer ends in the same text as being offline.
  EXPECT_NE(r.out.find("\"No connection. Try again later\""), std::string::npos) << r.out;
}

// On Linux a folder can be opened for reading like a file and fail only at the first read, so
// without a check of its own it could pass for an empty script.
TEST(Automation, AScriptThatIsAFolderIsAnError) {
  ProgramRun r = runProgram("--headless --script /tmp", "");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("cannot read script /tmp: it is a folder"), std::string::npos) << r.err;
}

TEST(Automation, ScenesChangeAtTheEndOfTheNextFrame) {
  // No frame runs between goto and the first dump, so that dump must still show the old scene.
  ProgramRun r = runScript("start\ngoto rTienda\ndump scene\nframes 1\ndump scene\n");
  EXPECT_EQ(r.out, "scene rInicio 0\nscene rTienda 16\n");
}

TEST(Automation, BadArgumentsExitWithStatusTwo) {
  // Two of these are incomplete rather than unknown: --headless comes without a script, and
  // --data-dir without its folder.
  for (const char* args : {"--fly", "--headless", "--bench nothing", "--data-dir"}) {
    ProgramRun r = runProgram(args, "");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_FALSE(r.err.empty()) << args;
  }
}

TEST(Automation, TheStressBenchmarkPrintsItsLine) {
  ProgramRun r = runProgram("--bench stress --instances 50 --frames 20", "");
  EXPECT_EQ(r.status, 0);
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test. The values after hits= and ns_per_frame= are left open, as a timing differs from
  // run to run.
  EXPECT_EQ(r.out.rfind("frames=20 instances=50 hits=", 0), 0U) << r.out;
  EXPECT_NE(r.out.find("ns_per_frame="), std::string::npos);
}

}  // namespace
}  // namespace nevoria::test
