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

class ScriptRunner {
 public:
  static constexpr int kOk = 0;
  static constexpr int kScriptError = 2;

  ScriptRunner(HeadlessHost& host, std::ostream& out, std::ostream& err)
      : host_(host), out_(out), err_(err) {}
  /// Runs a whole script; returns the exit status.
  int run(std::istream& in);
  /// Runs one line; false (with `error` set) on a script error.
  bool line(const std::string& text, std::string& error);
  /// Runs `n` frames, each taking the next queued event of each touch and key.
  void runFrames(int n);

 private:
  using Words = std::vector<std::string>;
  bool exec(const Words& w, const std::string& rest, std::string& error);
  bool dump(const Words& w, std::string& error);
  bool queueTap(double x, double y);
  InputFrame nextInput();
  bool needStarted(std::string& error) const;

  HeadlessHost& host_;
  std::ostream& out_;
  std::ostream& err_;
  std::map<int, std::deque<TouchEvent>> touchQueue_;
  std::map<int, std::deque<KeyEvent>> keyQueue_;
};

}  // namespace rt
