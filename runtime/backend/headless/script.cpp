#include "runtime/backend/headless/script.hpp"

#include <fstream>
#include <sstream>

#include "runtime/number_text.hpp"
#include "runtime/script_words.hpp"

namespace rt {

namespace {

// A file of the data folder by its plain name: no folders, no way out.
bool plainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

int ScriptRunner::run(std::istream& in) {
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    std::string error;
    if (!line(text, error)) {
      out_.flush();
      err_ << "script line " << number << ": " << error << '\n';
      return kScriptError;
    }
  }
  return kOk;
}

bool ScriptRunner::line(const std::string& raw, std::string& error) {
  std::string text = raw;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  // `echo` keeps its text whole, '#' included.
  std::istringstream first(text);
  std::string cmd;
  first >> cmd;
  if (cmd == "echo") {
    auto pos = text.find("echo") + 4;
    if (pos < text.size() && text[pos] == ' ') ++pos;
    out_ << text.substr(pos) << '\n';
    return true;
  }
  // `data-line` keeps its text whole too, tabs and '#' included.
  if (cmd == "data-line") return dataLine(text, error);
  if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
  std::istringstream words(text);
  Words w;
  for (std::string s; words >> s;) w.push_back(s);
  if (w.empty()) return true;
  std::string rest;
  if (auto p = text.find(w[0]); p != std::string::npos) {
    rest = text.substr(p + w[0].size());
    auto b = rest.find_first_not_of(' ');
    rest = b == std::string::npos ? "" : rest.substr(b);
  }
  return exec(w, rest, error);
}

bool ScriptRunner::dataLine(const std::string& text, std::string& error) {
  std::istringstream words(text);
  std::string cmd, file;
  words >> cmd >> file;
  if (!plainFileName(file))
    return error = "data-line: expected FILE TEXT (a file name of the data folder)", false;
  if (host_.engine().started()) return error = "data-line: only before start", false;
  std::string rest;
  std::getline(words, rest);
  if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  std::ofstream out(host_.dataDir() / file, std::ios::app | std::ios::binary);
  out << rest << '\n';
  if (!out.flush()) return error = "data-line: cannot write " + file, false;
  dataWritten_ = true;
  return true;
}

bool ScriptRunner::needStarted(std::string& error) const {
  if (host_.engine().started()) return true;
  error = "the game is not started yet (use start first)";
  return false;
}

InputFrame ScriptRunner::nextInput() {
  InputFrame in;
  for (auto& [touch, q] : touchQueue_) {
    if (!q.empty()) {
      in.touches.push_back(q.front());
      q.pop_front();
    }
  }
  for (auto& [code, q] : keyQueue_) {
    if (!q.empty()) {
      in.keys.push_back(q.front());
      q.pop_front();
    }
  }
  in.pad = pad_;
  return in;
}

bool ScriptRunner::spendFrames(long long n, std::string& error) {
  if (n > frameBudget_) {
    error = "the run may take " + std::to_string(frameBudget_) + " more frames, not " + std::to_string(n);
    return false;
  }
  frameBudget_ -= n;
  return true;
}

void ScriptRunner::runFrames(int n) {
  for (int i = 0; i < n; ++i) host_.engine().frame(nextInput());
}

bool ScriptRunner::queueTap(double x, double y) {
  auto& q = touchQueue_[0];
  q.push_back(TouchEvent{0, TouchEvent::Kind::Press, x, y});
  q.push_back(TouchEvent{0, TouchEvent::Kind::Release, x, y});
  return true;
}

}  // namespace rt
