// The game's readers of what the online service sends: the JSON reader,
// the run tape's reader and the merge of a cloud copy into this device's
// save. Any bytes: nothing crashes, and the merge keeps its promises (never
// fewer coins, levels or things owned than this device's copy, never a lower
// revision), whatever the cloud's copy holds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cloud/run_tape.hpp"
#include "core/cloud/save_merge.hpp"
#include "fuzz/fuzz_check.hpp"
#include "runtime/services/ini.hpp"
#include "runtime/services/json.hpp"

namespace {

constexpr std::string_view kMine =
    "[cloud]\nversion=7\n[preferences]\nsound=1\nlanguage=\"es\"\n[story]\nlevel=3\n"
    "[xtreme]\nscore=120\n[store]\nbalance=250\nsanta_cup=1\ntraje_santa_verde=0\n";

double number(const std::string& text, const char* section, const char* key) {
  return rt::IniDocument::parse(text).number(section, key).value_or(-1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  if (auto json = rt::JsonValue::parse(text)) {
    // What reads as JSON reads again the same once a text of it is quoted.
    for (const char* name : {"player", "token", "code", "name", "error"}) {
      if (auto t = json->text(name)) {
        auto again = rt::JsonValue::parse("{\"x\":" + rt::jsonQuote(*t) + "}");
        fuzz::check(again && again->text("x") == *t, "a quoted text did not read back");
      }
    }
  }

  std::string error;
  if (auto run = nevoria::cloud::RunReplay::parse(text, error)) {
    fuzz::check(static_cast<std::int64_t>(run->frames.size()) <= nevoria::cloud::RunTape::kMaxFrames,
                "a run longer than the most frames was taken");
  }

  const nevoria::cloud::MergedSave m = nevoria::cloud::mergeSaves(kMine, text);
  const std::string mine(kMine);
  for (auto [section, key] :
       {std::pair{"store", "balance"}, std::pair{"story", "level"}, std::pair{"xtreme", "score"},
        std::pair{"store", "santa_cup"}, std::pair{"cloud", "version"}}) {
    fuzz::check(number(m.text, section, key) >= number(mine, section, key),
                "the merge lost what this device had");
  }
  fuzz::check(rt::IniDocument::parse(m.text).text("preferences", "language") == "es",
              "the merge changed this device's language");
  return 0;
}
