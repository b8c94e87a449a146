#pragma once
// The automation language: one command per line ('#' starts a comment),
// documented with examples in docs/automation.md. An unknown command, class
// or scene stops the run with a message naming the line (status 2).

#include <deque>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/backend/headless/host.hpp"
#include "runtime/input.hpp"

namespace rt {

/// The `frame` command that replays one input frame exactly: "frame" and
/// then each touch event (`press|move|release N X Y`) and each key event
/// (`key-down|key-up CODE`) in the order the frame holds them.
std::string frameCommand(const InputFrame& input);
/// Reads the words after "frame" back into an input frame; false (with
/// `error` set) when they do not read.
bool parseFrameEvents(const std::vector<std::string>& words, std::size_t first, InputFrame& out,
                      std::string& error);
/// What `dump scene` and `dump instances [CLASS]` print, for any engine.
void dumpScene(const Engine& engine, std::ostream& out);
void dumpInstances(const Engine& engine, std::ostream& out, const ClassInfo* only = nullptr);

class ScriptRunner {
 public:
  static constexpr int kOk = 0;
  static constexpr int kScriptError = 2;

  ScriptRunner(HeadlessHost& host, std::ostream& out, std::ostream& err)
      : host_(host), out_(out), err_(err) {}
  /// Runs a whole script; returns the exit status.
  int run(std::istream& in);
  /// Runs one line; false (with `error` set) on a script error.
  bool line(const std::string& raw, std::string& error);
  /// Runs `n` frames, each taking the next queued event of each touch and key.
  void runFrames(int n);

 private:
  using Words = std::vector<std::string>;
  bool exec(const Words& w, const std::string& rest, std::string& error);
  bool dump(const Words& w, std::string& error);
  bool queueTap(double x, double y);
  InputFrame nextInput();
  bool needStarted(std::string& error) const;
  bool dataLine(const std::string& text, std::string& error);

  HeadlessHost& host_;
  std::ostream& out_;
  std::ostream& err_;
  std::map<int, std::deque<TouchEvent>> touchQueue_;
  std::map<int, std::deque<KeyEvent>> keyQueue_;
  // `data-line` wrote into the data folder: the program is made again at
  // `start`, so that it reads what was written.
  bool dataWritten_ = false;
};

}  // namespace rt
