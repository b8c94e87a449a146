/*
 * Measures start-up by launching the real program several times and reading the time marks it
 * prints. Each launch gets a fresh data folder, so no run finds files left by an earlier one. The
 * marks become durations per phase, and the report gives their medians beside the single runs. The
 * parent's spawn time and the child's marks are subtracted from each other, so both must come from
 * the same clock.
 */
#include "runtime/backend/sdl/startup_bench.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <system_error>

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX leaves it to the program

namespace rt {

namespace {

constexpr double kNsPerMs = 1e6;
constexpr double kMsPerS = 1e3;
constexpr int kTitleWidth = 28;
constexpr int kFigureWidth = 8;

double ms(std::int64_t from, std::int64_t to) {
  return static_cast<double>(to - from) / kNsPerMs;
}

// Skips empty lines, so a trailing blank line does not hide the message; a missing or empty file
// gives an empty string.
std::string lastLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string last;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) last = line;
  }
  return last;
}

// A new empty folder under the temporary folder, removed with the object.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nevoria-startup-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so pattern holds the real name afterwards. On
    // failure path_ stays empty, which the destructor and startOnce() both test.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One start of the program: its standard output comes back through a pipe,
// its log goes to a file in its data folder.
bool startOnce(const std::filesystem::path& program, StartupRun& run, std::string& error) {
  // Lives until startOnce() returns, so the child's stderr file can still be read for the error
  // message.
  ScratchDir dir;
  if (dir.path().empty()) return error = "cannot make a temporary data folder", false;
  const std::filesystem::path errFile = dir.path() / "stderr";
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) return error = "cannot make a pipe", false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the child in this order: the pipe's write end becomes standard output
  // first, and then both original ends are closed.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // argv takes writable char pointers, so the arguments are kept in named strings that outlive the
  // spawn call.
  std::string programText = program.string(), dataFlag = "--data-dir", dataText = dir.path().string(),
              phasesFlag = "--startup-phases";
  std::array<char*, 5> argv{programText.data(), dataFlag.data(), dataText.data(), phasesFlag.data(), nullptr};
  pid_t pid = 0;
  // Taken right before the spawn, so the first phase includes the cost of creating the process.
  run.spawned = StartupPhases::now();
  const int spawned = posix_spawn(&pid, programText.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its copy of the write end, or the read loop below would never see the end
  // of the output.
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return error = "cannot start " + programText + ": " + std::generic_category().message(spawned), false;
  }
  std::string output;
  std::array<char, 4096> buffer{};
  // The output is drained before waitpid: a child that fills the pipe would block, and waiting for
  // it first would hang both.
  for (ssize_t n = 0; (n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
    output.append(buffer.data(), static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::istringstream in(output);
  run.marks = StartupPhases::read(in);
  // Death by a signal counts as a failure just like a non-zero exit code.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "the program did not start: " + lastLine(errFile);
    return false;
  }
  return true;
}

}  // namespace

// Each phase lasts from the previous mark to its own, in the order of kStartupPhases, starting at
// the spawn. Marks 40 ms and 100 ms after it give phases of 40 and 60 and a first frame of 100. A
// missing mark fails the whole run, since the next phase would have no start.
bool startupFigures(const StartupRun& run, StartupFigures& out, std::string& error) {
  out = StartupFigures{};
  std::int64_t previous = run.spawned;
  for (const StartupPhase& phase : kStartupPhases) {
    auto it = std::find_if(run.marks.begin(), run.marks.end(),
                           [&](const StartupPhases::Mark& m) { return m.name == phase.mark; });
    if (it == run.marks.end()) return error = std::string("no mark for ") + phase.title, false;
    out.phases.push_back(ms(previous, it->nanoseconds));
    previous = it->nanoseconds;
  }
  out.firstFrame = ms(run.spawned, previous);
  return true;
}

// Takes a copy because it sorts. For 3, 9, 4, 6 the middle pair is 4 and 6, giving 5; an empty
// list gives 0.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void writeStartupReport(const std::vector<StartupFigures>& runs, std::ostream& out) {
  // These settings stay on the stream after the report is written.
  out << std::fixed << std::setprecision(1);
  out << std::left << std::setw(kTitleWidth) << "phase" << std::right << std::setw(kFigureWidth) << "median"
      << "   each run (ms)\n";
  auto row = [&](const std::string& title, auto value) {
    std::vector<double> values;
    values.reserve(runs.size());
    for (const StartupFigures& r : runs) values.push_back(value(r));
    out << std::left << std::setw(kTitleWidth) << title << std::right << std::setw(kFigureWidth)
        << median(values) << "  ";
    for (double v : values) out << ' ' << v;
    out << '\n';
  };
  // Indexes phases by position, so each entry of runs must hold a figure for every phase, as a
  // successful startupFigures() leaves it.
  for (std::size_t i = 0; i < std::size(kStartupPhases); ++i)
    row(kStartupPhases[i].title, [i](const StartupFigures& r) { return r.phases[i]; });
  row("first frame on screen", [](const StartupFigures& r) { return r.firstFrame; });
  std::vector<double> frames;
  frames.reserve(runs.size());
  for (const StartupFigures& r : runs) frames.push_back(r.firstFrame);
  out << std::setprecision(3) << "first frame " << median(frames) / kMsPerS << " s after start (median of "
      << runs.size() << ")\n";
}

// The first failing run ends the benchmark with 1 and no report, so the medians never rest on
// fewer runs than were asked for.
int runStartupBench(const std::filesystem::path& program, int runs, std::ostream& out) {
  std::vector<StartupFigures> figures;
  for (int i = 0; i < runs; ++i) {
    StartupRun run;
    StartupFigures f;
    std::string error;
    if (!startOnce(program, run, error) || !startupFigures(run, f, error)) {
      std::cerr << "nevoria: start-up benchmark, run " << i + 1 << ": " << error << '\n';
      return 1;
    }
    figures.push_back(std::move(f));
  }
  writeStartupReport(figures, out);
  return 0;
}

}  // namespace rt
