// Two copies of the game on one data folder, as two windows on one save: each
// operation applies its own change to the save as it is stored then, so
// neither copy's coins, purchases or settings are lost, and each copy takes
// the other's changes into its state.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_state.hpp"
#include "core/save_file.hpp"
#include "tests/core/game_harness.hpp"

namespace nevoria::test {
namespace {

class TwoCopies : public ::testing::Test {
 protected:
  void SetUp() override {
    a_.run("start");
    b_.run("start");
  }
  Game a_;
  Game b_{a_.host().dataDir()};
};

TEST_F(TwoCopies, CoinsAddToTheStoredBalance) {
  a_.nevoria().save().obtiene_monedas(10);
  b_.nevoria().save().obtiene_monedas(5);
  EXPECT_EQ(a_.saved("store/balance"), "95");
  EXPECT_EQ(b_.field("Balance"), "95");
  EXPECT_EQ(a_.saved("cloud/version"), "2");
  b_.nevoria().save().compras("santa_verde", 30);
  a_.nevoria().save().obtiene_monedas(1);
  EXPECT_EQ(a_.saved("store/balance"), "66");
  EXPECT_EQ(a_.field("TrajeSantaVerde"), "1") << "the other copy's purchase is taken in";
  EXPECT_EQ(a_.field("VERSION"), "4");
}

// Whatever the order, the save ends as the player made it in the two windows.
TEST_F(TwoCopies, InterleavedOperationsLeaveExactlyWhatThePlayerDid) {
  using Step = std::function<void()>;
  SaveFile& a = a_.nevoria().save();
  SaveFile& b = b_.nevoria().save();
  const std::vector<Step> steps = {
      [&] { a.compras("santa_azul", 50); },
      [&] {
        b_.state().LANGUAGE = "es";
        b.cambiar_idioma();
      },
      [&] { a.obtiene_monedas(10); },
      [&] {
        b_.state().SOUND = 0;
        b.cambiar_sonido();
      },
      [&] { b.compras("trineo_ice", 20); },
      [&] { a.cambia_skin_santa(3); },
      [&] { b.obtiene_monedas(5); },
      [&] {
        a_.state().MejorPuntaje = 12;
        a.puntos_trineo_extremo();
      },
  };
  for (const Step& s : steps) s();
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"store/balance", "25"},
           {"store/traje_santa_azul", "1"},
           {"store/trineo_santa_ice", "1"},
           {"preferences/language", "es"},
           {"preferences/sound", "0"},
           {"suit/color", "3"},
           {"xtreme/score", "12"},
           {"cloud/version", "6"},
       }) {
    EXPECT_EQ(a_.saved(key), value) << key;
  }
  a_.nevoria().save().refresh();
  b_.nevoria().save().refresh();
  for (const char* f : {"Balance", "LANGUAGE", "SOUND", "TrajeSanta", "TrajeSantaAzul", "TrineoSantaIce",
                        "MejorPuntaje", "VERSION"}) {
    EXPECT_EQ(a_.field(f), b_.field(f)) << f;
  }
}

// What a copy holds in memory alone (the cup's racer) stays until the other
// copy changes that very key.
TEST_F(TwoCopies, OnlyTheKeysTheOtherCopyChangedAreTakenIn) {
  b_.run("state TrineoCarreras 4");
  a_.nevoria().save().obtiene_monedas(10);
  b_.nevoria().save().refresh();
  EXPECT_EQ(b_.field("Balance"), "90");
  EXPECT_EQ(b_.field("TrineoCarreras"), "4");
  EXPECT_EQ(b_.saved("racing/skin"), "0");
  a_.nevoria().save().cambia_skin_carreras(2);
  b_.nevoria().save().refresh();
  EXPECT_EQ(b_.field("TrineoCarreras"), "2");
}

// The store's tile looks at what is stored when it is tapped: a suit the
// other window bought is worn, not bought twice, and coins it spent are not
// spent again.
TEST_F(TwoCopies, TheStoreSeesWhatTheOtherWindowBoughtAndSpent) {
  a_.run("goto rTienda\nframes 2");
  b_.nevoria().save().compras("santa_verde", 50);
  a_.run("tap-object objSantaVerde\nframes 2");
  EXPECT_EQ(a_.line("dump count objAceptaCompra"), "count objAceptaCompra 0") << "owned: nothing to buy";
  EXPECT_EQ(a_.saved("suit/color"), "1") << "worn";
  EXPECT_EQ(a_.saved("store/balance"), "30");

  b_.nevoria().save().compras("santa_cup", 25);
  a_.run("tap-object objSantaAzul\nframes 2");
  EXPECT_EQ(a_.line("dump count objAceptaCompra"), "count objAceptaCompra 0");
  EXPECT_EQ(a_.line("dump count objNoCuentasConCoins"), "count objNoCuentasConCoins 1")
      << "5 coins are too few";
  EXPECT_EQ(a_.saved("store/balance"), "5");
}

// A refresh that finds nothing new writes nothing: one window alone rewrites
// the file exactly as before.
TEST_F(TwoCopies, ARefreshWithNothingNewWritesNothing) {
  const int before = a_.rewrites();
  const std::string file = a_.file();
  a_.nevoria().save().refresh();
  EXPECT_EQ(a_.rewrites(), before);
  EXPECT_EQ(a_.file(), file);
}

}  // namespace
}  // namespace nevoria::test
