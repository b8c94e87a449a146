// nevoria: the program. Without options it opens the game's window; the
// options serve development, tests and checks (see --help).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/nevoria.hpp"
#include "game/compose.hpp"
#include "runtime/backend/headless/host.hpp"
#include "runtime/backend/headless/script_run.hpp"
#include "runtime/bench/stress.hpp"
#include "runtime/number_text.hpp"
#include "runtime/scratch_folder.hpp"
#include "runtime/services/notifications.hpp"
#include "runtime/text_out.hpp"
#ifdef NEVORIA_HAVE_SDL
#include "runtime/backend/sdl/desktop.hpp"
#include "runtime/backend/sdl/script_camera.hpp"
#include "runtime/backend/sdl/startup_bench.hpp"
#include "runtime/backend/sdl/startup_phases.hpp"
#include "runtime/backend/sdl/threaded_http.hpp"
#endif

namespace fs = std::filesystem;

namespace {

// Exit status for a command line that does not parse and for a script that cannot be opened. The
// other failures met before a run starts, such as an unreadable replay or a temporary folder that
// cannot be made, return 1.
constexpr int kUsageError = 2;
constexpr int kScreenshotFrames = 30;
constexpr int kBenchFrames = 3000;
constexpr int kStartupRuns = 5;

constexpr const char* kHelp = R"(Usage: nevoria [OPTIONS]

Without options the game opens in a window.

  --headless --script FILE|-   run without a window, driven by an automation
                               script (see docs/automation.md)
  --data-dir DIR               keep the save file, log and notifications in DIR
                               (headless: a new empty temporary folder by default)
  --scene NAME                 start in a named scene (development)
  --screenshot FILE --frames N render N frames in the window, save a PNG, exit
                               (N is 30 unless given)
  --frames N                   (in the window) close by itself after N frames
  --record FILE                write the play as a script that replays it headless
  --service URL                the online service (http://HOST:PORT): the cloud
                               save, link codes and the Xtreme leaderboard
  --replay FILE|URL            watch a recorded Xtreme run (a file, or an
                               http:// address such as the service's
                               /v1/runs/ID/replay); writes nothing
  --notifications              list the pending local notifications
  --bench stress [--instances N] [--frames M] [--draw] [--window]
                               run the engine's stress workload headless, or
                               drawn in a window (--draw --window)
  --bench startup [--runs N]   start the windowed program N times (5 unless
                               given), each with a new empty data folder, and
                               print the phases of its start and the median
                               time to the first frame on screen
  --startup-phases             (in the window) print when each phase of the
                               start ended and close at the first frame
  --help, --version

In the window, NEVORIA_ADS=failing makes every advert load fail.
)";

// An option left out keeps the value set here. For texts that is the empty string, so `--scene ""`
// counts as not given. A `frames` of -1 means not given, which lets each mode choose its own
// default: 30 for a screenshot, 3000 for the stress benchmark, 0 for the window.
struct Options {
  bool headless = false;
  bool notifications = false;
  bool help = false;
  bool version = false;
  std::string script;
  std::string dataDir;
  std::string scene;
  std::string screenshot;
  std::string record;
  std::string service;
  std::string replay;
  std::string bench;
  int frames = -1;
  int instances = 400;
  bool draw = false;
  bool window = false;
  int runs = kStartupRuns;
  bool startupPhases = false;
};

// Accepts whole numbers from 0 to 1e9 and leaves `out` alone otherwise. The range is tested before
// the casts, because converting a value that an int cannot hold is undefined. "2.5" fails the last
// test, since its cast gives 2.
bool parseInt(const std::string& s, int& out) {
  auto v = rt::parseNumber(s);
  if (!v || *v < 0 || *v > 1e9 || *v != static_cast<int>(*v)) return false;
  out = static_cast<int>(*v);
  return true;
}

// Reads the arguments from left to right, so a repeated option keeps its last value, and stops at
// the first error with `error` set and `o` partly filled. Rules between options wait until the
// loop is over, which makes their order on the command line irrelevant.
bool parse(int argc, char** argv, Options& o, std::string& error) {
  std::vector<std::string> a(argv + 1, argv + argc);
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& s = a[i];
    // Takes the next argument whatever it looks like: `--record --draw` names a file "--draw".
    // Moving `i` on keeps the loop from reading the value as an option.
    auto value = [&](std::string& out) {
      if (i + 1 >= a.size()) {
        error = s + " needs a value";
        return false;
      }
      out = a[++i];
      return true;
    };
    auto number = [&](int& out) {
      std::string v;
      if (!value(v)) return false;
      if (!parseInt(v, out)) {
        // `s` still names the option although `i` has moved on to its value, so `--frames x`
        // reports "--frames needs a whole number, not x".
        error = s;
        error.append(" needs a whole number, not ").append(v);
        return false;
      }
      return true;
    };
    bool ok = true;
    if (s == "--headless") {
      o.headless = true;
    } else if (s == "--notifications") {
      o.notifications = true;
    } else if (s == "--help" || s == "-h") {
      o.help = true;
    } else if (s == "--version") {
      o.version = true;
    } else if (s == "--draw") {
      o.draw = true;
    } else if (s == "--window") {
      o.window = true;
    } else if (s == "--startup-phases") {
      o.startupPhases = true;
    } else if (s == "--script") {
      ok = value(o.script);
    } else if (s == "--data-dir") {
      ok = value(o.dataDir);
    } else if (s == "--scene") {
      ok = value(o.scene);
    } else if (s == "--screenshot") {
      ok = value(o.screenshot);
    } else if (s == "--record") {
      ok = value(o.record);
    } else if (s == "--service") {
      ok = value(o.service);
    } else if (s == "--replay") {
      ok = value(o.replay);
    } else if (s == "--bench") {
      ok = value(o.bench);
    } else if (s == "--frames") {
      ok = number(o.frames);
    } else if (s == "--instances") {
      ok = number(o.instances);
    } else if (s == "--runs") {
      ok = number(o.runs);
      // Negative numbers were already refused by parseInt, so 0 is what this catches.
      if (ok && o.runs < 1) error = "--runs needs at least 1", ok = false;
    } else {
      error = "unknown option " + s;
      ok = false;
    }
    if (!ok) return false;
  }
  // The comma sets the message and then yields false as the result. Together with the next check,
  // this makes --headless and --script go as a pair.
  if (o.headless && o.script.empty()) return error = "--headless needs --script FILE|-", false;
  if (!o.script.empty() && !o.headless) return error = "--script needs --headless", false;
  if (!o.bench.empty() && o.bench != "stress" && o.bench != "startup")
    return error = "unknown benchmark " + o.bench, false;
  if (o.window && o.bench.empty()) return error = "--window goes with --bench stress --draw", false;
  if (o.window && !o.draw) return error = "--bench stress --window needs --draw", false;
  // Filled in here and not in the loop, so --frames may stand before or after --screenshot. An
  // explicit `--frames 0` is kept.
  if (!o.screenshot.empty() && o.frames < 0) o.frames = kScreenshotFrames;
  return true;
}

// The assets: NEVORIA_ASSETS, else the source tree the program was built
// from, else beside an installed program (PREFIX/share/nevoria), else
// PREFIX/assets.
fs::path assetDir() {
  // A variable that is set wins at once, with no look for a manifest in the folder it names.
  if (const char* env = std::getenv("NEVORIA_ASSETS")) return env;
  fs::path built = NEVORIA_ASSET_DIR;
  // With an error code, a lookup that fails reads as "not there" and the search goes on; the other
  // overloads would throw.
  std::error_code ec;
  if (fs::exists(built / "manifest", ec)) return built;
  // On Linux this link leads to the running program, so PREFIX/bin/nevoria gives PREFIX after two
  // steps up. If it cannot be read, the prefix is empty and the paths below are relative to the
  // current folder.
  const fs::path prefix = fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path();
  if (fs::exists(prefix / "share" / "nevoria" / "manifest", ec)) return prefix / "share" / "nevoria";
  return prefix / "assets";
}

// Where the desktop keeps the player's files: $XDG_DATA_HOME/nevoria/.
fs::path playerDataDir() {
  // An empty XDG_DATA_HOME counts as unset and falls through to HOME. With neither, the files go
  // under the current folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
    return fs::path(xdg) / "nevoria";
  if (const char* home = std::getenv("HOME")) return fs::path(home) / ".local" / "share" / "nevoria";
  return fs::current_path() / "nevoria-data";
}

int runHeadless(const Options& o) {
  // Without a data folder named, a temporary one, removed at the end.
  std::optional<rt::ScratchFolder> temporary;
  fs::path dir = o.dataDir;
  if (dir.empty()) {
    // The holder is declared outside this block so that the folder outlives it and lasts until the
    // script has ended.
    temporary.emplace("nevoria");
    if (!temporary->made()) {
      std::cerr << "nevoria: cannot make a temporary data folder\n";
      return 1;
    }
    dir = temporary->path();
  }
  int status = 0;
  const fs::path assets = assetDir();
  // Stays empty in a build without SDL, and is passed to the run either way.
  rt::ScreenshotHook screenshot;
#ifdef NEVORIA_HAVE_SDL
  // The hook below keeps a reference to the camera, so the camera has to live until runAutomation
  // returns.
  rt::ScriptCamera camera(assets);
  screenshot = [&camera](rt::HeadlessHost& shot, const fs::path& file, std::string& why) {
    return camera.shoot(shot, file, why);
  };
#endif
  // Each line runs as it comes: a caller may wait for what one prints before sending the next.
  const auto linesFrom = [](std::istream& in) {
    // Holds the stream by reference, so the stream must outlive the run. A last line without a
    // newline still counts: getline then reaches the end but does not fail, and only the next call
    // returns false.
    return [&in](std::string& line) { return static_cast<bool>(std::getline(in, line)); };
  };
  if (o.script == "-") {
    status = rt::runAutomation(nevoria::makeNevoria, dir, assets, linesFrom(std::cin), rt::standardOutput(),
                               rt::standardError(), screenshot);
  } else {
    std::error_code ec;
    std::ifstream in(o.script);
    // Asked before the stream's own state, because opening a folder for reading can succeed on
    // Linux and only the reads fail. It would otherwise pass for an empty script.
    if (fs::is_directory(o.script, ec)) {
      std::cerr << "nevoria: cannot read script " << o.script << ": it is a folder\n";
      status = kUsageError;
    } else if (!in) {
      std::cerr << "nevoria: cannot read script " << o.script << '\n';
      status = kUsageError;
    } else {
      status = rt::runAutomation(nevoria::makeNevoria, dir, assets, linesFrom(in), rt::standardOutput(),
                                 rt::standardError(), screenshot);
    }
  }
  return status;
}

#ifdef NEVORIA_HAVE_SDL
// The run to watch: a file, or fetched from an http:// address (before the
// window opens, so no frame waits for it).
bool readReplay(const std::string& source, std::string& text, std::string& error) {
  if (source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0)
    return rt::fetchText(source, text, error);
  std::ifstream in(source, std::ios::binary);
  std::error_code ec;
  if (!in || fs::is_directory(source, ec)) {
    error = "cannot read the run " + source;
    return false;
  }
  // The default-made iterator marks the end of the stream. These iterators skip no whitespace, so
  // the text is the file byte for byte.
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

#endif

int listNotifications(const Options& o) {
  // The same choice of folder as the windowed game makes below, so both look at the same files
  // when given the same --data-dir.
  fs::path dir = o.dataDir.empty() ? playerDataDir() : fs::path(o.dataDir);
  auto list = rt::Notifications::readFile(dir / "notifications.txt");
  if (list.empty()) std::cout << "no pending notifications\n";
  for (const auto& n : list) {
    std::cout << n.payload << " fire=" << rt::formatDateTime(n.fire) << " title=\"" << n.title << "\" body=\""
              << n.body << "\"\n";
  }
  return 0;
}

}  // namespace

// The modes are tried in a fixed order and the first that applies ends the program: help, version,
// benchmarks, notifications, headless, then the window. `--version --notifications` prints only
// the version. Parsing comes before them all, so a wrong option is reported even beside --help.
int main(int argc, char** argv) {
#ifdef NEVORIA_HAVE_SDL
  // Made before the options are read, so the first mark comes ahead of that work. It lives in main
  // because the desktop run may be handed a pointer to it.
  rt::StartupPhases phases;
  phases.mark("main");
#endif
  Options o;
  std::string error;
  if (!parse(argc, argv, o, error)) {
    std::cerr << "nevoria: " << error << "\n(see nevoria --help)\n";
    return kUsageError;
  }
  if (o.help) {
    std::cout << kHelp;
    return 0;
  }
  if (o.version) {
    std::cout << "nevoria " << NEVORIA_VERSION << '\n';
    return 0;
  }
  if (o.bench == "startup") {
#ifdef NEVORIA_HAVE_SDL
    std::error_code ec;
    return rt::runStartupBench(fs::read_symlink("/proc/self/exe", ec), o.runs, std::cout);
#else
    std::cerr << "nevoria: built without a window\n";
    return 1;
#endif
  }
  // Only "stress" can arrive here: parse refuses unknown names and "startup" has returned above.
  if (!o.bench.empty()) {
    rt::StressOptions s;
    s.instances = o.instances;
    // Only a missing --frames selects 3000; `--frames 0` is passed on as 0.
    s.frames = o.frames < 0 ? kBenchFrames : o.frames;
    s.draw = o.draw;
    if (o.window) {
#ifdef NEVORIA_HAVE_SDL
      return rt::runWindowedStress(s, assetDir(), std::cout);
#else
      std::cerr << "nevoria: built without a window\n";
      return 1;
#endif
    }
    std::cout << rt::formatStress(rt::runStress(s)) << '\n';
    return 0;
  }
  if (o.notifications) return listNotifications(o);
  if (o.headless) return runHeadless(o);
#ifdef NEVORIA_HAVE_SDL
  rt::DesktopOptions d;
  d.dataDir = o.dataDir.empty() ? playerDataDir() : fs::path(o.dataDir);
  d.assetDir = assetDir();
  d.firstScene = o.scene;
  d.screenshot = o.screenshot;
  // No --frames and `--frames 0` both reach the desktop as 0.
  d.frames = o.frames < 0 ? 0 : o.frames;
  d.record = o.record;
  d.service = o.service;
  if (o.startupPhases) d.phases = &phases;
  // A watched run's game plays in a folder of its own, removed at the end:
  // watching never touches the player's own files.
  std::optional<rt::ScratchFolder> scratch;
  // Declared outside the block below because `prepare` refers to it and is handed on to
  // runDesktop, after that block has ended.
  std::string run;
  if (!o.replay.empty()) {
    // Read before the temporary folder is made, so a bad file or address ends the program with
    // nothing to tidy up.
    if (!readReplay(o.replay, run, error)) {
      std::cerr << "nevoria: " << error << '\n';
      return 1;
    }
    scratch.emplace("nevoria-replay");
    if (!scratch->made()) {
      std::cerr << "nevoria: no temporary folder to watch the run in\n";
      return 1;
    }
    // Replaces what --data-dir and --scene chose above, so a replay takes precedence over both.
    d.dataDir = scratch->path();
    d.firstScene = nevoria::cloud::kRunScene;
    // The cast is unchecked: it relies on the game being the one that nevoria::makeNevoria, passed
    // to runDesktop below, builds. The result of `watch` and its reason go back to the caller
    // unchanged.
    d.prepare = [&run](rt::App& game, std::string& why) {
      return static_cast<nevoria::Nevoria&>(game).runs().watch(run, why);
    };
  }
  rt::Manifest manifest;
  return rt::runDesktop(nevoria::makeNevoria, manifest, d);
#else
  std::cerr << "nevoria: built without a window; use --headless\n";
  return 1;
#endif
}
