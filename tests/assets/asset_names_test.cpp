// Every image and sound the game's code names exists, every image has its
// art, and nothing in the manifest or the sound index goes unnamed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "runtime/manifest.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = NEVORIA_ASSET_DIR;
const fs::path kSource = kAssets.parent_path();

// Names that look like sounds but are not: the store display's marker fields.
const std::set<std::string> kNotSounds = {"sTrajesx",  "sTrajesy",   "sTrineosx",
                                          "sTrineosy", "sCarrerasx", "sCarrerasy"};
// A suit's four poses are named from its prefix ("sprSantaVerde" + "Front").
const std::set<std::string> kPoses = {"Front", "Back", "Left", "Right"};

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Every word-like string literal of the game's code.
std::set<std::string> codeNames() {
  std::set<std::string> names;
  const std::regex literal("\"([A-Za-z_][A-Za-z0-9_]*)\"");
  for (const char* dir : {"core", "frontend", "store", "levels", "racing", "xtreme"}) {
    for (const auto& e : fs::recursive_directory_iterator(kSource / dir)) {
      auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".hpp") continue;
      std::string text = slurp(e.path());
      for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
        names.insert((*it)[1]);
      }
    }
  }
  return names;
}

std::set<std::string> soundIndex() {
  std::set<std::string> names;
  std::istringstream in(slurp(kAssets / "sounds" / "index"));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name, file;
    words >> name >> file;
    names.insert(name);
    EXPECT_TRUE(fs::exists(kAssets / "sounds" / file)) << name << ": no file " << file;
  }
  return names;
}

bool looksLikeImage(const std::string& s) {
  return std::regex_match(s, std::regex("(spr|spi|sp|Spr|b)[A-Z].*|comeee.*"));
}
bool looksLikeSound(const std::string& s) {
  return std::regex_match(s, std::regex("(sound[A-Z]|s[A-Z][a-z]).*"));
}

class AssetNames : public ::testing::Test {
 protected:
  AssetNames() {
    manifest.loadFile((kAssets / "manifest").string(), nullptr);
    for (const rt::ImageInfo* i : manifest.all()) images.insert(i->name);
  }
  rt::Manifest manifest;
  std::set<std::string> images;
  std::set<std::string> code = codeNames();
  std::set<std::string> sounds = soundIndex();
};

TEST_F(AssetNames, EveryImageAndSoundTheCodeNamesExists) {
  for (const std::string& n : code) {
    if (images.contains(n) || sounds.contains(n) || kNotSounds.contains(n)) continue;
    if (images.contains(n + "Front")) continue;  // a suit's pose prefix
    EXPECT_FALSE(looksLikeImage(n)) << "the code names an image the manifest lacks: " << n;
    EXPECT_FALSE(looksLikeSound(n)) << "the code names a sound the index lacks: " << n;
  }
}

TEST_F(AssetNames, NothingInTheManifestOrTheSoundIndexGoesUnnamed) {
  std::set<std::string> named = code;
  for (const std::string& n : code) {
    for (const std::string& pose : kPoses) named.insert(n + pose);
  }
  for (const rt::ImageInfo* i : manifest.all()) {
    if (i->attrs.contains("plate")) named.insert(i->attrs.at("plate"));  // a plate of a named twin
  }
  // Background layers and placed images are named by the scenes' declarations too.
  for (const std::string& n : images) EXPECT_TRUE(named.count(n) != 0) << "no code names the image " << n;
  for (const std::string& n : sounds) EXPECT_TRUE(named.count(n) != 0) << "no code names the sound " << n;
}

TEST_F(AssetNames, EveryImageHasItsArt) {
  for (const rt::ImageInfo* i : manifest.all()) {
    std::string plate = i->attrs.contains("plate") ? i->attrs.at("plate") : i->name;
    const rt::ImageInfo* art = manifest.find(plate);
    ASSERT_NE(art, nullptr) << i->name << ": no plate " << plate;
    if (art->frames <= 1) {
      EXPECT_TRUE(fs::exists(kAssets / "images" / (plate + ".svg"))) << i->name;
    } else {
      for (int f = 0; f < art->frames; ++f) {
        EXPECT_TRUE(fs::exists(kAssets / "images" / (plate + "_" + std::to_string(f) + ".svg")))
            << i->name << " frame " << f;
      }
    }
  }
}

}  // namespace
