/*
 * Stamps named moments in the order they are reached and carries them between processes as text,
 * with write and read agreeing on one line format.
 */
#include "runtime/backend/sdl/startup_phases.hpp"

#include <sstream>

namespace rt {

namespace {
constexpr const char* kPrefix = "phase";
}  // namespace

std::int64_t StartupPhases::now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

void StartupPhases::mark(const std::string& name) {
  marks_.push_back(Mark{name, now()});
}

void StartupPhases::write(std::ostream& out) const {
  for (const Mark& m : marks_) out << kPrefix << ' ' << m.name << ' ' << m.nanoseconds << '\n';
  out.flush();
}

std::vector<StartupPhases::Mark> StartupPhases::read(std::istream& in) {
  std::vector<Mark> marks;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string prefix;
    Mark m;
    // A line counts only if all three words parse: "phase main 1200" is kept, "phase main" is
    // dropped.
    if (words >> prefix >> m.name >> m.nanoseconds && prefix == kPrefix) marks.push_back(std::move(m));
  }
  return marks;
}

}  // namespace rt
