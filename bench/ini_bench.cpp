// Reading and rewriting a save padded with keys the game does not know: the
// cost grows with the number of keys, not with its square (`Complexity`
// prints the fitted curve).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "runtime/scratch_folder.hpp"
#include "runtime/services/ini.hpp"

namespace {

// The game's own sections and keys, then `keys` more in sections of 100.
std::string paddedSave(std::int64_t keys) {
  std::string text = "[cloud]\nversion=3\n\n[store]\nbalance=80\nno_ads=0\n";
  for (std::int64_t i = 0; i < keys; ++i) {
    if (i % 100 == 0) text += "\n[mod" + std::to_string(i / 100) + "]\n";
    text += "key" + std::to_string(i) + "=\"value " + std::to_string(i) + "\"\n";
  }
  return text;
}

// Saves of 1000 to 100000 keys, the time fitted to a line.
void keyCounts(benchmark::internal::Benchmark* b) {
  for (const std::int64_t keys : {1000, 10000, 20000, 50000, 100000}) b->Arg(keys);
  b->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

void IniParse(benchmark::State& state) {
  const std::string text = paddedSave(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(rt::IniDocument::parse(text));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
}
BENCHMARK(IniParse)->Apply(keyCounts);

// One operation of the game: open, one write, close (read, parse, lookup,
// serialise, rewrite). The rewrite skips the disk flush, which would only
// measure the disk.
void IniOperation(benchmark::State& state) {
  const rt::ScratchFolder scratch("nevoria-bench");
  if (!scratch.made()) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  const std::filesystem::path folder = scratch.path();
  std::ofstream(folder / "config.ini", std::ios::binary) << paddedSave(state.range(0));
  rt::IniStore store(folder);
  store.setWriter([](const std::filesystem::path& p, std::string_view content, std::string*) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out);
  });
  double coins = 0;
  for (auto _ : state) {
    rt::IniFile file(store, "config.ini");
    file.writeReal("store", "balance", coins += 5);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(IniOperation)->Apply(keyCounts);

}  // namespace
