// The folders' layering, read from every include line of the source tree
// (quoted and <…>, `../` resolved against the including file): each folder
// includes only itself and the folders below it in the order, so the
// runtime knows nothing of the game and no subsystem reaches up. Inside the
// runtime the engine knows nothing of its backends, and the game's folders
// reach the engine only: a backend is included by the backends above it,
// the programs and the tools alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/runtime/services/temp_dir.hpp"

namespace nevoria {
namespace {

namespace fs = std::filesystem;

// A folder's place: a folder includes the folders of a lower rank and its
// own, never one of the same rank beside it. Tools may include anything.
struct Place {
  const char* folder;
  int rank;
  bool reachesBackends;  // may include runtime/backend/…
};

constexpr int kTools = 100;

// A file belongs to the longest folder of the table its path starts with.
const Place kOrder[] = {
    {"runtime", 0, false},  // the engine and its services
    {"runtime/backend/common", 1, true},
    {"runtime/backend/headless", 2, true},
    {"runtime/backend/sdl", 3, true},
    {"runtime/backend/web", 3, true},
    {"core", 10, false},
    {"store", 11, false},
    {"frontend", 12, false},  // the level frame shows the store's banner
    {"racing", 13, false},
    {"xtreme", 14, false},
    {"levels", 15, false},
    {"game", 16, false},    // the composition
    {"app", 17, true},      // the programs
    {"service", 17, true},  // the online service, a program of its own
    {"bench", kTools, true},
    {"fuzz", kTools, true},
    {"tests", kTools, true},
};

constexpr const char* kBackends = "runtime/backend/";

bool within(const std::string& path, const std::string& folder) {
  return path == folder || path.rfind(folder + "/", 0) == 0;
}

// The place of a path relative to the root, if it lies in a folder of the table.
std::optional<Place> placeOf(const std::string& path) {
  std::optional<Place> found;
  for (const Place& p : kOrder) {
    if (within(path, p.folder) &&
        (!found || std::string(p.folder).size() > std::string(found->folder).size()))
      found = p;
  }
  return found;
}

// Why `from` may not include `to`; empty when it may.
std::string ruleBroken(const Place& from, const Place& to) {
  const std::string a = from.folder, b = to.folder;
  if (a == b || from.rank == kTools) return {};
  if (within(b, "runtime/backend") && !from.reachesBackends)
    return a + " reaches " + b + ": only the backends, the programs and the tools include a backend";
  if (to.rank > from.rank) return a + " includes " + b + ", which stands above it";
  if (to.rank == from.rank) return a + " includes " + b + ", which stands beside it";
  return {};
}

// The included file as a path from the root, resolved as the compiler
// does: a quoted name first beside the including file, then from the root.
fs::path resolve(const fs::path& root, const fs::path& fileDir, const std::string& name, bool quoted) {
  const fs::path named(name);
  if (quoted) {
    const fs::path beside = (fileDir / named).lexically_normal();
    if (name.rfind("./", 0) == 0 || name.rfind("../", 0) == 0 || fs::exists(root / beside)) return beside;
  }
  return named.lexically_normal();
}

bool isSource(const fs::path& file) {
  static const std::vector<std::string> kExtensions = {".cpp", ".hpp", ".h", ".cc", ".c", ".inl"};
  return std::find(kExtensions.begin(), kExtensions.end(), file.extension().string()) != kExtensions.end();
}

// A folder the walk leaves alone: hidden ones, node packages, build trees.
bool skipped(const fs::path& dir) {
  const std::string name = dir.filename().string();
  return name.empty() || name[0] == '.' || name == "node_modules" || fs::exists(dir / "CMakeCache.txt");
}

std::vector<fs::path> sourcesUnder(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; it != end; it.increment(ec)) {
    if (it->is_directory() && skipped(it->path())) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && isSource(it->path())) out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// "FILE:LINE: RULE" for each include that breaks the order, and
// "FOLDER: …" for each top folder holding code that has no place in it.
std::vector<std::string> breaches(const fs::path& root) {
  static const std::regex include(R"re(^\s*#\s*include\s*(["<])([^">]+)[">])re");
  std::vector<std::string> found;
  std::vector<fs::path> tops;
  for (const fs::directory_entry& e : fs::directory_iterator(root)) {
    if (e.is_directory() && !skipped(e.path())) tops.push_back(e.path());
  }
  std::sort(tops.begin(), tops.end());
  for (const fs::path& top : tops) {
    const std::vector<fs::path> files = sourcesUnder(top);
    if (!placeOf(top.filename().string())) {
      if (!files.empty())
        found.push_back(top.filename().string() + "/: holds code but has no place in the order");
      continue;
    }
    for (const fs::path& file : files) {
      const fs::path rel = fs::relative(file, root);
      const Place from = *placeOf(rel.parent_path().generic_string());
      std::ifstream in(file);
      int number = 0;
      for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = resolve(root, rel.parent_path(), m[2], m[1] == "\"").generic_string();
        const std::optional<Place> to = placeOf(target);
        if (!to) continue;  // not ours: the system's, a library's
        const std::string rule = ruleBroken(from, *to);
        if (!rule.empty()) found.push_back(rel.generic_string() + ":" + std::to_string(number) + ": " + rule);
      }
    }
  }
  return found;
}

TEST(LayeringTest, NoFolderIncludesOneAboveOrBesideIt) {
  const fs::path root = NEVORIA_SOURCE_DIR;
  for (const char* folder :
       {"runtime/backend/common", "runtime/backend/sdl", "core", "levels", "game", "app"})
    ASSERT_TRUE(fs::is_directory(root / folder)) << folder;
  EXPECT_EQ(breaches(root), std::vector<std::string>{});
}

// Each case plants one file in a tree of its own and expects the one
// breach it makes, or none.
struct Planted {
  const char* file;
  const char* text;
  const char* breach;  // "" when the include is allowed
};

const Planted kPlanted[] = {
    {"core/deep/thing.cpp", "#include <frontend/scene_order.hpp>\n",
     "core/deep/thing.cpp:1: core includes frontend, which stands above it"},
    {"core/thing.cpp", "#include \"core/thing.hpp\"\n\n  #  include \"../levels/register.hpp\"\n",
     "core/thing.cpp:3: core includes levels, which stands above it"},
    {"runtime/backend/web/web_thing.cpp", "#include \"game/compose.hpp\"\n",
     "runtime/backend/web/web_thing.cpp:1: runtime/backend/web includes game, which stands above it"},
    {"runtime/engine_thing.cpp", "#include \"runtime/backend/sdl/window.hpp\"\n",
     "runtime/engine_thing.cpp:1: runtime reaches runtime/backend/sdl: only the backends, the programs and "
     "the "
     "tools include a backend"},
    {"runtime/backend/sdl/thing.cpp", "#include \"../web/web_host.hpp\"\n",
     "runtime/backend/sdl/thing.cpp:1: runtime/backend/sdl includes runtime/backend/web, which stands beside "
     "it"},
    {"racing/thing.cpp", "#include \"xtreme/obj_casa_base.hpp\"\n",
     "racing/thing.cpp:1: racing includes xtreme, which stands above it"},
    {"store/thing.hpp", "#include \"frontend/level_frame/obj_menu.hpp\"\n",
     "store/thing.hpp:1: store includes frontend, which stands above it"},
    {"levels/bakery/thing.cpp", "#include \"runtime/backend/headless/host.hpp\"\n",
     "levels/bakery/thing.cpp:1: levels reaches runtime/backend/headless: only the backends, the programs "
     "and the "
     "tools include a backend"},
    {"app/thing.cpp", "#include \"service/server.hpp\"\n",
     "app/thing.cpp:1: app includes service, which stands beside it"},
    {"game/thing.cpp", "#include <bench/web/live_hooks.hpp>\n",
     "game/thing.cpp:1: game includes bench, which stands above it"},
    {"wild/thing.cpp", "int x;\n", "wild/: holds code but has no place in the order"},
    // Allowed: downwards, within a folder, the system's headers, comments and other files.
    {"levels/bakery/ok.cpp",
     "#include \"levels/shared/obj_pared.hpp\"\n#include \"xtreme/obj_casa_base.hpp\"\n", ""},
    {"frontend/ok.cpp", "#include <vector>\n#include <SDL.h>\n#include \"store/ads.hpp\"\n", ""},
    {"core/ok.cpp", "// #include \"racing/race_track.hpp\"\n#include \"ok.hpp\"\n", ""},
    {"core/notes.txt", "#include \"xtreme/anything.hpp\"\n", ""},
    {"runtime/backend/web/ok.cpp",
     "#include \"runtime/backend/headless/host.hpp\"\n#include \"runtime/engine.hpp\"\n", ""},
    {"service/ok.cpp",
     "#include \"game/compose.hpp\"\n#include \"runtime/backend/headless/script_run.hpp\"\n", ""},
    {"tests/ok.cpp", "#include \"service/server.hpp\"\n#include \"app/web/thing.hpp\"\n", ""},
    {"build-x/ok.cpp", "#include \"game/compose.hpp\"\n", ""},  // a build tree (below)
};

TEST(LayeringTest, APlantedIncludeIsFoundWithItsLineAndRule) {
  for (const Planted& c : kPlanted) {
    rt::test_util::TempDir dir;
    const fs::path file = dir.path() / c.file;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << c.text;
    if (std::string(c.file).rfind("build-x/", 0) == 0)
      std::ofstream(dir.path() / "build-x" / "CMakeCache.txt");
    const std::vector<std::string> expected =
        std::string(c.breach).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.breach};
    EXPECT_EQ(breaches(dir.path()), expected) << c.file;
  }
}

}  // namespace
}  // namespace nevoria
