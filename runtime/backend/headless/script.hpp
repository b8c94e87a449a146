#pragma once
// The automation language: one command per line ('#' starts a comment),
// documented with examples in docs/automation.md. An unknown command, class
// or scene stops the run with a message naming the line (status 2).

#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/backend/headless/host.hpp"
#include "runtime/frame_line.hpp"
#include "runtime/input.hpp"
#include "runtime/text_out.hpp"

namespace rt {

/// Hands over a script's next line (without its '\n'); false when there is
/// none. A program reading its input as it comes runs each line before the
/// next arrives.
using ScriptLines = std::function<bool(std::string& line)>;
/// The lines of a whole script held in `text` (which must outlive them).
ScriptLines linesOf(std::string_view text);

/// What `dump scene` and `dump instances [CLASS]` print, for any engine.
void dumpScene(const Engine& engine, TextOut& out);
void dumpInstances(const Engine& engine, TextOut& out, const ClassInfo* only = nullptr);

/// Saves a picture of the host's last frame (its draw lists and the banner
/// strip where one shows) at the display's size as a PNG; false, with
/// `error` set, when it cannot.
using ScreenshotHook =
    std::function<bool(HeadlessHost& host, const std::filesystem::path& file, std::string& error)>;

/// What the dumps read: the engine, the game and the services of a running
/// program (headless, or the desktop's and the browser's stand-ins).
struct DumpSources {
  const Engine& engine;
  const App& app;
  const IniStore& store;
  const Notifications& notifications;
  const FakeAds& ads;
  const Audio& audio;
  const Log& log;
  const HighScores& scores;
};
/// Prints what a `dump` line asks (`words[0]` is "dump"), exactly as a
/// script's `dump` does; false, with `error` set, when the line does not read.
bool printDump(const DumpSources& from, const std::vector<std::string>& words, TextOut& out,
               std::string& error);

class ScriptRunner {
 public:
  static constexpr int kOk = 0;
  static constexpr int kScriptError = 2;

  ScriptRunner(HeadlessHost& host, TextOut& out, TextOut& err) : host_(host), out_(out), err_(err) {}
  /// What `screenshot FILE` draws with; without one the command is an error
  /// (a program built without the desktop renderer).
  void setScreenshotHook(ScreenshotHook hook) { screenshot_ = std::move(hook); }
  /// Runs a script to its end, a line at a time; returns the exit status.
  int run(const ScriptLines& script);
  int run(std::string_view script) { return run(linesOf(script)); }
  /// Runs one line; false (with `error` set) on a script error.
  bool line(const std::string& raw, std::string& error);
  /// Runs `n` frames, each taking the next queued event of each touch and key.
  void runFrames(int n);
  /// Limits the frames the rest of the run may take (a fuzzer's runs stay
  /// short); unlimited unless set.
  void setFrameBudget(long long frames) { frameBudget_ = frames; }

 private:
  using Words = std::vector<std::string>;
  /// One line being run: its words (the command word first), the text after
  /// the command word, and where a script error is written.
  struct Call {
    const Words& w;
    const std::string& rest;
    std::string& error;
    /// Whether the command has exactly `n` arguments; the error says so if not.
    [[nodiscard]] bool args(std::size_t n) const;
    /// Writes the error and returns false: `return call.fail("...")`.
    bool fail(std::string message) const;
  };
  using Command = bool (ScriptRunner::*)(const Call&);

  /// Looks the command word up and runs the command (script_commands.cpp).
  bool exec(const Words& w, const std::string& rest, std::string& error);
  /// The class named in a command; null, with the error written, if none.
  const ClassInfo* classArg(const Call& call, const std::string& name) const;

  // Set-up.
  bool clock(const Call& call);
  bool language(const Call& call);
  bool display(const Call& call);
  bool seed(const Call& call);
  bool ini(const Call& call);
  bool ads(const Call& call);
  bool notifications(const Call& call);
  bool http(const Call& call);
  bool start(const Call& call);
  bool restartProgram(const Call& call);
  // Driving.
  bool frames(const Call& call);
  bool frame(const Call& call);
  bool until(const Call& call);
  bool tap(const Call& call);
  bool tapObject(const Call& call);
  bool holdOrMove(const Call& call);
  bool touch(const Call& call);
  bool lift(const Call& call);
  bool key(const Call& call);
  bool pad(const Call& call);
  bool goTo(const Call& call);
  bool adEvent(const Call& call);
  bool create(const Call& call);
  bool state(const Call& call);
  bool screenshot(const Call& call);
  // Reading (script_dumps.cpp).
  bool dump(const Call& call);

  bool queueTap(double x, double y);
  InputFrame nextInput();
  bool needStarted(std::string& error) const;
  /// Takes `n` frames from the budget; false (with `error` set) when it has fewer.
  bool spendFrames(long long n, std::string& error);
  bool dataLine(const std::string& text, std::string& error);

  HeadlessHost& host_;
  TextOut& out_;
  TextOut& err_;
  /// The service `http answer` stands in for: an answer by path.
  std::shared_ptr<std::map<std::string, HttpAnswer>> httpAnswers_;
  std::map<int, std::deque<TouchEvent>> touchQueue_;
  std::map<int, std::deque<KeyEvent>> keyQueue_;
  PadState pad_;  // a game controller's steering, held until changed
  // `data-line` wrote into the data folder: the program is made again at
  // `start`, so that it reads what was written.
  bool dataWritten_ = false;
  long long frameBudget_ = std::numeric_limits<long long>::max();
  ScreenshotHook screenshot_;
};

}  // namespace rt
