#pragma once
// The diagnostic log: a line per event, to stderr and to a file in the data
// folder whose older half is dropped when it grows past its cap.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace rt {

class Log {
 public:
  static constexpr std::size_t kCapBytes = 1024 * 1024;

  /// A log writing to `file` (none when empty) and, when `echo`, to stderr.
  explicit Log(std::filesystem::path file = {}, bool echo = true, std::size_t cap = kCapBytes);
  void line(const std::string& text);
  /// Every line written in this run, oldest first.
  [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
  /// Logs `text` only the first time it is given (a missing file, say).
  void once(const std::string& text);

 private:
  void trimFile();
  std::filesystem::path file_;
  bool echo_;
  std::size_t cap_;
  std::vector<std::string> lines_;
  std::vector<std::string> onceSeen_;
};

}  // namespace rt
