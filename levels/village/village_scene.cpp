#include "levels/village/village_scene.hpp"

#include <string>

#include "levels/village/obj_iniciador_av.hpp"
#include "levels/village/village_look.hpp"
#include "runtime/engine.hpp"

namespace nevoria::village {

namespace {

struct Spot {
  const char* cls;
  double x;
  double y;
};

// The village, 1800 × 1000, fenced along the top and bottom and lined with
// pines along the sides. A street crosses it at y 340–560, where the elves
// walk; four houses stand above it and four below, each with its delivery
// arrow at the door, and one more arrow waits at the street's east end.
// Pines stand between the upper houses; garden fences close two of the gaps
// between the lower ones, and the middle gap and both ends stay open, so
// every arrow can be reached along wide ways. Santa starts in the open
// top-left corner.
constexpr double kFenceStep = 160, kFenceFirstX = 80, kFences = 12;
constexpr double kTopFenceY = -5, kBottomFenceY = 985;
constexpr double kPineStep = 130, kPineFirstY = 85, kPines = 7;
constexpr double kLeftPineX = 15, kRightPineX = 1785;

constexpr Spot kScenery[] = {
    // Upper row.
    {"objCasaVilla", 560, 165},
    {"objCasaVilla2", 900, 165},
    {"objCasaVilla", 1240, 165},
    {"objCasaVilla2", 1580, 165},
    {"objPino", 730, 170},
    {"objPino", 1070, 170},
    {"objPino", 1410, 170},
    // The street's ends, beyond the elves' walk.
    {"objMunecoNieve", 200, 470},
    {"objMunecoNieve", 1660, 470},
    {"objPino", 120, 300},
    // Lower row.
    {"objCasaVilla2", 300, 720},
    {"objCasaVilla", 700, 720},
    {"objCasaVilla2", 1100, 720},
    {"objCasaVilla", 1500, 720},
    {"objCercaVilla", 500, 720},
    {"objCercaVilla", 1300, 720},
};

// The nine arrows, each a removal candidate of the starter.
constexpr Spot kArrows[] = {
    {"objFlechaVerde", 560, 300},  {"objFlechaVerde", 900, 300},  {"objFlechaVerde", 1240, 300},
    {"objFlechaVerde", 1580, 300}, {"objFlechaVerde", 1520, 470}, {"objFlechaVerde", 300, 860},
    {"objFlechaVerde", 700, 860},  {"objFlechaVerde", 1100, 860}, {"objFlechaVerde", 1500, 860},
};
static_assert(sizeof(kArrows) / sizeof(kArrows[0]) == objIniciadorAv::kCandidates);

}  // namespace

void declareScene(rt::Engine& engine) {
  rt::SceneDecl* s = engine.sceneDecl(kScene);
  if (s == nullptr) {
    engine.log().line(std::string("village: no scene ") + kScene + " to fill");
    return;
  }
  s->width = kWidth;
  s->height = kHeight;
  s->viewX = 0;
  s->viewY = 0;
  s->followClass = "objSantaAventura";
  s->borderX = kFollowBorderX;
  s->borderY = kFollowBorderY;
  s->layers = {rt::LayerDecl{"bVilla", "bVilla", 0}};
  s->layout = {
      rt::Placement{"objSonidoAventura", 0, 0, {}, {}},
  };
  for (int i = 0; i < kFences; ++i) {
    const double x = kFenceFirstX + i * kFenceStep;
    s->layout.push_back(rt::Placement{"objCercaVilla", x, kTopFenceY, {}, {}});
    s->layout.push_back(rt::Placement{"objCercaVilla", x, kBottomFenceY, {}, {}});
  }
  for (int i = 0; i < kPines; ++i) {
    const double y = kPineFirstY + i * kPineStep;
    s->layout.push_back(rt::Placement{"objPino", kLeftPineX, y, {}, {}});
    s->layout.push_back(rt::Placement{"objPino", kRightPineX, y, {}, {}});
  }
  for (const Spot& spot : kScenery) s->layout.push_back(rt::Placement{spot.cls, spot.x, spot.y, {}, {}});
  int n = 0;
  for (const Spot& spot : kArrows) {
    s->layout.push_back(rt::Placement{spot.cls, spot.x, spot.y, objIniciadorAv::candidateName(n++), {}});
  }
  // Last: the starter thins out the arrows the layout has placed.
  s->layout.push_back(rt::Placement{"objIniciadorAv", 0, 0, {}, {}});
  s->onCreate = nullptr;
}

}  // namespace nevoria::village
