#pragma once
// `nevoria --bench startup`: starts the windowed program itself several
// times, each in a process of its own on the display there is and with a
// new empty data folder, reads when each phase of its start ended and
// prints the phases and the time to the first frame on screen, as medians.

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/backend/sdl/startup_phases.hpp"

namespace rt {

/// The phases of a start, in order: the mark that ends each and its name.
struct StartupPhase {
  const char* mark;
  const char* title;
};
inline constexpr StartupPhase kStartupPhases[] = {
    {"main", "process start to main"}, {"window", "SDL and window"}, {"assets", "manifest and assets"},
    {"game", "the game built"},        {"scene", "the first scene"}, {"frame", "the first frame presented"},
};

/// One start: when the process was started and the marks it printed.
struct StartupRun {
  std::int64_t spawned = 0;
  std::vector<StartupPhases::Mark> marks;
};

/// Milliseconds per phase (in kStartupPhases order) and to the first frame.
struct StartupFigures {
  std::vector<double> phases;
  double firstFrame = 0;
};

/// The figures of one start; false, with `error` set, when a phase is missing.
bool startupFigures(const StartupRun& run, StartupFigures& out, std::string& error);
/// The middle value (the mean of the middle two for an even count).
double median(std::vector<double> values);
/// The report: each phase's median and every run's value, then the median
/// time to the first frame.
void writeStartupReport(const std::vector<StartupFigures>& runs, std::ostream& out);

/// Starts `program` `runs` times and prints the report. Returns 1 when a
/// start fails (no display, say), with its last words on stderr.
int runStartupBench(const std::filesystem::path& program, int runs, std::ostream& out);

}  // namespace rt
