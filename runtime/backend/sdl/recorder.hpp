#pragma once
// Writes a play as an automation script that `nevoria --headless --script`
// replays exactly: first what the program started from (seed, language,
// display, the advertising mode, the data folder's files, the clock, the
// first scene), then, frame by frame, what each frame saw: its input events
// (`frame ...`, runs of frames without input as `frames N`), the clock and
// the display size when they changed, and the advertising stand-in's
// answers to the player (`ad-event`) before the frame that receives them.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/input.hpp"
#include "runtime/services/ads.hpp"
#include "runtime/services/calendar.hpp"
#include "runtime/services/service_event.hpp"

namespace rt {

struct RecordStart {
  std::uint64_t seed = 0;
  std::string language = "en";
  int displayWidth = 0;
  int displayHeight = 0;
  FakeAds::Mode adsMode = FakeAds::Mode::Working;
  /// Files of the data folder as the play found them: name and lines.
  struct DataFile {
    std::string name;
    std::vector<std::string> lines;
  };
  std::vector<DataFile> dataFiles;
  DateTime clock;
  /// The first scene; empty for the game's own.
  std::string scene;
};

struct RecordFrame {
  InputFrame input;
  DateTime clock;
  int displayWidth = 0;
  int displayHeight = 0;
  std::vector<ServiceEvent> adAnswers;
};

class Recorder {
 public:
  explicit Recorder(std::ostream& out) : out_(out) {}
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  ~Recorder() { finish(); }

  /// Before the program starts.
  void start(const RecordStart& s);
  /// Before each frame runs.
  void frame(const RecordFrame& f);
  /// Writes what is still held back (a run of quiet frames).
  void finish();

 private:
  void flushQuiet();
  std::ostream& out_;
  DateTime clock_;
  int displayWidth_ = 0;
  int displayHeight_ = 0;
  long long quietFrames_ = 0;
};

}  // namespace rt
