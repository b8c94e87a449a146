// The backgrounds that scroll are tiled edge to edge, so a band of the art
// (an aurora, a hill line, a road) that does not run on across the picture's
// right edge into its left edge shows a seam each time the tiles pass by.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace rt {
namespace {

const std::filesystem::path kImages = std::filesystem::path(NEVORIA_ASSET_DIR) / "images";
// A jump of this much colour (summed over red, green and blue) across the
// wrap, and four times the step on either side of it, is a break.
constexpr int kJump = 24;
constexpr int kAlongside = 4;
// Stars and snowflakes cut by the edge break a few rows; a band breaks many.
constexpr int kMostBrokenRows = 8;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

int difference(const SDL_Surface& s, int x1, int x2, int y) {
  const auto* row = static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
  const Uint8* a = row + static_cast<std::ptrdiff_t>(x1) * 4;
  const Uint8* b = row + static_cast<std::ptrdiff_t>(x2) * 4;
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Rows where the last column does not lead on into the first.
int brokenRows(const SDL_Surface& s) {
  int broken = 0;
  for (int y = 0; y < s.h; ++y) {
    const int wrap = difference(s, s.w - 1, 0, y);
    const int beside = std::max({difference(s, s.w - 2, s.w - 1, y), difference(s, 0, 1, y), 2});
    if (wrap > kJump && wrap > kAlongside * beside) ++broken;
  }
  return broken;
}

TEST(ScrollingBackgrounds, RunOnAcrossTheirRepeat) {
  // The layers the game scrolls: the landing, the take-off, both deliveries,
  // the Xtreme run and the race track.
  for (const char* name :
       {"bAterrizar", "bDespegar", "bEntregarRegalos", "bEntregarRegalos2", "b_extremo", "C_Background"}) {
    SCOPED_TRACE(name);
    SDL_RWops* file = SDL_RWFromFile((kImages / (std::string(name) + ".svg")).c_str(), "rb");
    ASSERT_NE(file, nullptr) << SDL_GetError();
    Surface drawn(IMG_LoadSizedSVG_RW(file, 900, 506), SDL_FreeSurface);
    SDL_RWclose(file);
    ASSERT_NE(drawn, nullptr) << IMG_GetError();
    Surface rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    ASSERT_NE(rgba, nullptr) << SDL_GetError();
    EXPECT_LT(brokenRows(*rgba), kMostBrokenRows);
  }
}

}  // namespace
}  // namespace rt
