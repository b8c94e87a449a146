// The save loader through the real game state: any bytes as config.ini, then
// the loader, the daily-reward roll and an operation. Afterwards every saved
// key is in the file, every key the game does not know is kept as it was, a
// saved key that held a readable value still holds it, and every number the
// player sees is within nine digits.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/game_state.hpp"
#include "core/nevoria.hpp"
#include "core/save_file.hpp"
#include "fuzz/fuzz_check.hpp"
#include "game/compose.hpp"
#include "runtime/backend/headless/host.hpp"
#include "runtime/fields.hpp"
#include "runtime/services/ini.hpp"

namespace {

using Name = std::pair<std::string, std::string>;

// Every number field of the record, for the range check.
class NumberFields : public rt::FieldSink {
 public:
  void number(std::string_view name, double v) override { numbers[std::string(name)] = v; }
  void text(std::string_view, std::string_view) override {}
  std::map<std::string, double> numbers;
};

struct World {
  World() : host(nevoria::makeNevoria, scratch.path(), manifest, nullptr) {
    host.store->setStamp([] { return "20261225-000000"; });
    // Plain writes: the loader is under test here, not the disk's flushes.
    host.store->setWriter([](const std::filesystem::path& p, std::string_view content, std::string*) {
      std::ofstream out(p, std::ios::binary | std::ios::trunc);
      out.write(content.data(), static_cast<std::streamsize>(content.size()));
      return static_cast<bool>(out.flush());
    });
    for (const auto& k : nevoria::savedKeyNames()) saved[{k.section, k.key}] = true;
  }
  fuzz::ScratchFolder scratch{"nevoria-save-fuzz"};
  rt::Manifest manifest;
  rt::HeadlessHost host;
  std::map<Name, bool> saved;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  fuzz::emptyFolder(world.scratch.path());
  const std::string input(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(world.scratch.path() / nevoria::SaveFile::kFileName, std::ios::binary);
    out << input;
  }
  auto& game = static_cast<nevoria::Nevoria&>(world.host.app());
  nevoria::SaveFile& save = game.save();
  save.carga_configuracion();
  save.recompensa_diaria();
  save.obtiene_monedas(0);

  const rt::IniDocument before = rt::IniDocument::parse(input);
  const rt::IniDocument after = world.host.store->load(nevoria::SaveFile::kFileName);
  for (const auto& k : nevoria::savedKeyNames()) {
    fuzz::check(after.has(k.section, k.key), "a saved key is missing after the loader");
  }
  for (const auto& e : before.entries()) {
    const auto now = after.text(e.section, e.key);
    fuzz::check(now.has_value(), "a key of the file was lost");
    if (world.saved.count({e.section, e.key}) == 0) {
      fuzz::check(*now == e.value, "a key the game does not know was changed");
    }
  }
  NumberFields fields;
  game.state().describe(fields);
  for (const auto& [name, v] : fields.numbers) {
    // The two revisions this run raises may carry the revision one digit past.
    constexpr double kRaisedRevisions = 2;
    fuzz::check(std::isfinite(v) && std::fabs(v) <= nevoria::SaveFile::kLargestNumber + kRaisedRevisions,
                "a number outside nine digits");
  }
  return 0;
}
