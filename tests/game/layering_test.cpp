// The folders' layering, read from the include lines of the source tree:
// the runtime knows nothing of the game, core/ (what the subsystems stand
// on) includes no subsystem, and only the programs and the tests include the
// composition that puts the game together.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/runtime/services/temp_dir.hpp"

namespace nevoria {
namespace {

namespace fs = std::filesystem;

struct Rule {
  const char* folder;
  std::vector<std::string> mayNotInclude;
};

const std::vector<std::string> kSubsystems = {"frontend", "store", "levels", "racing", "xtreme"};

std::vector<std::string> with(std::vector<std::string> list, const std::vector<std::string>& more) {
  list.insert(list.end(), more.begin(), more.end());
  return list;
}

const Rule kRules[] = {
    {"runtime", with(kSubsystems, {"core", "game", "app"})},
    {"core", with(kSubsystems, {"game", "app"})},
    {"frontend", {"game", "app"}},
    {"store", {"game", "app"}},
    {"levels", {"game", "app"}},
    {"racing", {"game", "app"}},
    {"xtreme", {"game", "app"}},
    {"game", {"app"}},
    {"service", {"app"}},
};

// "FILE:LINE includes PATH" for each quoted include of a source file under
// root/folder whose first folder the rule forbids.
std::vector<std::string> breaches(const fs::path& root, const Rule& rule) {
  static const std::regex include(R"re(^\s*#\s*include\s*"(([^"/]+)/[^"]*)")re");
  std::vector<std::string> found;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root / rule.folder, ec), end; it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    if (file.extension() != ".cpp" && file.extension() != ".hpp") continue;
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string name = fs::relative(file, root).generic_string();
      for (const std::string& banned : rule.mayNotInclude) {
        if (m[2] == banned) {
          found.push_back(name + ":" + std::to_string(number) + " includes " + line.substr(line.find('"')));
        }
      }
    }
  }
  return found;
}

TEST(LayeringTest, EveryFolderIncludesOnlyWhatItStandsOn) {
  const fs::path root = NEVORIA_SOURCE_DIR;
  for (const Rule& rule : kRules) {
    ASSERT_TRUE(fs::is_directory(root / rule.folder)) << rule.folder;
    EXPECT_EQ(breaches(root, rule), std::vector<std::string>{}) << rule.folder;
  }
}

TEST(LayeringTest, AnIncludeOfAForbiddenFolderIsFoundWithItsLine) {
  rt::test_util::TempDir dir;
  fs::create_directories(dir.path() / "core" / "deep");
  std::ofstream(dir.path() / "core" / "deep" / "thing.cpp") << "#include \"core/thing.hpp\"\n"
                                                               "\n"
                                                               "  #  include \"frontend/scene_order.hpp\"\n"
                                                               "// #include \"racing/race_track.hpp\"\n"
                                                               "#include <frontend/not_ours.hpp>\n";
  std::ofstream(dir.path() / "core" / "notes.txt") << "#include \"xtreme/anything.hpp\"\n";
  const Rule core{"core", kSubsystems};
  EXPECT_EQ(breaches(dir.path(), core),
            std::vector<std::string>{"core/deep/thing.cpp:3 includes \"frontend/scene_order.hpp\""});
}

}  // namespace
}  // namespace nevoria
