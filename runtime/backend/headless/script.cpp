#include "runtime/backend/headless/script.hpp"

#include "runtime/number_text.hpp"
#include "runtime/script_words.hpp"
#include "runtime/text_file.hpp"
#include "runtime/text_split.hpp"

namespace rt {

namespace {

// A file of the data folder by its plain name: no folders, no way out.
bool plainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The word that starts at or after `at`, blanks before it passed over;
// empty at the end of the text.
std::string_view wordFrom(std::string_view text, std::size_t at) {
  at = std::min(text.find_first_not_of(kBlanks, at), text.size());
  return text.substr(at, text.find_first_of(kBlanks, at) - at);
}

// Where `word`, a piece of `text`, ends in it.
std::size_t endOf(std::string_view text, std::string_view word) {
  return static_cast<std::size_t>(word.data() - text.data()) + word.size();
}

}  // namespace

ScriptLines linesOf(std::string_view text) {
  return [pieces = piecesEndedBy(text), next = std::size_t{0}](std::string& line) mutable {
    if (next == pieces.size()) return false;
    line.assign(pieces[next++]);
    return true;
  };
}

int ScriptRunner::run(const ScriptLines& script) {
  int number = 0;
  for (std::string text; script(text);) {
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
  const std::string_view cmd = wordFrom(text, 0);
  if (cmd == "echo") {
    auto pos = text.find("echo") + 4;
    if (pos < text.size() && text[pos] == ' ') ++pos;
    out_ << text.substr(pos) << '\n';
    return true;
  }
  // `data-line` keeps its text whole too, tabs and '#' included.
  if (cmd == "data-line") return dataLine(text, error);
  if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
  const Words w = wordsOf(text);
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
  const std::string_view fileWord = wordFrom(text, endOf(text, wordFrom(text, 0)));
  const std::string file(fileWord);
  if (!plainFileName(file))
    return error = "data-line: expected FILE TEXT (a file name of the data folder)", false;
  if (host_.engine().started()) return error = "data-line: only before start", false;
  // The rest of the line as it is, but for one space after the file name.
  const std::size_t fileEnd = endOf(text, fileWord);
  std::string rest = text.substr(fileEnd, text.find('\n', fileEnd) - fileEnd);
  if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  if (!appendTextFile(host_.dataDir() / file, rest + '\n'))
    return error = "data-line: cannot write " + file, false;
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
  // All or nothing: with 100 frames left, asking for 120 fails and leaves 100. runFrames does not
  // look at the budget itself, so it is charged here.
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

// Both events go behind whatever touch 0 has waiting; two taps on an empty queue take four frames.
bool ScriptRunner::queueTap(double x, double y) {
  auto& q = touchQueue_[0];
  q.push_back(TouchEvent{0, TouchEvent::Kind::Press, x, y});
  q.push_back(TouchEvent{0, TouchEvent::Kind::Release, x, y});
  return true;
}

}  // namespace rt
