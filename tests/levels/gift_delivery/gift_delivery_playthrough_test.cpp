// The gift deliveries played through taps and the stick only: from the
// title's continue, twelve gifts dropped onto the houses win and raise the
// story progress to the level (7 or 9) and nothing else; the next button
// leads on. Dropping all twenty gifts without hitting twelve houses, letting
// the clock run out or flying into a house loses.

#include <gtest/gtest.h>

#include <string>

#include "levels/gift_delivery/obj_pausa3.hpp"
#include "tests/levels/gift_delivery/delivery_player.hpp"
#include "xtreme/obj_trineo_accidente.hpp"

namespace nevoria::test {
namespace {

// Each test drives a whole level through screen input and then reads the result from counts of
// live objects, drawn images, sounds and the saved story level. DeliveryGame supplies the moves:
// open or tap into the scene, take off, then drop gifts or hold the stick until the level's
// controller disappears, which is the sign that play has ended. Panels and buttons are looked up
// after that point, since the ending is what creates them. The winning test seeds the stored
// progress first; the losing ones check that it still reads 0.
TEST(GiftDeliveryPlaythrough, TwelveGiftsOnTheRoofsWinTheLevelAndLeadOn) {
  struct Case {
    const char* progressBefore;
    const char* scene;
    const char* won;
    const char* nextScene;
  };
  // The number after the scene name is the story step. Stored progress 6 makes the continue button
  // open step 7, the win stores 7, and the next button opens step 8. The second row does the same
  // from 8 to 10.
  for (const Case& c : {Case{"6", "rEntregarRegalos 7", "7", "rCasa 8"},
                        Case{"8", "rEntregarRegalos2 9", "9", "rAterrizar 10"}}) {
    DeliveryGame level;
    // The progress is written before "start", so the title screen already finds it when the
    // continue button is tapped.
    level.g.run(std::string("ini story level ") + c.progressBefore + "\nstart\nframes 1");
    level.tap("objIniciar");
    level.tap("objContinuar");
    level.frames(3);
    ASSERT_EQ(level.g.scene(), c.scene);
    level.takeOff();
    EXPECT_NEAR(level.sleigh()->y(), DeliveryGame::kFlyingY, 0.5);
    const int dropped = level.deliverToEveryHouse();
    // This has to be an ASSERT: without the next button the level was not won, and the checks and
    // the tap below would have nothing to work on.
    ASSERT_EQ(level.count("objSiguiente"), 1) << c.scene << ": won after " << dropped << " drops";
    EXPECT_EQ(level.g.field("score"), "12");
    EXPECT_EQ(level.g.saved("story/level"), c.won) << "the level's own number, never the other delivery's";
    const LevelGame::Lines i = level.images();
    EXPECT_TRUE(LevelGame::has(i, "world 440 120 sprGanaste_en frame=0"));
    EXPECT_TRUE(LevelGame::has(i, "world 400 220 sprReiniciar_en frame=0"));
    EXPECT_TRUE(LevelGame::has(i, "world 520 220 sprSiguiente_en frame=0"));
    EXPECT_EQ(level.count("objPromoTienda"), 1);
    EXPECT_EQ(level.count("objIntersticial"), 1);
    // Winning takes away the controller, the sleigh, both creators and the drop key, while the
    // arrow keys remain.
    for (const char* gone :
         {"objMenu3", "objTrineoSanta", "objCreadorCasas", "objCreadorBolas", "objBEnter"}) {
      EXPECT_EQ(level.count(gone), 0) << gone;
    }
    EXPECT_EQ(level.count("objBUp"), 1) << "the arrows stay";
    EXPECT_EQ(level.g.engine().background()->hspeed, 0);
    // Houses still on the screen must have stopped with the background. If none is left, the loop
    // has nothing to check.
    for (objCasaBase* house : level.g.engine().all<objCasaBase>()) EXPECT_EQ(house->hspeed(), 0);

    level.tap("objSiguiente");
    level.frames(2);
    EXPECT_EQ(level.g.scene(), c.nextScene);
  }
}

TEST(GiftDeliveryPlaythrough, TwentyGiftsThatMissLoseWithTheNoGiftsPanel) {
  DeliveryGame level;
  level.open("rEntregarRegalos");
  level.takeOff();
  // Each gift goes down between two houses.
  for (int f = 0; f < 700 && level.controller() != nullptr; ++f) {
    // A gift is released only when the cool-down has run out and no house is below the sack;
    // otherwise one frame passes and both are looked at again. The limit of 700 passes keeps the
    // test from hanging if the level never ends, and the count after the loop reports that case.
    if (level.sleigh()->tempo == 0 && !level.houseUnderTheSack()) {
      level.drop(0);
    } else {
      level.frames(1);
    }
  }
  ASSERT_EQ(level.count("objMenu3"), 0) << "the level ended";
  EXPECT_EQ(level.g.field("score"), "0");
  EXPECT_EQ(level.count("objSiguiente"), 0);
  const LevelGame::Lines i = level.images();
  EXPECT_TRUE(LevelGame::has(i, "world 480 160 sprNoRegalos_en frame=0"));
  EXPECT_TRUE(LevelGame::has(i, "world 450 250 sprReiniciar_en frame=0"));
  EXPECT_TRUE(LevelGame::has(i, "world 0 0 sprPantallaNegra frame=0"));
  EXPECT_EQ(level.g.saved("story/level"), "0");
  EXPECT_EQ(level.count("objIntersticial"), 0);

  level.tap("objReiniciar");
  // The retry does not drop the player straight into play: the instruction object is there again
  // and needs its OK.
  ASSERT_NE(level.g.engine().first<objPausa3>(), nullptr) << "the level again, from its instructions";
}

// The clock's 50 steps of 15 frames, the first one frame after the OK,
// reach 0 on the 736th frame of play.
TEST(GiftDeliveryPlaythrough, WaitingOutTheClockLosesWithTheTimeUpPanel) {
  DeliveryGame level;
  level.open("rEntregarRegalos2");
  level.press("objEntendido3");
  // Read right after the OK, because the clock is measured from this frame.
  const long long okFrame = level.frame();
  level.g.run("frames 1\n" + std::string(DeliveryGame::kStickDown) + "\nframes 3\nlift\nframes 1");
  // The frames spent on the stick are subtracted, so this stops exactly 735 frames after the OK.
  // The steps fall on frames 1, 16, 31 and so on; the 49th falls on 1 + 48 * 15 = 721 and leaves
  // 1, and the 50th on 1 + 49 * 15 = 736.
  level.frames(static_cast<int>(okFrame + 735 - level.frame()));
  ASSERT_NE(level.controller(), nullptr);
  EXPECT_EQ(level.controller()->Tiempo, 1);
  level.frames(1);
  ASSERT_EQ(level.controller(), nullptr) << "lost on the 736th frame";
  const LevelGame::Lines i = level.images();
  EXPECT_TRUE(LevelGame::has(i, "world 480 160 sprSeAcaboTiempo_en frame=0"));
  EXPECT_TRUE(LevelGame::has(i, "world 450 250 sprReiniciar_en frame=0"));
  EXPECT_EQ(level.count("objSiguiente"), 0);
  EXPECT_EQ(level.g.saved("story/level"), "0");
}

TEST(GiftDeliveryPlaythrough, FlyingIntoAHouseCrashesAndTheWreckBringsTheRetry) {
  DeliveryGame level;
  level.open("rEntregarRegalos");
  level.takeOff();
  // The stick is held down until the wreck appears, for at most 400 frames, and is let go only
  // afterwards.
  level.g.run(std::string(DeliveryGame::kStickDown) + "\nuntil objTrineoAccidente 400\nlift");
  ASSERT_EQ(level.count("objTrineoSanta"), 0);
  EXPECT_TRUE(LevelGame::has(level.sounds(), "soundExplosion loop=0"));
  for (const char* gone : {"objMenu3", "objCreadorCasas", "objCreadorBolas", "objBEnter"}) {
    EXPECT_EQ(level.count(gone), 0) << gone;
  }
  // Unlike the drop key, the arrows and the stick's area survive the crash.
  for (const char* stays : {"objBUp", "objBLeft", "objBRight", "objBDown", "objAreaControl"}) {
    EXPECT_EQ(level.count(stays), 1) << stays;
  }
  EXPECT_EQ(level.g.engine().background()->hspeed, 0);
  EXPECT_EQ(level.first<objTrineoAccidente>()->xscale(), 0.7);
  EXPECT_EQ(level.count("objReiniciar"), 0) << "not before the wreck has come down";
  level.g.run("until objReiniciar 30");
  const LevelGame::Lines i = level.images();
  EXPECT_TRUE(LevelGame::has(i, "world 480 160 sprAccidente_en frame=0"));
  EXPECT_TRUE(LevelGame::has(i, "world 425 250 sprReiniciar_en frame=0"));
  // Only the start of the line is compared, so the frame of the dimming screen is left open here.
  EXPECT_TRUE(LevelGame::hasPrefix(i, "world 0 0 sprPantallaNegra"));
  EXPECT_EQ(level.g.saved("story/level"), "0");
}

}  // namespace
}  // namespace nevoria::test
