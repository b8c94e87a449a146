#include "core/cloud/run_tape.hpp"

#include <sstream>

#include "runtime/frame_line.hpp"
#include "runtime/number_text.hpp"

namespace nevoria::cloud {

namespace {

constexpr const char* kHeader =
    "# An Xtreme sleigh run of Nevoria: replay it with nevoria --replay THIS_FILE\n";

std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> w;
  std::istringstream in(line);
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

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
  if (!recording_ || frames_ >= kMaxFrames) return;
  ++frames_;
  if (input.empty()) {
    ++quiet_;
    return;
  }
  flushQuiet();
  body_ += rt::frameCommand(input) + "\n";
}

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

std::optional<RunReplay> RunReplay::parse(const std::string& text, std::string& error) {
  RunReplay r;
  std::istringstream in(text);
  int number = 0;
  bool started = false;
  bool seeded = false;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> w = wordsOf(line);
    if (w.empty() || w[0][0] == '#') continue;
    const std::string& command = w[0];
    if (command == "seed" && !started && !seeded && w.size() == 2) {
      if (!wholeNumber(w[1], RunTape::kLargestSeed, r.seed)) return fail("the seed is not a whole number");
      seeded = true;
    } else if (command == "language" && !started && w.size() == 2) {
      // The watcher's own language is kept: the run's only names the texts it showed.
    } else if (command == "clock") {
      // The run does not read the clock.
    } else if (command == "start" && !started && w.size() == 2 && w[1] == kRunScene) {
      started = true;
    } else if (command == "frame" && started) {
      rt::InputFrame f;
      std::string why;
      if (!rt::parseFrameEvents(w, 1, f, why)) return fail(why);
      r.frames.push_back(std::move(f));
    } else if (command == "frames" && started && w.size() == 2) {
      std::uint64_t n = 0;
      if (!wholeNumber(w[1], static_cast<std::uint64_t>(RunTape::kMaxFrames), n))
        return fail("too many frames");
      r.frames.resize(r.frames.size() + n);
    } else {
      return fail("not a line of a run: " + command);
    }
    if (static_cast<std::int64_t>(r.frames.size()) > RunTape::kMaxFrames) return fail("the run is too long");
  }
  if (!started) return fail("the run never starts");
  return r;
}

}  // namespace nevoria::cloud
