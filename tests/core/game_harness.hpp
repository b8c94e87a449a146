#pragma once
// The whole game in-process on the headless host, driven by the automation
// language (the same runner as `nevoria --headless --script -`), with its own
// temporary data folder. Counts the rewrites of config.ini, so a test can
// tell that an operation was one open–write–close.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.hpp"
#include "core/nevoria.hpp"
#include "core/save_file.hpp"
#include "game/compose.hpp"
#include "runtime/backend/headless/host.hpp"
#include "runtime/backend/headless/script.hpp"
#include "runtime/services/ini.hpp"
#include "tests/runtime/services/temp_dir.hpp"

namespace nevoria::test {

class Game {
 public:
  Game() : Game(std::filesystem::path()) {}
  /// A copy of the game on `folder` (another game's data folder: a second
  /// window on the same save); its own temporary folder when empty.
  explicit Game(const std::filesystem::path& folder)
      : folder_(folder.empty() ? dir_.path() : folder),
        host_(makeNevoria, folder_, manifest_),
        runner_(host_, out_, err_) {
    manifest_.loadFile(std::string(NEVORIA_ASSET_DIR) + "/manifest", host_.log.get());
    host_.store->setWriter(
        [this](const std::filesystem::path& p, std::string_view content, std::string* error) {
          if (p.filename() == SaveFile::kFileName) ++rewrites_;
          return rt::atomicWriteFile(p, content, error);
        });
  }

  /// Runs script lines; returns what they printed. A script error fails the test.
  std::string run(const std::string& script) {
    const std::size_t printed = out_.str().size();
    std::istringstream in(script);
    int number = 0;
    for (std::string text; std::getline(in, text);) {
      ++number;
      std::string error;
      if (!runner_.line(text, error)) {
        ADD_FAILURE() << "script line " << number << " (" << text << "): " << error;
        break;
      }
    }
    return out_.str().substr(printed);
  }
  /// What the script printed, line by line.
  std::vector<std::string> lines(const std::string& script) {
    std::vector<std::string> out;
    std::istringstream in(run(script));
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  /// One printed line of a one-line dump ("dump scene").
  std::string line(const std::string& script) {
    auto l = lines(script);
    return l.size() == 1 ? l[0] : "(" + std::to_string(l.size()) + " lines)";
  }

  /// `dump save` as lines.
  std::vector<std::string> save() { return lines("dump save"); }
  /// One key of the save file as `dump save` prints it ("" when absent).
  std::string saved(const std::string& sectionKey) {
    for (const std::string& l : save()) {
      if (l.rfind(sectionKey + "=", 0) == 0) return l.substr(sectionKey.size() + 1);
    }
    return "";
  }
  /// One field of `dump state`.
  std::string field(const std::string& name) {
    for (const std::string& l : lines("dump state")) {
      if (l.rfind(name + "=", 0) == 0) return l.substr(name.size() + 1);
    }
    return "(no field " + name + ")";
  }
  /// The scene open now, as "NAME NUMBER".
  std::string scene() {
    std::string l = line("dump scene");
    return l.rfind("scene ", 0) == 0 ? l.substr(6) : l;
  }

  /// The save file as it stands on disk.
  [[nodiscard]] std::string file() const {
    std::ifstream in(folder_ / SaveFile::kFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  /// Rewrites of config.ini so far.
  [[nodiscard]] int rewrites() const { return rewrites_; }

  rt::Engine& engine() { return host_.engine(); }
  Nevoria& nevoria() { return static_cast<Nevoria&>(host_.app()); }
  GameState& state() { return nevoria().state(); }
  rt::HeadlessHost& host() { return host_; }

 private:
  rt::test_util::TempDir dir_;
  std::filesystem::path folder_;
  rt::Manifest manifest_;
  rt::HeadlessHost host_;
  rt::StringOut out_;
  rt::StringOut err_;
  rt::ScriptRunner runner_;
  int rewrites_ = 0;
};

}  // namespace nevoria::test
