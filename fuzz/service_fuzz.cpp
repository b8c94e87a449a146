// What the online service reads from clients, every byte hostile: a posted
// run's JSON and its run text (then a short replay of what was accepted),
// a save body, a link code, a revision tag. The first byte picks the
// reader. Whatever comes, a reader answers yes or no with its reasons and
// never crashes, reads past its input, or takes what its rules refuse.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.hpp"
#include "service/replay_check.hpp"
#include "service/request_text.hpp"
#include "service/run_format.hpp"

namespace {

using namespace nevoria::service;

constexpr long long kReplayFrames = 60;

struct World {
  fuzz::ScratchFolder scratch{"nevoria-service-fuzz"};
  ReplayAssets assets{NEVORIA_ASSET_DIR};
};

void runText(std::string_view text) {
  static World world;
  const RunScript run = readRunScript(text);
  if (!run.ok()) {
    fuzz::check(run.status == 400 || run.status == 422, "a refused run has a status of its own");
    fuzz::check(run.error.rfind("line ", 0) == 0, "a refused run's error names its line");
    fuzz::check(run.lines.empty(), "a refused run keeps no lines");
    return;
  }
  fuzz::check(run.frames <= RunScript::kFrameCap, "an accepted run is within the frame cap");
  int starts = 0;
  for (const std::string& line : run.lines) {
    const std::size_t first = line.find_first_not_of(" \t");
    const std::string word = line.substr(first, line.find_first_of(" \t", first) - first);
    fuzz::check(word == "seed" || word == "language" || word == "clock" || word == "start" ||
                    word == "frame" || word == "frames",
                "an accepted run holds only the run's lines");
    starts += word == "start" ? 1 : 0;
  }
  fuzz::check(starts == 1, "an accepted run starts once");
  const Verdict v =
      replayRun(run, world.assets, world.scratch.path(), ReplayCaps{.frames = kReplayFrames, .seconds = 5});
  fuzz::check(v.frames <= kReplayFrames, "a replay keeps to its frame cap");
}

void runBody(std::string_view body) {
  std::string error;
  const auto run = readRunRequest(body, error);
  fuzz::check(run.has_value() == error.empty(), "a body is taken, or refused with a reason");
  if (!run) return;
  fuzz::check(run->score >= 0, "a score is never negative");
  fuzz::check(!run->name.empty() && run->name.size() <= 4 * kLongestName && validUtf8(run->name),
              "a name is short UTF-8 text");
  runText(run->replay);
}

void save(std::string_view body) {
  const SaveCheck check = checkSave(body);
  fuzz::check(check.ok == check.error.empty(), "a save is taken, or refused with a reason");
  if (check.ok)
    fuzz::check(check.version >= 0 && check.version <= kLargestRevision, "a revision is in range");
}

void code(std::string_view text) {
  std::string error;
  const auto json = readJsonObject(text, error);
  if (!json) return;
  const auto digits = linkCode(json->value("code", nlohmann::json()));
  if (digits) fuzz::check(digits->size() == kLinkCodeDigits, "a link code is its eight digits");
  const auto name = boardName(json->value("name", nlohmann::json()), error);
  if (name)
    fuzz::check(validUtf8(*name) && name->front() != ' ' && name->back() != ' ', "a name is trimmed text");
}

void tag(std::string_view text) {
  const auto revision = revisionTag(text);
  if (revision) fuzz::check(*revision >= 0 && *revision <= kLargestRevision, "a tag's revision is in range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr void (*kReaders[])(std::string_view) = {runText, runBody, save, code, tag};
  fuzz::readWithPicked(data, size, kReaders);
  return 0;
}
