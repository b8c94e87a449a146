// `screenshot FILE` in a headless script: the last frame painted by the
// window's renderer into a PNG of the display's size, the advert banner
// strip included, with no display at all.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "game/compose.hpp"
#include "runtime/backend/headless/script.hpp"
#include "tests/runtime/services/temp_dir.hpp"
#include "tests/sdl/program_run.hpp"

namespace rt {
namespace {

using test_util::runNevoria;

// Nothing leads to a display: the pictures are drawn in memory.
constexpr const char* kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";

// Owns its surface and frees it through SDL. The surface is null until load() fills it and stays
// null when loading fails, and both methods dereference it, so check it before calling them.
struct Picture {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
  [[nodiscard]] SDL_Color at(int x, int y) const {
    SDL_Color c{};
    // Rows are pitch bytes apart, which can be more than the width needs, and a pixel is read as
    // 32 bits. With a pitch of 3600, at(266, 374) reads at byte 374 * 3600 + 266 * 4 = 1347464.
    const auto* row =
        static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    const Uint32 pixel = *reinterpret_cast<const Uint32*>(row + static_cast<std::ptrdiff_t>(x) * 4);
    SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  // The share of pixels that are not black.
  [[nodiscard]] double litShare() const {
    int lit = 0;
    for (int y = 0; y < surface->h; ++y)
      for (int x = 0; x < surface->w; ++x) {
        const SDL_Color c = at(x, y);
        // The channels are summed, so nearly black still counts as dark: (10, 10, 10) gives 30 and
        // is not lit, (11, 10, 10) gives 31 and is.
        if (c.r + c.g + c.b > 30) ++lit;
      }
    return static_cast<double>(lit) / (surface->w * surface->h);
  }
};

class ScriptScreenshot : public ::testing::Test {
 protected:
  // The temporary stream is closed at the end of its statement, so the script is complete on disk
  // before the program is started to read it.
  test_util::ProgramOutput run(const std::string& script) {
    const auto file = dir_.path() / "script.txt";
    std::ofstream(file) << script;
    return runNevoria("--headless --script " + file.string(), kNoDisplay);
  }
  [[nodiscard]] std::string shot(const std::string& name) const { return (dir_.path() / name).string(); }
  // Uses EXPECT because a function that returns a value cannot use ASSERT. A failed load therefore
  // returns a Picture with a null surface, and the caller has to stop there.
  static Picture load(const std::string& file) {
    Picture p;
    p.surface.reset(IMG_Load(file.c_str()));
    EXPECT_NE(p.surface, nullptr) << IMG_GetError();
    return p;
  }
  test_util::TempDir dir_;
};

TEST_F(ScriptScreenshot, TheTitleIsPhotographedAtEachDisplaySize) {
  struct Case {
    const char* display;
    int width, height;
  };
  // The first case sends no display line and so checks the default size of 900 by 506.
  for (Case c :
       {Case{"", 900, 506}, Case{"display 1280 720\n", 1280, 720}, Case{"display 640 480\n", 640, 480}}) {
    // Each round writes the same file. A picture left from the round before would have that
    // round's size and fail the size check.
    const std::string file = shot("title.png");
    const auto r = run(std::string(c.display) + "start\nframes 20\nscreenshot " + file + "\ndump scene\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "scene rInicio 0\n") << "the run goes on after the picture";
    const Picture p = load(file);
    if (p.surface == nullptr) continue;  // load() has said so
    EXPECT_EQ(std::make_pair(p.surface->w, p.surface->h), std::make_pair(c.width, c.height));
    EXPECT_GT(p.litShare(), 0.5) << "the title's art fills the picture (" << c.display << ")";
  }
}

TEST_F(ScriptScreenshot, TheBannerStripShowsWhereTheGamePutsIt) {
  // Both pictures come from one run with only the banner's creation and a frame between them, so
  // the strip is what should differ at the sampled point.
  const std::string before = shot("before.png"), after = shot("after.png");
  const auto r = run("start\nframes 5\nscreenshot " + before +
                     "\ncreate objBanner 0 0\nframes 1\nscreenshot " + after + "\ndump ads\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // The strip's corner is at (260, 370), so the pixel sampled below, (266, 374), lies 6 across and
  // 4 down inside it. If the banner moves, that point must move with it.
  ASSERT_NE(r.out.find("add_banner unit=test-banner-unit size=1 x=260 y=370"), std::string::npos) << r.out;
  const Picture without = load(before), with = load(after);
  ASSERT_NE(without.surface, nullptr);
  ASSERT_NE(with.surface, nullptr);
  // Just inside the strip's top-left corner, clear of its words.
  const SDL_Color inside = with.at(266, 374), under = without.at(266, 374);
  // Each channel may be off by 24: red 0 to 48, green 50 to 98, blue 72 to 120.
  EXPECT_NEAR(inside.r, 24, 24);
  EXPECT_NEAR(inside.g, 74, 24);
  EXPECT_NEAR(inside.b, 96, 24);
  // Packs the three channels into one number so that a difference in a single channel is enough.
  // The colour (24, 74, 96) becomes 24 + 18944 + 6291456 = 6310424.
  EXPECT_NE(under.r + under.g * 256 + under.b * 65536, inside.r + inside.g * 256 + inside.b * 65536);
}

TEST_F(ScriptScreenshot, MistakesAreScriptErrorsNamingTheLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  const std::string nowhere = shot("no/such/folder/x.png");
  for (const Case& c : {
           Case{"screenshot a.png\n", "script line 1: the game is not started yet"},
           Case{"start\nscreenshot\n", "script line 2: screenshot: expected FILE"},
           Case{"start\nframes 1\nscreenshot NOWHERE\n", "script line 3: screenshot: cannot save "},
       }) {
    std::string script = c.script;
    // The folder's path is known only at run time, so the table holds a seven-letter marker that
    // is swapped for it here.
    if (auto at = script.find("NOWHERE"); at != std::string::npos) script.replace(at, 7, nowhere);
    const auto r = run(script);
    EXPECT_EQ(r.status, 2) << script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << script << " gave: " << r.err;
  }
}

// The runner itself knows no renderer: a program that gives it none (built
// without the window backend) answers with a script error.
TEST(ScriptScreenshotHook, WithoutOneTheCommandIsAScriptError) {
  test_util::TempDir dir;
  Manifest manifest;
  HeadlessHost host(nevoria::makeNevoria, dir.path(), manifest);
  StringOut out, err;
  ScriptRunner runner(host, out, err);
  EXPECT_EQ(runner.run("start\nscreenshot " + (dir.path() / "a.png").string() + "\n"),
            ScriptRunner::kScriptError);
  EXPECT_EQ(err.str(), "script line 2: screenshot: this program was built without the desktop renderer\n");

  std::filesystem::path asked;
  // The hook writes to asked by reference, so asked has to outlive the runner's use of it.
  // Returning true reports the picture as saved.
  runner.setScreenshotHook([&asked](HeadlessHost&, const std::filesystem::path& file, std::string&) {
    asked = file;
    return true;
  });
  // The same runner goes on with the game started above, so this script needs no start line.
  EXPECT_EQ(runner.run("screenshot " + (dir.path() / "two words.png").string() + "  # the title\n"),
            ScriptRunner::kOk)
      << err.str();
  EXPECT_EQ(asked, dir.path() / "two words.png") << "the rest of the line is the name, up to a comment";
}

}  // namespace
}  // namespace rt
