#include "service/run_format.hpp"

#include <charconv>
#include <sstream>

#include "runtime/backend/headless/script.hpp"

namespace nevoria::service {
namespace {

constexpr std::size_t kLongestLanguage = 16;
constexpr long long kLargestCount = 2147483647;

bool wholeNumber(const std::string& s, long long lo, long long hi, long long& out) {
  if (s.empty() || s.size() > 18) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  std::from_chars(s.data(), s.data() + s.size(), out);
  return out >= lo && out <= hi;
}

bool languageCode(const std::string& s) {
  if (s.empty() || s.size() > kLongestLanguage) return false;
  for (char c : s) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && c != '-' && c != '_' && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

/// Why one line is outside the format ("" when it is inside); `state`
/// carries what the lines before it set.
struct Reader {
  bool started = false;
  bool seeded = false;
  bool languageSet = false;
  long long frames = 0;

  std::string check(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    if (cmd == "seed") {
      long long n = 0;
      if (started || seeded) return "seed: only once, before start";
      if (w.size() != 2 || !wholeNumber(w[1], 0, 1LL << 53, n)) return "seed: expected a whole number";
      seeded = true;
      return "";
    }
    if (cmd == "language") {
      if (started || languageSet) return "language: only once, before start";
      if (w.size() != 2 || !languageCode(w[1])) return "language: expected a language code";
      languageSet = true;
      return "";
    }
    if (cmd == "clock") {
      const bool move = w.size() == 3 && !w[1].empty() && w[1][0] == '+';
      const bool set = w.size() == 3 && !move;
      if (!move && !set) return "clock: expected YYYY-MM-DD HH:MM:SS or +N d|h|m|s";
      return "";
    }
    if (cmd == "start") {
      if (started) return "start: only once";
      if (w.size() != 2 || w[1] != RunScript::kScene)
        return std::string("start: a run starts ") + RunScript::kScene;
      started = true;
      return "";
    }
    if (cmd == "frame") {
      if (!started) return "frame: only after start";
      rt::InputFrame input;
      std::string error;
      if (!rt::parseFrameEvents(w, 1, input, error)) return "frame: " + error;
      ++frames;
      return "";
    }
    if (cmd == "frames") {
      long long n = 0;
      if (!started) return "frames: only after start";
      if (w.size() != 2 || !wholeNumber(w[1], 1, kLargestCount, n)) return "frames: expected a count";
      frames += n;
      return "";
    }
    return cmd + ": not a line of a run";
  }
};

}  // namespace

RunScript readRunScript(std::string_view text) {
  RunScript out;
  Reader reader;
  std::size_t number = 0;
  auto refuse = [&](int status, const std::string& why) {
    out.status = status;
    out.error = "line " + std::to_string(number) + ": " + why;
    out.lines.clear();
    return out;
  };
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string line(text.substr(at, end - at));
    at = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > RunScript::kLongestLine)
      return refuse(400, "longer than " + std::to_string(RunScript::kLongestLine) + " bytes");
    for (char c : line) {
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return refuse(400, "a control character");
    }
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    if (const std::string why = reader.check(w); !why.empty()) return refuse(400, why);
    if (reader.frames > RunScript::kFrameCap) {
      return refuse(422, "more than " + std::to_string(RunScript::kFrameCap) + " frames");
    }
    out.lines.push_back(line);
  }
  ++number;
  if (!reader.started) return refuse(400, std::string("no start ") + RunScript::kScene);
  out.frames = reader.frames;
  return out;
}

}  // namespace nevoria::service
