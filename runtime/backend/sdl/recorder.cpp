/*
 * Turns a play into script lines as it happens, keeping only the last written clock and display
 * size to compare with. A frame that brings nothing new is merely counted, and the count is
 * written as one line before the next line that matters, so the script keeps the order of the
 * play. start() sets the values the first frame() is compared with, so it comes first.
 */
#include "runtime/backend/sdl/recorder.hpp"

#include "runtime/backend/headless/script.hpp"

namespace rt {

namespace {

constexpr const char* kHeader =
    "# A play of Nevoria, recorded by nevoria --record.\n"
    "# Replay it with: nevoria --headless --script THIS_FILE\n";

const char* modeWord(FakeAds::Mode mode) {
  switch (mode) {
    case FakeAds::Mode::Failing:
      return "failing";
    case FakeAds::Mode::Quiet:
      return "quiet";
    case FakeAds::Mode::Working:
      break;
  }
  return "working";
}

// The key=value words of `ad-event`: spaces cannot be in them, and the
// service's events never hold any.
std::string adEventLine(const ServiceEvent& e) {
  std::string line = "ad-event type=" + e.get("type");
  for (const auto& [key, value] : e.fields) {
    if (key == "type" || key == "id") continue;
    line.append(1, ' ').append(key).append(1, '=').append(value);
  }
  // The id is left out when it is empty or equals FakeAds::kEventId; any other is written last.
  if (const std::string id = e.get("id"); !id.empty() && id != FakeAds::kEventId) line += " id=" + id;
  return line;
}

}  // namespace

void Recorder::start(const RecordStart& s) {
  out_ << kHeader;
  out_ << "seed " << s.seed << '\n';
  out_ << "language " << s.language << '\n';
  out_ << "display " << s.displayWidth << ' ' << s.displayHeight << '\n';
  out_ << "ads " << modeWord(s.adsMode) << '\n';
  out_ << "notifications working\n";
  for (const RecordStart::DataFile& file : s.dataFiles) {
    for (const std::string& line : file.lines) out_ << "data-line " << file.name << ' ' << line << '\n';
  }
  out_ << "clock " << formatDateTime(s.clock) << '\n';
  out_ << (s.scene.empty() ? "start" : "start " + s.scene) << '\n';
  clock_ = s.clock;
  displayWidth_ = s.displayWidth;
  displayHeight_ = s.displayHeight;
}

void Recorder::frame(const RecordFrame& f) {
  const bool clockMoved = !(f.clock == clock_);
  const bool displayChanged = f.displayWidth != displayWidth_ || f.displayHeight != displayHeight_;
  if (f.input.empty() && f.adAnswers.empty() && !clockMoved && !displayChanged) {
    ++quietFrames_;
    return;
  }
  // The held-back frames ran under the old clock and size, so they must be written before either
  // changes.
  flushQuiet();
  if (clockMoved) {
    out_ << "clock " << formatDateTime(f.clock) << '\n';
    clock_ = f.clock;
  }
  if (displayChanged) {
    out_ << "display " << f.displayWidth << ' ' << f.displayHeight << '\n';
    displayWidth_ = f.displayWidth;
    displayHeight_ = f.displayHeight;
  }
  for (const ServiceEvent& e : f.adAnswers) out_ << adEventLine(e) << '\n';
  if (f.input.empty()) {
    // The frame's changes are already out, but the frame itself opens a new quiet run: followed by
    // two quiet frames, it ends up in "frames 3".
    quietFrames_ = 1;
  } else {
    out_ << frameCommand(f.input) << '\n';
  }
}

void Recorder::finish() {
  flushQuiet();
  out_.flush();
}

void Recorder::flushQuiet() {
  if (quietFrames_ == 0) return;
  out_ << (quietFrames_ == 1 ? std::string("frame") : "frames " + std::to_string(quietFrames_)) << '\n';
  quietFrames_ = 0;
}

}  // namespace rt
