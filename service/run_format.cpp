/*
 * Turns the text of a posted run into the list of lines to replay, or into a status and a message
 * naming the first line that is wrong. `readRunScript` cuts the text into lines, strips comments
 * and splits the words, then hands them to one `Reader`, whose flags and frame count carry over
 * from line to line. That state is what enforces the order: setup before `start`, input after it.
 * Anything refused leaves no lines behind.
 */
#include "service/run_format.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "runtime/backend/headless/script.hpp"

namespace nevoria::service {
namespace {

constexpr std::size_t kLongestLanguage = 16;
constexpr long long kLargestCount = 2147483647;

// Only digits pass, so signs and spaces are refused, and 18 of them always fit a long long, which
// is why the result of `from_chars` needs no check. `out` is written even when the range check
// then fails.
bool wholeNumber(const std::string& s, long long lo, long long hi, long long& out) {
  if (s.empty() || s.size() > 18 ||
      !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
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

/// Reads the lines one by one: why a line is outside the format ("" when
/// it is inside), given what the lines before it set.
struct Reader {
  bool started = false;
  bool seeded = false;
  bool languageSet = false;
  long long frames = 0;

  using Words = std::vector<std::string>;

  // `seeded` is set only after the value has passed, and both flags are tested first, so a second
  // seed or one after `start` is refused whatever its value.
  std::string seed(const Words& w) {
    long long n = 0;
    if (started || seeded) return "seed: only once, before start";
    // The upper bound is included: 1 << 53 is 9007199254740992, 16 digits and so within what
    // `wholeNumber` takes.
    if (w.size() != 2 || !wholeNumber(w[1], 0, 1LL << 53, n)) return "seed: expected a whole number";
    seeded = true;
    return "";
  }
  std::string language(const Words& w) {
    if (started || languageSet) return "language: only once, before start";
    if (w.size() != 2 || !languageCode(w[1])) return "language: expected a language code";
    languageSet = true;
    return "";
  }
  // It changes no state and asks for none, so clock lines may come more than once, before or after
  // `start`.
  static std::string clock(const Words& w) {
    // The game's own reader checks the date or the step when the line runs.
    if (w.size() != 3) return "clock: expected YYYY-MM-DD HH:MM:SS or +N d|h|m|s";
    return "";
  }
  std::string start(const Words& w) {
    if (started) return "start: only once";
    if (w.size() != 2 || w[1] != RunScript::kScene)
      return std::string("start: a run starts ") + RunScript::kScene;
    started = true;
    return "";
  }
  std::string frame(const Words& w) {
    if (!started) return "frame: only after start";
    rt::InputFrame input;
    std::string error;
    // Parsing begins at word 1, past the command. The parsed input is thrown away; the call is
    // made for its error alone, and the line is kept as text.
    if (!rt::parseFrameEvents(w, 1, input, error)) return "frame: " + error;
    ++frames;
    return "";
  }
  std::string manyFrames(const Words& w) {
    long long n = 0;
    if (!started) return "frames: only after start";
    if (w.size() != 2 || !wholeNumber(w[1], 1, kLargestCount, n)) return "frames: expected a count";
    // One line adds at most 2147483647, and the caller stops at the first line that takes the sum
    // over the cap, so the total cannot overflow.
    frames += n;
    return "";
  }

  // `w` must hold at least one word; the caller skips empty lines before it gets here.
  std::string check(const Words& w) {
    const std::string& cmd = w[0];
    if (cmd == "seed") return seed(w);
    if (cmd == "language") return language(w);
    if (cmd == "clock") return clock(w);
    if (cmd == "start") return start(w);
    if (cmd == "frame") return frame(w);
    if (cmd == "frames") return manyFrames(w);
    return cmd + ": not a line of a run";
  }
};

}  // namespace

RunScript readRunScript(std::string_view text) {
  RunScript out;
  Reader reader;
  std::size_t number = 0;
  // `number` is captured by reference, so the message names the line being read at the time of the
  // call. The lines kept so far are cleared so that a refused run cannot be played in part.
  auto refuse = [&](int status, const std::string& why) {
    out.status = status;
    out.error = "line " + std::to_string(number) + ": " + why;
    out.lines.clear();
    return out;
  };
  std::size_t at = 0;
  while (at < text.size()) {
    // Without a further newline `find` gives npos and the minimum picks the end of the text, so a
    // last line without a newline is read too. For "a\nb" the ends are 1 and 3, and `at` becomes
    // 2, then 4, which ends the loop.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string line(text.substr(at, end - at));
    at = end + 1;
    ++number;
    // This has to come before the control-character check, which would otherwise refuse text with
    // Windows line ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > RunScript::kLongestLine)
      return refuse(400, "longer than " + std::to_string(RunScript::kLongestLine) + " bytes");
    for (char c : line) {
      // Where char is signed, the bytes of UTF-8 letters are negative and would count as below
      // 0x20 without the cast.
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return refuse(400, "a control character");
    }
    // Comments are cut only now, so their text too has to keep to the length and control-character
    // rules.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    if (const std::string why = reader.check(w); !why.empty()) return refuse(400, why);
    // Checked after each line: a total of 36000 passes, 36001 does not. The status is 422 because
    // the line itself is well formed.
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
