// What a posted run may hold: the lines of a recorded play that set the
// Xtreme run up and feed it input, nothing that sets the game's state.

#include "service/run_format.hpp"

#include <gtest/gtest.h>

namespace nevoria::service {
namespace {

// CRLF and LF endings are mixed on purpose. A clock line may set the time before the start and
// move it on afterwards, and one frame line may carry two events, as the move with key-down does,
// yet count as a single frame. That makes 21 + 3 + 1 + 40 = 65 frames in eleven kept lines.
TEST(RunFormat, ARecordedRunReadsWhole) {
  const RunScript run = readRunScript(
      "# A play of Nevoria, recorded by nevoria --record.\r\n"
      "seed 785487462\nlanguage es\nclock 2026-12-23 12:36:30\nstart rTrineoExtremo\n"
      "frames 21\nclock +1 s\nframe press 0 450 432\nframe move 0 451.5 430 key-down 13\n"
      "frame release 0 450 432 key-up 13\n\nframe\nframes 40   # comment\n");
  ASSERT_TRUE(run.ok()) << run.error;
  EXPECT_EQ(run.frames, 21 + 3 + 1 + 40);
  EXPECT_EQ(run.lines.size(), 11U) << "comments and empty lines are left out";
}

// Set-up lines come at most once and before the single start, input only after it. A status of 400
// means a line that may not be there or cannot be read; 422 means readable lines that add up to
// too many frames, as 36000 + 1 does.
TEST(RunFormat, AnyOtherLineRefusesTheRun) {
  struct Case {
    const char* what;
    // Null marks the row whose text is built in the loop, because its length depends on
    // RunScript::kLongestLine.
    const char* text;
    int status;
  };
  const Case cases[] = {
      {"a state line", "start rTrineoExtremo\nstate Balance 500\n", 400},
      {"a data line", "data-line config.ini [cloud]\nstart rTrineoExtremo\n", 400},
      {"an ini line", "ini xtreme score 999\nstart rTrineoExtremo\n", 400},
      {"a scene change", "start rTrineoExtremo\ngoto rInicio\n", 400},
      {"a made instance", "start rTrineoExtremo\ncreate objBotonTurbo 0 0\n", 400},
      {"a dump", "start rTrineoExtremo\ndump save\n", 400},
      {"a display line", "display 900 506\nstart rTrineoExtremo\n", 400},
      {"a tap", "start rTrineoExtremo\ntap 10 10\n", 400},
      {"an advertising event", "start rTrineoExtremo\nad-event type=x\n", 400},
      {"a restart", "start rTrineoExtremo\nrestart-program\n", 400},
      {"another scene", "start rInicio\n", 400},
      {"a bare start", "start\n", 400},
      {"two starts", "start rTrineoExtremo\nstart rTrineoExtremo\n", 400},
      {"no start", "seed 1\n", 400},
      {"nothing", "", 400},
      {"a frame before the start", "frame press 0 1 1\nstart rTrineoExtremo\n", 400},
      {"a seed after the start", "start rTrineoExtremo\nseed 4\n", 400},
      {"two seeds", "seed 1\nseed 2\nstart rTrineoExtremo\n", 400},
      {"a seed that is not a number", "seed -1\nstart rTrineoExtremo\n", 400},
      {"a language that is not a code", "language ../../x\nstart rTrineoExtremo\n", 400},
      {"a frame with an unknown event", "start rTrineoExtremo\nframe wiggle 0\n", 400},
      {"a frame with a far point", "start rTrineoExtremo\nframe press 0 1e9 1\n", 400},
      {"zero frames", "start rTrineoExtremo\nframes 0\n", 400},
      {"a fraction of frames", "start rTrineoExtremo\nframes 1.5\n", 400},
      {"a control byte", "start rTrineoExtremo\nframes 1\x01\n", 400},
      {"a line too long", nullptr, 400},
      {"past the frame cap", "start rTrineoExtremo\nframes 36000\nframe\n", 422},
      {"one count past the cap", "start rTrineoExtremo\nframes 36001\n", 422},
      {"a count past any cap", "start rTrineoExtremo\nframes 99999999999\n", 400},
  };
  for (const Case& c : cases) {
    // The long line is a plain frame followed by blanks, which would be accepted at a normal
    // length, so nothing but its length can refuse it.
    const std::string text =
        c.text ? c.text : "start rTrineoExtremo\nframe" + std::string(RunScript::kLongestLine, ' ') + "\n";
    const RunScript run = readRunScript(text);
    EXPECT_EQ(run.status, c.status) << c.what;
    // Searching backwards from position 0 can match only at the very beginning, so this is a
    // starts-with test. Even the empty text and the run without a start must name a line.
    EXPECT_EQ(run.error.rfind("line ", 0), 0U) << c.what << ": the error names its line: " << run.error;
    // A refused run keeps none of the good lines read before the bad one, so half a run cannot be
    // replayed by mistake.
    EXPECT_TRUE(run.lines.empty()) << c.what;
  }
}

// Lines are counted from 1, and the message gives the number, then the command, then the reason.
TEST(RunFormat, TheErrorNamesTheLine) {
  EXPECT_EQ(readRunScript("seed 1\nstart rTrineoExtremo\nframes 2\nstate Balance 9\n").error,
            "line 4: state: not a line of a run");
}

}  // namespace
}  // namespace nevoria::service
