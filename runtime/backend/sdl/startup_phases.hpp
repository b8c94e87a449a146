#pragma once
// The moments a desktop start reaches, on the machine's steady clock (the
// same clock in every process, so a parent that started the program can
// measure from the moment it did). `nevoria --startup-phases` prints them
// after the first frame is on screen and closes; `--bench startup` reads
// them.

#include <chrono>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace rt {

class StartupPhases {
 public:
  using Clock = std::chrono::steady_clock;
  struct Mark {
    std::string name;
    std::int64_t nanoseconds = 0;  // since the clock's epoch
  };

  /// Marks that the phase `name` ended now.
  void mark(const std::string& name);
  [[nodiscard]] const std::vector<Mark>& marks() const { return marks_; }
  /// One line per mark: "phase NAME NANOSECONDS".
  void write(std::ostream& out) const;
  /// The marks of the "phase" lines of `in` (other lines are skipped).
  static std::vector<Mark> read(std::istream& in);
  static std::int64_t now();

 private:
  std::vector<Mark> marks_;
};

}  // namespace rt
