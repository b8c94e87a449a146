/*
 * Chooses a promotion text for the current scene and decides whether to show it together with a
 * store button. The decisions are made once, in onCreate, which leaves them in text_ and shown_
 * for drawing and describe to read. The race draws between two texts of its own, while the other
 * scenes find theirs in a table and draw for the button instead.
 */
#include "frontend/level_frame/obj_promo_tienda.hpp"

#include <string_view>

#include "frontend/level_frame/frame_look.hpp"
#include "frontend/level_frame/level_hooks.hpp"
#include "frontend/title/obj_tienda.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {

struct Pitch {
  const char* spanish;
  const char* english;
};

struct ScenePitch {
  std::string_view scene;
  Pitch pitch;
};

constexpr Pitch kSuits{"Mas trajes de Santa", "Get more Santa suits"};
constexpr Pitch kModes{"Mas modos de juego", "Get more game modes"};
constexpr Pitch kSleighs{"Consigue otros Trineos", "Get other Sleighs"};
// The race promotes one of two things, on an even draw.
constexpr Pitch kCup{"Consigue la Copa de Santa", "Get Santa Cup!"};
constexpr Pitch kRaceSleigh{"Cambia de Trineo", "Change your Sleigh!"};

constexpr ScenePitch kPitches[] = {
    {"rTallerSanta", kSuits},
    {"rVilla", kSuits},
    {"rCasa", kSuits},
    {"rAterrizar", kModes},
    {"rEntregarRegalos", kSleighs},
    {"rEntregarRegalos2", kSleighs},
    {"rDespegar", kSleighs},
};

// An even draw: 0 or 1.
bool evenDraw(rt::Engine& e) {
  return e.random().range(0, 1) == 1;
}

}  // namespace

void objPromoTienda::onCreate() {
  rt::Engine& e = engine();
  const double viewX = e.viewX();
  const double viewY = e.viewY();
  const std::string& scene = e.scene().name;
  const bool race = scene == frame::kRaceScene;

  const Pitch* pitch = nullptr;
  if (race) {
    pitch = evenDraw(e) ? &kRaceSleigh : &kCup;
  } else {
    for (const ScenePitch& sp : kPitches) {
      if (sp.scene == scene) pitch = &sp.pitch;
    }
  }
  // A scene outside the table ends here with text_ empty and shown_ still false, so nothing is
  // drawn later.
  if (pitch == nullptr) {
    e.log().line("store promotion: no texts for scene " + scene);
    return;
  }
  text_ = pick(pitch->spanish, pitch->english);

  // This stands before the early return below, so the score panel gets its corner even when the
  // draw hides the button.
  if (race || scene == frame::kVillageScene) {
    for (ViewCornerPanel* panel : findHooks<ViewCornerPanel>(e)) panel->setViewCorner(viewX, viewY);
  }

  // The race skips this draw because it already used one for its text, so a scene with texts takes
  // exactly one random number.
  shown_ = race || evenDraw(e);
  if (!shown_) return;
  auto* button = e.create<objTienda>(viewX + kButtonDx, viewY + kButtonDy);
  button->setDepth(kButtonDepth);
  button->setScale(kButtonScale);
  button->setImage(pick(frame::kStoreImages.spanish, frame::kStoreImages.english));
}

void objPromoTienda::onDrawOverlay(rt::Painter& p) const {
  if (!shown_) return;
  p.stretched(kStrip, 0, kStripX, kStripY, kStripW, kStripH);
  p.text(kTextX, kTextY, text_, kFont, rt::kWhite);
}

void objPromoTienda::describe(rt::FieldSink& sink) const {
  sink.text("text", text_);
  sink.number("tienda", shown_ ? 1 : 0);
}

}  // namespace nevoria
