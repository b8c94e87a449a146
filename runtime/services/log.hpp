#pragma once
// The diagnostic log: a line per event, to stderr (or the output a caller
// gives it) and to a file in the data folder whose older half is dropped
// when it grows past its cap. Memory keeps only the newest lines, up to a
// cap of its own.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/text_out.hpp"

namespace rt {

class Log {
 public:
  static constexpr std::size_t kCapBytes = 1024 * 1024;
  /// Bytes of lines kept in memory (some thousands of ordinary lines).
  static constexpr std::size_t kTailBytes = 256 * 1024;

  /// A log writing to `file` (none when empty) and each line to `echo`
  /// too (none when null).
  explicit Log(std::filesystem::path file = {}, TextOut* echo = &standardError(), std::size_t cap = kCapBytes,
               std::size_t tail = kTailBytes);
  void line(const std::string& text);
  /// The newest lines of this run, oldest first, as many as fit in the
  /// tail's bytes (a single longer line is cut to them).
  [[nodiscard]] std::vector<std::string> lines() const { return {lines_.begin(), lines_.end()}; }
  /// Logs `text` only the first time it is given (a missing file, say).
  void once(const std::string& text);

 private:
  void trimFile();
  std::filesystem::path file_;
  TextOut* echo_;
  std::size_t cap_;
  std::size_t tail_;
  std::size_t tailBytes_ = 0;
  std::deque<std::string> lines_;
  std::vector<std::string> onceSeen_;
};

}  // namespace rt
