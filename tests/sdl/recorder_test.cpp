// A recorded play: the script the recorder writes, and that script
// replaying headless to exactly the state the play ended in.

#include "runtime/backend/sdl/recorder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/compose.hpp"
#include "runtime/backend/headless/host.hpp"
#include "runtime/backend/headless/script.hpp"
#include "tests/runtime/services/temp_dir.hpp"

namespace rt {
namespace {

// The "id" is added with emplace, which leaves an id already among the fields alone; the callers
// here pass none. The recorded ad-event lines show no id, and they put type first although the map
// sorts amount before it.
ServiceEvent adAnswer(std::map<std::string, std::string> fields) {
  ServiceEvent e;
  e.fields = std::move(fields);
  e.fields.emplace("id", FakeAds::kEventId);
  return e;
}

TEST(Recorder, WritesWhatThePlayStartedFromAndEachFrame) {
  // The stream outlives the recorder's inner scope. This test does not call finish(), so the last
  // run of idle frames must reach the stream by the time the recorder is destroyed, before
  // out.str() is read.
  std::ostringstream out;
  {
    Recorder recorder(out);
    RecordStart s;
    s.seed = 7;
    s.language = "es";
    s.displayWidth = 1280;
    s.displayHeight = 720;
    s.adsMode = FakeAds::Mode::Failing;
    // Each file becomes one data-line per line of text, in the order given. The notification line
    // holds tabs and a " # " in its middle, and both must come out unchanged.
    s.dataFiles = {{"config.ini", {"[store]", "balance=500"}},
                   {"notifications.txt", {"# pending", "3\t2027-12-25 00:00:00\tHO # HO\tbody\tchristmas"}}};
    s.clock = DateTime{2026, 12, 24, 23, 59, 59};
    s.scene = "rTienda";
    recorder.start(s);

    // A frame with no input and with the clock and display of the start. Frames like it are only
    // counted and written as one line: the two calls below become "frames 2" once something
    // different arrives.
    RecordFrame quiet;
    quiet.clock = s.clock;
    quiet.displayWidth = 1280;
    quiet.displayHeight = 720;
    recorder.frame(quiet);
    recorder.frame(quiet);
    // The touch and the key of one frame share one line, touches first. The whole number 253 is
    // written without a decimal point, while 450.5 keeps its fraction.
    RecordFrame pressed = quiet;
    pressed.input.touches = {TouchEvent{0, TouchEvent::Kind::Press, 450.5, 253}};
    pressed.input.keys = {KeyEvent{13, true}};
    recorder.frame(pressed);
    // A changed clock gets its own line ahead of the frame that first saw it. That frame is a
    // single idle one, so it is written as "frame" and not as "frames 1".
    RecordFrame midnight = quiet;
    midnight.clock = DateTime{2026, 12, 25, 0, 0, 0};
    recorder.frame(midnight);
    // Answers are written before their frame, one line each in the order given, because the replay
    // has to raise them before that frame runs.
    midnight.adAnswers = {adAnswer({{"type", "rewardedvideo_watched"}, {"amount", "10"}}),
                          adAnswer({{"type", "rewardedvideo_adclosed"}})};
    recorder.frame(midnight);
    // The same object is reused for the next frames, so the answers are cleared or they would be
    // recorded a second time.
    midnight.adAnswers.clear();
    midnight.displayWidth = 1920;
    midnight.displayHeight = 1080;
    midnight.input.touches = {TouchEvent{0, TouchEvent::Kind::Release, 0.1, -0}};
    recorder.frame(midnight);
    // Three idle frames under the clock and size already written add just "frames 3"; neither
    // value is repeated.
    midnight.input = {};
    for (int i = 0; i < 3; ++i) recorder.frame(midnight);
  }
  // The whole text is compared, so the order of the opening lines is part of the contract: seed,
  // language, display, ads, notifications, data files and clock all precede start.
  EXPECT_EQ(out.str(),
            "# A play of Nevoria, recorded by nevoria --record.\n"
            "# Replay it with: nevoria --headless --script THIS_FILE\n"
            "seed 7\n"
            "language es\n"
            "display 1280 720\n"
            "ads failing\n"
            "notifications working\n"
            "data-line config.ini [store]\n"
            "data-line config.ini balance=500\n"
            "data-line notifications.txt # pending\n"
            "data-line notifications.txt 3\t2027-12-25 00:00:00\tHO # HO\tbody\tchristmas\n"
            "clock 2026-12-24 23:59:59\n"
            "start rTienda\n"
            "frames 2\n"
            "frame press 0 450.5 253 key-down 13\n"
            "clock 2026-12-25 00:00:00\n"
            "frame\n"
            "ad-event type=rewardedvideo_watched amount=10\n"
            "ad-event type=rewardedvideo_adclosed\n"
            "frame\n"
            "display 1920 1080\n"
            "frame release 0 0.1 0\n"
            "frames 3\n");
}

// Coordinates must survive the trip through text bit for bit, or a replayed touch could land
// differently. 0.1 + 0.2 is not the double nearest to 0.3 and needs 17 significant digits; 1e-7
// and -4 cover tiny and negative values.
TEST(Recorder, TheFrameCommandReadsBackWhatItWrites) {
  InputFrame in;
  in.touches = {TouchEvent{0, TouchEvent::Kind::Press, 0.1 + 0.2, 38.890872965260115},
                TouchEvent{3, TouchEvent::Kind::Move, -4, 1e-7},
                TouchEvent{0, TouchEvent::Kind::Release, 900, 506}};
  in.keys = {KeyEvent{96, true}, KeyEvent{39, false}};
  const std::string line = frameCommand(in);
  std::istringstream words(line);
  std::vector<std::string> w;
  for (std::string s; words >> s;) w.push_back(s);
  InputFrame back;
  std::string error;
  // Parsing starts at word 1, since word 0 is the command's own name.
  ASSERT_TRUE(parseFrameEvents(w, 1, back, error)) << error;
  ASSERT_EQ(back.touches.size(), in.touches.size());
  for (std::size_t i = 0; i < in.touches.size(); ++i) {
    EXPECT_EQ(back.touches[i].touch, in.touches[i].touch);
    EXPECT_EQ(back.touches[i].kind, in.touches[i].kind);
    EXPECT_EQ(back.touches[i].x, in.touches[i].x) << "exactly, not nearly";
    EXPECT_EQ(back.touches[i].y, in.touches[i].y);
  }
  ASSERT_EQ(back.keys.size(), 2U);
  EXPECT_EQ(back.keys[0].code, 96);
  EXPECT_TRUE(back.keys[0].down);
  EXPECT_FALSE(back.keys[1].down);
}

// A play on a headless program, recorded as the desktop records it, and its
// script replayed on another: both end in the same state.
class RecordedPlay : public ::testing::Test {
 protected:
  // The earlier host is destroyed when SetUp() returns, leaving its files in played_. replayed_
  // gets nothing, so the replay can learn of them only through the script's data lines.
  void SetUp() override {
    // An earlier session leaves a save file and pending notifications.
    HeadlessHost earlier(nevoria::makeNevoria, played_.path(), manifest_);
    earlier.engine().start();
    for (int i = 0; i < 5; ++i) earlier.engine().frame();
  }

  // The frame as the desktop loop runs it: answers raised, then recorded, then the frame.
  void frame(HeadlessHost& host, Recorder& recorder, InputFrame in, std::vector<ServiceEvent> answers = {}) {
    for (const ServiceEvent& e : answers) host.ads.raise(e);
    // Clock and display size are read from the host for each frame, so a change made between two
    // frames is recorded with the next one.
    recorder.frame(
        RecordFrame{in, host.clock.now(), host.device.displayWidth, host.device.displayHeight, answers});
    host.engine().frame(in);
  }
  // Press and release go into separate frames, so the game gets a frame with the touch down before
  // the one that lifts it.
  void tap(HeadlessHost& host, Recorder& recorder, double x, double y) {
    InputFrame down, up;
    down.touches = {TouchEvent{0, TouchEvent::Kind::Press, x, y}};
    up.touches = {TouchEvent{0, TouchEvent::Kind::Release, x, y}};
    frame(host, recorder, down);
    frame(host, recorder, up);
  }
  // Uses a runner of its own on a host that has already started, so the played and the replayed
  // host are described by the same commands and their texts can be compared directly.
  static std::string dumps(HeadlessHost& host) {
    StringOut out, err;
    ScriptRunner runner(host, out, err);
    for (const char* what : {"dump scene", "dump instances", "dump state", "dump save", "dump notifications",
                             "dump sounds", "dump ads"}) {
      std::string error;
      EXPECT_TRUE(runner.line(what, error)) << error;
    }
    return out.str();
  }

  test_util::TempDir played_;
  test_util::TempDir replayed_;
  Manifest manifest_;
};

TEST_F(RecordedPlay, ReplaysHeadlessToTheSameState) {
  std::ostringstream script;
  std::string played;
  {
    HeadlessHost host(nevoria::makeNevoria, played_.path(), manifest_);
    host.clock.set(DateTime{2026, 12, 2, 9, 30, 0});  // a day later: a new daily reward
    host.device.language = "es";
    host.device.displayWidth = 1280;
    host.device.displayHeight = 720;
    // The seed, language and display size are set on the host and repeated in RecordStart by hand.
    // The two must agree, or the replay starts from other conditions than the play did.
    host.setSeed(99);
    Recorder recorder(script);
    RecordStart s;
    s.seed = 99;
    s.language = "es";
    s.displayWidth = 1280;
    s.displayHeight = 720;
    // The files are read before engine().start(), so the script carries what the play began with
    // and not what it wrote itself. An empty file would mean the earlier session left nothing to
    // carry over.
    for (const char* name : {"config.ini", "notifications.txt"}) {
      std::ifstream in(played_.path() / name);
      RecordStart::DataFile file{name, {}};
      for (std::string line; std::getline(in, line);) file.lines.push_back(line);
      ASSERT_FALSE(file.lines.empty()) << name;
      s.dataFiles.push_back(file);
    }
    s.clock = host.clock.now();
    recorder.start(s);
    host.engine().start();

    for (int i = 0; i < 20; ++i) frame(host, recorder, {});
    tap(host, recorder, 790, 45);  // the language button
    host.clock.advanceSeconds(1);
    for (int i = 0; i < 10; ++i) frame(host, recorder, {});
    frame(host, recorder, {}, {adAnswer({{"type", "interstitial_closed"}})});
    tap(host, recorder, 450, 432);  // the story button
    for (int i = 0; i < 30; ++i) frame(host, recorder, {});
    // Ends the recording before the state is dumped, so the script covers the same frames as the
    // dump.
    recorder.finish();
    played = dumps(host);
  }
  // Two games stuck on the title would also match, so the play must first be shown to have reached
  // the story.
  EXPECT_NE(played.find("scene rTallerSanta"), std::string::npos) << "the play went on into the story:\n"
                                                                  << played;

  // This host gets no seed, language, clock or size from the test; they have to come from the
  // script.
  HeadlessHost replay(nevoria::makeNevoria, replayed_.path(), manifest_);
  StringOut out, err;
  ScriptRunner runner(replay, out, err);
  ASSERT_EQ(runner.run(script.str()), ScriptRunner::kOk) << err.str() << "\n" << script.str();
  EXPECT_EQ(dumps(replay), played);
}

}  // namespace
}  // namespace rt
