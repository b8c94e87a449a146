// The automation script reader: any bytes as a script, run against the game
// on the headless host. A script error is an answer like any other; what
// must never happen is a crash, undefined behaviour or a hang (the run's
// frames are capped so an input can ask for many without taking long).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.hpp"
#include "game/compose.hpp"
#include "runtime/backend/headless/host.hpp"
#include "runtime/backend/headless/script.hpp"

namespace {

constexpr long long kFramesPerRun = 120;

struct World {
  World() { manifest.loadFile(std::string(NEVORIA_ASSET_DIR) + "/manifest", nullptr); }
  fuzz::ScratchFolder scratch{"nevoria-script-fuzz"};
  rt::Manifest manifest;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  fuzz::emptyFolder(world.scratch.path());
  rt::HeadlessHost host(nevoria::makeNevoria, world.scratch.path(), world.manifest, nullptr);
  rt::StringOut out;
  rt::StringOut err;
  rt::ScriptRunner runner(host, out, err);
  runner.setFrameBudget(kFramesPerRun);
  const int status = runner.run(std::string_view(reinterpret_cast<const char*>(data), size));
  fuzz::check(status == rt::ScriptRunner::kOk || status == rt::ScriptRunner::kScriptError,
              "a script ended with a status of its own");
  fuzz::check(status == rt::ScriptRunner::kOk || err.str().rfind("script line ", 0) == 0,
              "a script error does not name its line");
  return 0;
}
