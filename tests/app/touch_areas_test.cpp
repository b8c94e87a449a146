// Every tappable object of every scene, on the phone the game is made for
// (844 × 390 points held sideways): each scene of the gallery is opened by
// its own script, and each touch area that takes a touch there is listed
// in phone points and held to the thumb rules: at least 44 × 44 points
// (a side of the screen beside the picture counts, since a touch there
// lands on the picture's edge), covering its whole picture, never over a
// neighbour's picture and never sharing a point with a neighbour's area.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <vector>

#include "runtime/types.hpp"
#include "tests/app/run_binary.hpp"

namespace nevoria::test {
namespace {

constexpr double kPhoneW = 844, kPhoneH = 390, kThumb = 44;
constexpr double kOverlayW = rt::kViewWidth, kOverlayH = rt::kViewHeight;
// The picture spans the phone's height; the rest of its width is two sides.
constexpr double kPoints = kPhoneH / kOverlayH;
constexpr double kSide = (kPhoneW - kOverlayW * kPoints) / 2;
constexpr double kSlack = 1e-6;

struct Area {
  std::string name;
  rt::Box picture, area;
};

rt::Box box(std::istream& in) {
  double x = 0, y = 0, w = 0, h = 0;
  in >> x >> y >> w >> h;
  return rt::Box{x, y, x + w, y + h};
}

std::vector<Area> parse(const std::string& out) {
  std::vector<Area> areas;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    std::string word, name;
    in >> word >> name;
    if (word != "touch") continue;
    in >> word;
    if (word.rfind("key=", 0) == 0) {
      name += " " + word;
      in >> word;
    }
    Area a{name, box(in), {}};
    in >> word;
    a.area = box(in);
    areas.push_back(a);
  }
  return areas;
}

// The part of an area a finger reaches on the phone, in points.
struct Reach {
  double w, h;
};
Reach reach(const rt::Box& a) {
  const double left = std::max(a.left, 0.0), right = std::min(a.right, kOverlayW);
  const double top = std::max(a.top, 0.0), bottom = std::min(a.bottom, kOverlayH);
  double w = (right - left) * kPoints;
  if (left <= 0) w += kSide;
  if (right >= kOverlayW) w += kSide;
  return Reach{w, (bottom - top) * kPoints};
}

bool covers(const rt::Box& outer, const rt::Box& inner) {
  return outer.left <= inner.left + kSlack && outer.top <= inner.top + kSlack &&
         outer.right >= inner.right - kSlack && outer.bottom >= inner.bottom - kSlack;
}

std::string points(const rt::Box& b) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(0) << b.left * kPoints + kSide << ',' << b.top * kPoints << ' '
    << (b.right - b.left) * kPoints << "x" << (b.bottom - b.top) * kPoints;
  return s.str();
}

TEST(TouchAreas, EveryTappableObjectOfEverySceneTakesAThumbOnThePhone) {
  const std::filesystem::path scripts = std::filesystem::path(NEVORIA_SOURCE_DIR) / "docs/gallery/scripts";
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(scripts)) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  std::ostringstream listing;
  for (const std::string lang : {"es", "en"}) {
    for (const auto& file : files) {
      std::ifstream in(file);
      const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      const ProgramRun run = runScript("language " + lang + "\n" + script + "dump touch\n");
      const std::string scene = file.stem().string() + " (" + lang + ")";
      SCOPED_TRACE(scene);
      ASSERT_EQ(run.status, 0) << run.err;
      const std::vector<Area> areas = parse(run.out);
      listing << scene << '\n';
      for (const Area& a : areas) {
        listing << "  " << std::left << std::setw(34) << a.name << " picture " << std::setw(16)
                << points(a.picture) << " touch " << points(a.area) << '\n';
        SCOPED_TRACE(a.name);
        const Reach r = reach(a.area);
        EXPECT_GE(r.w, kThumb - kSlack) << "too narrow: " << points(a.area);
        EXPECT_GE(r.h, kThumb - kSlack) << "too low: " << points(a.area);
        EXPECT_TRUE(covers(a.area, a.picture)) << "the picture sticks out of its touch area";
        for (const Area& b : areas) {
          if (&a == &b || a.picture.overlaps(b.picture)) continue;
          EXPECT_FALSE(a.area.overlaps(b.picture)) << "over the picture of " << b.name;
          EXPECT_FALSE(a.area.overlaps(b.area)) << "sharing a touch with " << b.name;
        }
      }
    }
  }
  std::cout << listing.str();
}

}  // namespace
}  // namespace nevoria::test
