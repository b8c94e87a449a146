/*
 * Turns a run's input into text one frame at a time, and turns such text back into a seed and a
 * list of frames. Idle frames are only counted until an input frame or the end of the run writes
 * them out as one line. On the way back, parse splits the text into words and hands each line to a
 * RunReader, whose flags hold the order: seed before start, frames after it.
 */
#include "core/cloud/run_tape.hpp"

#include "runtime/frame_line.hpp"
#include "runtime/number_text.hpp"
#include "runtime/text_split.hpp"

namespace nevoria::cloud {

namespace {

constexpr const char* kHeader =
    "# An Xtreme sleigh run of Nevoria: replay it with nevoria --replay THIS_FILE\n";

// At most 16 digits reach stoull, so it can neither throw nor overflow 64 bits; 2^53 itself has
// 16. A value above `largest` returns false but has already been written to `out`.
bool wholeNumber(const std::string& s, std::uint64_t largest, std::uint64_t& out) {
  if (s.empty() || s.size() > 16 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  out = std::stoull(s);
  return out <= largest;
}

}  // namespace

void RunTape::begin(std::uint64_t seed, const std::string& language, const rt::DateTime& clock) {
  head_ = std::string(kHeader) + "seed " + std::to_string(seed) + "\nlanguage " + language + "\nclock " +
          rt::formatDateTime(clock) + "\nstart " + kRunScene + "\n";
  body_.clear();
  quiet_ = 0;
  frames_ = 0;
  score_ = 0;
  recording_ = true;
  finished_ = false;
}

void RunTape::frame(const rt::InputFrame& input) {
  // Frames past the cap are ignored while recording stays on, so finish still works on a full
  // tape.
  if (!recording_ || frames_ >= kMaxFrames) return;
  ++frames_;
  if (input.empty()) {
    ++quiet_;
    return;
  }
  // The idle frames came before this one, so they go out first; otherwise the input would replay
  // too early.
  flushQuiet();
  body_ += rt::frameCommand(input) + "\n";
}

// Three idle frames become `frames 3`, a single one a bare `frame`.
void RunTape::flushQuiet() {
  if (quiet_ == 0) return;
  body_ += quiet_ == 1 ? std::string("frame\n") : "frames " + std::to_string(quiet_) + "\n";
  quiet_ = 0;
}

void RunTape::finish(double score) {
  if (!recording_) return;
  flushQuiet();
  score_ = score;
  recording_ = false;
  finished_ = true;
}

void RunTape::drop() {
  recording_ = false;
  finished_ = false;
  head_.clear();
  body_.clear();
}

std::string RunTape::text() const {
  return head_ + body_;
}

namespace {

// Reads one line of a run into `r`; "" when it is a line of the format,
// else why not.
struct RunReader {
  RunReplay& r;
  bool started = false;
  bool seeded = false;

  std::string line(const std::vector<std::string>& w) {
    const std::string& command = w[0];
    if (command == "seed" && !started && !seeded && w.size() == 2) {
      seeded = true;
      return wholeNumber(w[1], RunTape::kLargestSeed, r.seed) ? "" : "the seed is not a whole number";
    }
    // The watcher's own language is kept, and the run does not read the clock.
    if ((command == "language" && !started && w.size() == 2) || command == "clock") return "";
    if (command == "start" && !started && w.size() == 2 && w[1] == kRunScene) {
      started = true;
      return "";
    }
    if (command == "frame" && started) {
      rt::InputFrame f;
      std::string why;
      if (!rt::parseFrameEvents(w, 1, f, why)) return why;
      r.frames.push_back(std::move(f));
      return "";
    }
    if (command == "frames" && started && w.size() == 2) {
      std::uint64_t n = 0;
      if (!wholeNumber(w[1], static_cast<std::uint64_t>(RunTape::kMaxFrames), n)) return "too many frames";
      // Appends n default-constructed inputs; n is at most 36000, which bounds the growth before
      // parse checks the total.
      r.frames.resize(r.frames.size() + n);
      return "";
    }
    return "not a line of a run: " + command;
  }
};

}  // namespace

std::optional<RunReplay> RunReplay::parse(const std::string& text, std::string& error) {
  RunReplay r;
  RunReader reader{r};
  int number = 0;
  for (const std::string_view line : rt::piecesEndedBy(text)) {
    ++number;
    // A line's CR is a blank like any other.
    const std::vector<std::string> w = rt::wordsOf(line);
    // Blank and `#` lines still count in the line number, but must not reach the reader, which
    // takes w[0] unchecked.
    if (w.empty() || w[0][0] == '#') continue;
    std::string why = reader.line(w);
    // The total needs its own check: two lines of `frames 20000` each pass the limit for one line
    // but add up to 40000.
    if (why.empty() && static_cast<std::int64_t>(r.frames.size()) > RunTape::kMaxFrames)
      why = "the run is too long";
    if (!why.empty()) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    }
  }
  if (!reader.started) {
    error = "the run never starts";
    return std::nullopt;
  }
  return r;
}

}  // namespace nevoria::cloud
