// The level select: ten buttons in story order with their labels, each
// opening its level 3 frames after the tap (the level-7 button at once),
// whatever the story progress; the title's button leads there once every
// level is unlocked.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/level_frame/story_progress.hpp"
#include "frontend/level_select/obj_boton_nivel.hpp"
#include "tests/core/game_harness.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

/// Starts the program (the title loads the save file) and opens the level select.
void open(Game& g, const std::string& setup = "") {
  g.run(setup + "start\nframes 1\ngoto rNiveles\nframes 1");
}

/// A scene as `dump scene` names it: "NAME NUMBER".
std::string at(Game& g, const std::string& scene) {
  return scene + " " + std::to_string(g.engine().sceneIndex(scene));
}

struct Level {
  const char* button;
  const char* scene;
  const char* es;
  const char* en;
};
const std::vector<Level> kLevels = {
    {"objTaller", "rTallerSanta", "1. Taller de Santa", "1. Santa's Workshop"},
    {"objCorreo", "rCorreo", "2. Correo de Santa", "2. Santa's Post Office"},
    {"objHornear", "rGalletas", "3. Hornea Galletas", "3. Bake Cookies"},
    {"objCarreras", "rCarreras", "4. Carreras en trineo", "4. Sleigh racing"},
    {"objVilla", "rVilla", "5. Villa de Santa", "5. Santa's Village"},
    {"objDespegar", "rDespegar", "6. Despega del Polo Norte", "6. Take off from the North Pole"},
    {"objEntrega", "rEntregarRegalos", "7. Entrega regalos", "7. Deliver gifts"},
    {"objCome", "rCasa", "8. Come galletas", "8. Eat cookies"},
    {"objEntrega2", "rEntregarRegalos2", "9. Entrega regalos 2", "9. Deliver gifts 2"},
    {"objAterriza", "rAterrizar", "10. Aterriza en el Polo Norte", "10. Lands in North Pole"},
};

TEST(LevelSelect, ShowsTheTenLevelsInStoryOrderWithLabelsInTheLanguage) {
  for (const char* language : {"es", "en"}) {
    Game fresh;
    open(fresh, std::string("ini preferences language ") + language + "\n");
    auto buttons = fresh.engine().all<objBotonNivel>();
    ASSERT_EQ(buttons.size(), kLevels.size());
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
      const Level& l = kLevels[i];
      const objBotonNivel& b = *buttons[i];
      EXPECT_STREQ(b.info().name, l.button);
      // The label lies on the dark strip under the button's picture.
      std::string label = language == std::string("es") ? l.es : l.en;
      bool drawn = false;
      for (const rt::DrawItem& d : fresh.engine().drawList().world) {
        if (d.kind == rt::DrawItem::Kind::Text && d.text == label) {
          drawn = d.x == b.x() - 80 && d.y == b.y() + 47 && d.font == "fWinter";
        }
      }
      EXPECT_TRUE(drawn) << label;
    }
    EXPECT_EQ(fresh.line("dump count objRegresar"), "count objRegresar 1");
  }
}

TEST(LevelSelect, TheButtonsStandInAGridWhoseCardsAndLabelStripsDoNotOverlap) {
  Game g;
  open(g);
  auto buttons = g.engine().all<objBotonNivel>();
  // The card, and the strip over it: 172 wide, from 45 to 73 below the position.
  auto card = [](const objBotonNivel& b) {
    const rt::Box image = b.imageBox();
    return rt::Box{std::min(image.left, b.x() - 86), std::min(image.top, b.y() + 45),
                   std::max(image.right, b.x() + 86), std::max(image.bottom, b.y() + 73)};
  };
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      const rt::Box a = card(*buttons[i]);
      const rt::Box b = card(*buttons[j]);
      EXPECT_FALSE(a.overlaps(b)) << buttons[i]->info().name << " and " << buttons[j]->info().name;
      EXPECT_GE(a.left, 0);
      EXPECT_LE(a.right, 900);
      EXPECT_LE(a.bottom, 506);
    }
  }
}

TEST(LevelSelect, EachButtonOpensItsLevelThreeFramesAfterTheTapAndLevelSevenAtOnce) {
  for (const Level& l : kLevels) {
    Game g;
    open(g);
    g.run("tap-object " + std::string(l.button) + "\nframes 1");
    if (std::string(l.button) == "objEntrega") {
      EXPECT_EQ(g.scene(), at(g, l.scene));
      continue;
    }
    g.run("frames 2");
    EXPECT_EQ(g.scene(), at(g, "rNiveles")) << l.button;
    g.run("frames 1");
    EXPECT_EQ(g.scene(), at(g, l.scene)) << l.button;
  }
}

TEST(LevelSelect, ATapStopsTheMusicAndClicks) {
  Game g;
  open(g);  // the title's music still plays: a script's goto stops nothing
  ASSERT_EQ(g.lines("dump sounds"), Lines{"soundInicio loop=1"});
  g.run("tap-object objVilla\nframes 1");
  EXPECT_EQ(g.lines("dump sounds"), Lines{"soundBoton loop=0"});
}

TEST(LevelSelect, ASecondTapWithinTheDelayStartsItAgain) {
  Game g;
  open(g);
  // Pressed on frames 1 and 3: the level opens at the end of frame 6.
  g.run("tap-object objTaller\ntap-object objTaller\nframes 5");
  EXPECT_EQ(g.scene(), at(g, "rNiveles"));
  g.run("frames 1");
  EXPECT_EQ(g.scene(), at(g, "rTallerSanta"));
}

TEST(LevelSelect, LevelNineStartsFromNoProgressAndWinningItRaisesTheProgressToNine) {
  Game g;
  open(g, "ini story level 0\n");
  g.run("tap-object objEntrega2\nframes 4");
  ASSERT_EQ(g.scene(), at(g, "rEntregarRegalos2"));
  // The level's win applies the story-progress rule for level 9.
  winStoryLevel(*g.engine().first<GameObject>(), 9);
  EXPECT_EQ(g.field("NivelModoHistoria"), "9");
  EXPECT_EQ(g.saved("story/level"), "9");
}

TEST(LevelSelect, TheTitleOffersTheLevelSelectOnceEveryLevelIsUnlocked) {
  Game g;
  g.run("ini store levels 1\nstart\nframes 1\ntap-object objNiveles\nframes 4");
  EXPECT_EQ(g.scene(), at(g, "rNiveles"));
}

}  // namespace
}  // namespace nevoria::test
