#pragma once
// A run on tape: the input of every frame of one Xtreme run, written as a
// recorded play cut down to the run format the service replays to prove a
// score (`seed`, `language`, `clock`, `start rTrineoExtremo`, then only
// `frame` and `frames` lines), and read back to watch it. A tape is only
// input: reading one never sets anything of the game.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/input.hpp"
#include "runtime/services/calendar.hpp"

namespace nevoria::cloud {

inline constexpr const char* kRunScene = "rTrineoExtremo";

class RunTape {
 public:
  /// The most frames a run may hold (the service's cap: 20 minutes).
  static constexpr std::int64_t kMaxFrames = 20LL * 60 * 30;
  /// The largest seed a recorded play names (2^53, as scripts take).
  static constexpr std::uint64_t kLargestSeed = std::uint64_t{1} << 53;

  /// Starts a tape: the seed the run's generator starts from, the game's
  /// language and the clock.
  void begin(std::uint64_t seed, const std::string& language, const rt::DateTime& clock);
  /// One frame's input, before the frame runs (nothing once finished or full).
  void frame(const rt::InputFrame& input);
  /// Ends the tape with the run's score.
  void finish(double score);
  /// Drops the tape (the run was left before its end).
  void drop();

  [[nodiscard]] bool recording() const { return recording_; }
  [[nodiscard]] bool finished() const { return finished_; }
  [[nodiscard]] double score() const { return score_; }
  [[nodiscard]] std::int64_t frames() const { return frames_; }
  /// The run's text (complete once finished).
  [[nodiscard]] std::string text() const;

 private:
  void flushQuiet();
  std::string head_;
  std::string body_;
  std::int64_t quiet_ = 0;
  std::int64_t frames_ = 0;
  double score_ = 0;
  bool recording_ = false;
  bool finished_ = false;
};

/// A run read back for watching: its seed and every frame's input.
struct RunReplay {
  std::uint64_t seed = 0;
  std::vector<rt::InputFrame> frames;

  /// Reads a run's text; nothing (with `error` naming the line) when it
  /// holds anything outside the run format or more than the most frames.
  static std::optional<RunReplay> parse(const std::string& text, std::string& error);
};

}  // namespace nevoria::cloud
