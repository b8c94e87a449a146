// The desktop entry and icon that `make install` puts in place.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace rt {
namespace {

// Checks the desktop entry and the SVG icon as they lie in the packaging directory, which is found
// beside the asset directory. The entry is read into a map of keys, with its form checked on the
// way, and the values are then compared. The icon is rendered at three sizes and its middle pixel
// inspected.
const std::filesystem::path kPackaging = std::filesystem::path(NEVORIA_ASSET_DIR).parent_path() / "packaging";

std::map<std::string, std::string> desktopEntry() {
  std::ifstream in(kPackaging / "nevoria.desktop");
  std::map<std::string, std::string> keys;
  std::string line, group;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      // The group keeps its brackets and holds for the lines after it, so a key before the first
      // group or in another one fails below.
      group = line;
      continue;
    }
    // The split is at the first equals sign, so a value may contain more of them.
    const auto eq = line.find('=');
    EXPECT_NE(eq, std::string::npos) << line;
    EXPECT_EQ(group, "[Desktop Entry]") << line;
    // emplace does not replace an existing key, so a repeated one shows up as a failure.
    EXPECT_TRUE(keys.emplace(line.substr(0, eq), line.substr(eq + 1)).second) << "twice: " << line;
  }
  return keys;
}

TEST(Packaging, TheDesktopEntryStartsTheGameWithItsIcon) {
  const auto keys = desktopEntry();
  for (const auto& [key, value] : std::map<std::string, std::string>{{"Type", "Application"},
                                                                     {"Name", "Nevoria"},
                                                                     {"Exec", "nevoria"},
                                                                     {"Icon", "nevoria"},
                                                                     {"Terminal", "false"},
                                                                     {"StartupWMClass", "nevoria"}}) {
    // The count is asserted first because at would throw on a missing key.
    ASSERT_EQ(keys.count(key), 1U) << key;
    EXPECT_EQ(keys.at(key), value) << key;
  }
  EXPECT_EQ(keys.at("Categories").rfind("Game;", 0), 0U);
  EXPECT_EQ(keys.at("Categories").back(), ';');
  EXPECT_EQ(keys.count("Comment[es]"), 1U) << "in both the game's languages";
}

TEST(Packaging, TheIconDrawsAtAnySize) {
  for (int side : {16, 48, 256}) {
    SCOPED_TRACE(side);
    SDL_RWops* rw = SDL_RWFromFile((kPackaging / "nevoria.svg").c_str(), "rb");
    ASSERT_NE(rw, nullptr);
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(rw, side, side);
    SDL_RWclose(rw);
    ASSERT_NE(icon, nullptr) << IMG_GetError();
    // One pixel of slack allows for rounding when the drawing is scaled.
    EXPECT_NEAR(icon->w, side, 1);
    EXPECT_NEAR(icon->h, side, 1);
    // In this format a pixel is four bytes, so it can be read as one Uint32.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(icon, SDL_PIXELFORMAT_RGBA32, 0);
    // The pitch is in bytes, so it is divided by four to count pixels. At 48 × 48 with a pitch of
    // 192 the index is 24 * 192 / 4 + 24 = 1176.
    const Uint32 centre =
        static_cast<const Uint32*>(rgba->pixels)[(rgba->h / 2) * rgba->pitch / 4 + rgba->w / 2];
    Uint8 r, g, b, a;
    SDL_GetRGBA(centre, rgba->format, &r, &g, &b, &a);
    EXPECT_EQ(a, 255) << "an opaque tile";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(icon);
  }
}

}  // namespace
}  // namespace rt
