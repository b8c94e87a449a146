// The store: buying through the confirmation dialog (modal), too few coins,
// choosing owned skins, owned unlocks, the level unlock, the markers and the
// owned texts on re-entering, and a layout in which every tile can be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/manifest.hpp"
#include "store/shop/catalogue.hpp"
#include "store/shop/obj_articulo_tienda.hpp"
#include "tests/app/run_binary.hpp"
#include "tests/core/game_harness.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

// One program with the store open, and what a player sees of it.
class Store {
 public:
  /// Starts the program (the title loads the save file) and opens the store.
  void open(const std::string& setup = "") { g.run(setup + "start\nframes 1\ngoto rTienda\nframes 1"); }
  // Two frames run after the tap, so what it sets off has happened by the time the caller looks.
  void tap(const std::string& cls) { g.run("tap-object " + cls + "\nframes 2"); }
  objArticuloTienda& tile(const std::string& cls) {
    for (objArticuloTienda* t : g.engine().all<objArticuloTienda>()) {
      if (cls == t->info().name) return *t;
    }
    // ASSERT macros need a function that returns void, so a missing tile is recorded as a failure
    // and the first tile stands in to give the reference something to refer to.
    ADD_FAILURE() << "no tile " << cls;
    return *g.engine().all<objArticuloTienda>().front();
  }
  // The dump answers with "count", the class and the number, so the number starts after the name's
  // length plus 7: for objNiveles, ten letters long, at position 17.
  int count(const std::string& cls) { return std::stoi(g.line("dump count " + cls).substr(7 + cls.size())); }
  // Either button alone counts as open, so a test that expects the dialog closed demands that both
  // are gone.
  bool dialogOpen() { return count("objAceptaCompra") + count("objOmitirCompra") > 0; }

  /// The tiles the drawn markers frame, in drawing order.
  Lines marked() {
    // The markers are read from what was drawn and matched to tiles by position, so a marker drawn
    // in the wrong place is noticed even when the saved selection is right.
    Lines out;
    for (const rt::DrawItem& d : g.engine().drawList().world) {
      // The dialog's bar uses the same picture, so the name is not enough: a marker must also be
      // stretched and, below, enclose a tile. The null test has to come before the name is read.
      if (d.image == nullptr || d.image->name != "sprPrice_Title_Bar" || !d.stretched) continue;
      rt::Box marker{d.x, d.y, d.x + d.width, d.y + d.height};
      for (objArticuloTienda* t : g.engine().all<objArticuloTienda>()) {
        rt::Box b = t->mask();
        // All four sides must lie strictly inside; a tile that merely touches the marker's edge is
        // not framed.
        if (b.left > marker.left && b.right < marker.right && b.top > marker.top &&
            b.bottom < marker.bottom) {
          out.push_back(t->info().name);
        }
      }
    }
    return out;
  }
  /// How many times a sound has been started.
  int started(const std::string& sound) {
    // The list also holds sounds from before the tap, so the tests take the count first and
    // compare the difference.
    const auto& s = g.host().audio.started();
    return static_cast<int>(std::count(s.begin(), s.end(), sound));
  }

  Game g;
};

// The balance equals the price, the smallest that can buy: 50 - 50 leaves 0. Accepting does two
// things, it records the purchase and puts the suit on, and each of them raises the save's
// version.
TEST(Store, ExactlyFiftyCoinsBuyAFiftyCoinSuitWornAtOnce) {
  Store s;
  s.open("ini store balance 50\n");
  // Read after the store has opened, so that only the purchase is measured.
  const double version = s.g.state().VERSION;
  s.tap("objSantaVerde");
  ASSERT_TRUE(s.dialogOpen());
  EXPECT_EQ(s.g.field("pedido"), "santa_verde");
  s.tap("objAceptaCompra");

  EXPECT_EQ(s.g.saved("store/balance"), "0");
  EXPECT_EQ(s.g.saved("store/traje_santa_verde"), "1");
  EXPECT_EQ(s.g.saved("suit/color"), "1");
  EXPECT_EQ(s.g.state().VERSION, version + 2);  // compras, then the suit
  // VERSION is a double, and to_string would write it with six decimals; the cast gives the whole
  // number as the save file holds it.
  EXPECT_EQ(s.g.saved("cloud/version"), std::to_string(int(version + 2)));
  EXPECT_EQ(s.tile("objSantaVerde").price(), "Obtained");
  EXPECT_EQ(s.marked(), (Lines{"objSantaVerde", "objTrineoFree", "objCarrerasFree"}));
  EXPECT_EQ(s.count("objItemComprado"), 1);
  EXPECT_FALSE(s.dialogOpen());
  EXPECT_EQ(s.g.field("pedido"), "");
}

// Each item is tried on both sides of its price: the pink suit with 49 coins gives the notice,
// with 50 the dialog.
TEST(Store, ACoinShortShowsTheNoticeAndChangesNothingWhileAnEqualBalanceOpensTheDialog) {
  struct Case {
    const char* tile;
    const char* key;
    int price;
  };
  for (const Case& c : {Case{"objSantaRosa", "santa_rosa", 50}, Case{"objTrineoIce", "trineo_ice", 50},
                        Case{"objCarrerasDuendeRenoIce", "duende_reno", 50}, Case{"objNoAds", "no_ads", 250},
                        Case{"objCopaSanta", "santa_cup", 80}, Case{"objAllLevels", "all_levels", 60}}) {
    Store s;
    s.open("ini store balance " + std::to_string(c.price - 1) + "\n");
    // The whole file is kept for comparison, so a change to any key shows, not just one to the
    // balance.
    const std::string before = s.g.file();
    s.tap(c.tile);
    EXPECT_EQ(s.count("objNoCuentasConCoins"), 1) << c.tile;
    EXPECT_FALSE(s.dialogOpen()) << c.tile;
    EXPECT_EQ(s.g.field("pedido"), "") << c.tile;
    EXPECT_EQ(s.g.file(), before) << c.tile;

    // The balance is raised in the running program, without entering the store again. The notice
    // must be gone before the second tap, so that what follows belongs to that tap alone.
    s.g.run("state Balance " + std::to_string(c.price) + "\nuntil-gone objNoCuentasConCoins 90");
    s.tap(c.tile);
    EXPECT_TRUE(s.dialogOpen()) << c.tile;
    EXPECT_EQ(s.g.field("pedido"), c.key) << c.tile;
  }
}

// Owned and free skins share one path: the number is saved, the click sounds, and neither the
// dialog nor the notice appears.
TEST(Store, AnOwnedOrFreeSkinIsOnlyChosen) {
  struct Case {
    const char* tile;
    const char* saved;
    const char* value;
  };
  Store s;
  s.open(
      "ini store traje_santa_azul 1\nini store trineo_santa_frozen 1\nini store carreras_duende_ice 1\n"
      "ini suit color 3\n");
  // The order matters to the last check: the blue suit is chosen first and the free one replaces
  // it, so the free suit is the one marked at the end.
  for (const Case& c : {Case{"objSantaAzul", "suit/color", "3"}, Case{"objSantaFree", "suit/color", "0"},
                        Case{"objTrineoFrozen", "xtreme/skin_trineos", "2"},
                        Case{"objCarrerasDuendeIce", "racing/skin", "3"}}) {
    const std::string balance = s.g.saved("store/balance");
    const int clicks = s.started("soundBoton");
    s.tap(c.tile);
    EXPECT_EQ(s.g.saved(c.saved), c.value) << c.tile;
    EXPECT_EQ(s.g.saved("store/balance"), balance) << c.tile;
    EXPECT_FALSE(s.dialogOpen()) << c.tile;
    EXPECT_EQ(s.count("objNoCuentasConCoins"), 0) << c.tile;
    EXPECT_EQ(s.started("soundBoton"), clicks + 1) << c.tile;
  }
  EXPECT_EQ(s.marked(), (Lines{"objSantaFree", "objTrineoFrozen", "objCarrerasDuendeIce"}));
}

// There is nothing to choose among unlocks, so a tap on an owned one must leave the file exactly
// as it was.
TEST(Store, AnOwnedUnlockOrAdRemovalOnlyClicks) {
  Store s;
  s.open("ini store no_ads 1\nini store santa_cup 1\nini store levels 1\n");
  const std::string before = s.g.file();
  for (const char* t : {"objNoAds", "objCopaSanta", "objAllLevels"}) {
    const int clicks = s.started("soundBoton");
    s.tap(t);
    EXPECT_EQ(s.started("soundBoton"), clicks + 1) << t;
    EXPECT_FALSE(s.dialogOpen()) << t;
    EXPECT_EQ(s.count("objNoCuentasConCoins"), 0) << t;
  }
  EXPECT_EQ(s.g.file(), before);
}

// The setup names no balance, so the game's starting 80 coins pay the 60 and leave 20. Progress
// jumps from 3 to 10, and the title then offers the level select.
TEST(Store, TheLevelUnlockRaisesTheStoryProgressToTenAndOpensTheLevelSelect) {
  Store s;
  s.open("ini story level 3\n");
  s.tap("objAllLevels");
  s.tap("objAceptaCompra");
  EXPECT_EQ(s.g.saved("story/level"), "10");
  EXPECT_EQ(s.g.saved("store/levels"), "1");
  EXPECT_EQ(s.g.saved("store/balance"), "20");
  s.g.run("goto rInicio\nframes 1");
  EXPECT_EQ(s.count("objNiveles"), 1);
}

// The cup costs 80, just what a new game holds, so the dialog opens without any setup.
TEST(Store, CancellingLeavesEverythingAsItWas) {
  Store s;
  s.open();
  const std::string before = s.g.file();
  s.tap("objCopaSanta");
  s.tap("objOmitirCompra");
  EXPECT_FALSE(s.dialogOpen());
  EXPECT_EQ(s.g.field("pedido"), "");
  EXPECT_EQ(s.g.file(), before);
  EXPECT_EQ(s.tile("objCopaSanta").price(), "80 Coins");
  // The tiles take taps again.
  s.tap("objCopaSanta");
  EXPECT_TRUE(s.dialogOpen());
}

// The three other tiles would each do something different if the tap got through: the purple suit
// would replace the order, the ad removal at 250 coins would bring up the notice, and the free
// suit would click and be chosen.
TEST(Store, TheDialogIsModal) {
  Store s;
  s.open();
  s.tap("objSantaVerde");
  // Counted with the dialog already open, so the click that opened it is left out.
  const int clicks = s.started("soundBoton");
  for (const char* other : {"objSantaMorado", "objNoAds", "objSantaFree"}) {
    s.tap(other);
    EXPECT_EQ(s.count("objAceptaCompra"), 1) << other;
    EXPECT_EQ(s.count("objOmitirCompra"), 1) << other;
    EXPECT_EQ(s.g.field("pedido"), "santa_verde") << other;
    EXPECT_EQ(s.count("objNoCuentasConCoins"), 0) << other;
  }
  EXPECT_EQ(s.started("soundBoton"), clicks);  // not even a click
  EXPECT_EQ(s.g.field("TrajeSanta"), "0");

  // Accepting buys the first order, not the last tile tapped: 80 - 50 leaves 30, and the purple
  // suit stays unowned.
  s.tap("objAceptaCompra");
  EXPECT_EQ(s.g.saved("store/balance"), "30");
  EXPECT_EQ(s.g.saved("store/traje_santa_verde"), "1");
  EXPECT_EQ(s.g.saved("store/traje_santa_morado"), "0");
}

// Images and texts are dumped in drawing order, so the end of each list is what stands in front.
TEST(Store, TheDialogAsksInTheLanguageOverADimmedStore) {
  struct Case {
    const char* language;
    const char* question;
    const char* cancel;
    const char* accept;
  };
  for (const Case& c : {Case{"es", "¿Estas seguro?", "sprCancelar", "sprBtnAdelante"},
                        Case{"en", "Are you sure?", "sprCancelar_en", "sprBtnGo"}}) {
    Store s;
    s.open(std::string("ini preferences language ") + c.language + "\n");
    s.tap("objTrineoIce");
    Lines images = s.g.lines("dump images");
    // In front of the store: the dimming, the dialog's board with the item's
    // picture on it, the accept button, its bar, and the cancel button in
    // front of them all.
    ASSERT_GE(images.size(), 6U);
    // From back to front the six are the dimming, the board, the item's picture, the accept
    // button, the bar and the cancel button, which puts the item at index 2.
    Lines front(images.end() - 6, images.end());
    EXPECT_NE(front[2].find(" sprTiendaTrineoIce "), std::string::npos)
        << "the item asked about: " << front[2];
    // The item is checked by name only; with its line taken out, the other five can be compared
    // exactly, positions included.
    front.erase(front.begin() + 2);
    const Lines texts = s.g.lines("dump texts");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "world 510 100 fWinterMedia #ffffff \"50 Coins\""),
              texts.end())
        << "its price beside it";
    EXPECT_EQ(front, (Lines{"world 0 0 bNegro frame=0", "world 315 80 sprPanelCompra frame=0",
                            std::string("world 600 230 ") + c.accept + " frame=0",
                            "world 340 145 sprPrice_Title_Bar frame=0",
                            std::string("world 420 230 ") + c.cancel + " frame=0"}))
        << c.language;
    // The question must be the very last text, otherwise something would be written over it.
    EXPECT_EQ(s.g.lines("dump texts").back(),
              std::string("world 410 150 fWinterMedia #4a1610 \"") + c.question + "\"");
    // Both buttons at the dialog's depth.
    for (const char* button : {"objAceptaCompra", "objOmitirCompra"}) {
      // The spaces around the value keep a depth such as -1000 from matching.
      EXPECT_NE(s.g.line(std::string("dump instances ") + button).find(" depth=-100 "), std::string::npos)
          << button;
    }
  }
}

// After the purchases the program is restarted, so the texts and markers seen here can only come
// from the save file and not from what the taps left in memory.
TEST(Store, ReEnteringShowsTheOwnedTextsAndTheSavedSelections) {
  struct Case {
    const char* language;
    const char* owned;
  };
  // One suit, one sleigh, one racing sleigh and one unlock; the unlock has no marker, which is why
  // only three are expected below.
  const Lines bought = {"objSantaRosa", "objTrineoFrozen", "objCarrerasDuendeDosIce", "objCopaSanta"};
  for (const Case& c : {Case{"es", "Adquirido"}, Case{"en", "Obtained"}}) {
    Store s;
    s.open(std::string("ini preferences language ") + c.language + "\nini store balance 500\n");
    for (const std::string& t : bought) {
      s.tap(t);
      s.tap("objAceptaCompra");
    }
    s.g.run("restart-program\nframes 1\ngoto rTienda\nframes 1");
    for (const objArticuloTienda* t : s.g.engine().all<objArticuloTienda>()) {
      const std::string name = t->info().name;
      // A tile without an owned flag is free and reads as owned from the start. The others must
      // show the catalogue's price text unless they were bought.
      bool owned =
          t->item().owned == nullptr || std::find(bought.begin(), bought.end(), name) != bought.end();
      EXPECT_EQ(t->price(), owned ? c.owned : t->item().priceText) << name << " " << c.language;
    }
    EXPECT_EQ(s.marked(), (Lines{"objSantaRosa", "objTrineoFrozen", "objCarrerasDuendeDosIce"}))
        << c.language;
  }
}

// The three saved numbers, 7, -1 and 9, match no tile. Each row falls back to its free tile, so
// there is always one marker per row.
TEST(Store, ASelectionWithoutATileMarksTheFreeTile) {
  Store s;
  s.open("ini suit color 7\nini xtreme skin_trineos -1\nini racing skin 9\n");
  EXPECT_EQ(s.marked(), (Lines{"objSantaFree", "objTrineoFree", "objCarrerasFree"}));
}

// A save holds only the number, so these pairs must stay fixed: renumbering the skins, or deriving
// the number from a tile's place, would put other skins on players who already have a save.
TEST(Store, TheSkinNumbersFollowTheSkinsNotTheTileOrder) {
  struct Case {
    const char* ini;
    Lines marked;
  };
  for (const Case& c : {
           Case{"suit color 1", {"objSantaVerde", "objTrineoFree", "objCarrerasFree"}},
           Case{"suit color 3", {"objSantaAzul", "objTrineoFree", "objCarrerasFree"}},
           Case{"racing skin 3", {"objSantaFree", "objTrineoFree", "objCarrerasDuendeIce"}},
           Case{"racing skin 4", {"objSantaFree", "objTrineoFree", "objCarrerasDuendeDosIce"}},
           Case{"racing skin 5", {"objSantaFree", "objTrineoFree", "objCarrerasDuendeRenoIce"}},
       }) {
    Store s;
    s.open(std::string("ini ") + c.ini + "\n");
    EXPECT_EQ(s.marked(), c.marked) << c.ini;
  }
}

TEST(Store, EnteringClearsAPendingOrderAndPlaysTheStoreMusic) {
  Store s;
  // Run by hand instead of through open(), because the order has to be set after the title and
  // before the store is entered.
  s.g.run("start\nframes 1\nstate pedido santa_rosa\ngoto rTienda\nframes 1");
  EXPECT_EQ(s.g.field("pedido"), "");
  // The title's music is still in the list; the store's own loop is added after it.
  EXPECT_EQ(s.g.lines("dump sounds"), (Lines{"soundInicio loop=1", "sCancionTienda loop=1"}));

  Store quiet;
  quiet.open("ini preferences sound 0\n");
  EXPECT_EQ(quiet.g.lines("dump sounds"), Lines{});
}

// The accept button is made by the script, without a dialog, for an order the catalogue does not
// hold. Nothing is saved, the button still goes away, and the log names the order.
TEST(Store, AnAcceptWithoutAKnownOrderBuysNothing) {
  Store s;
  s.open();
  const std::string before = s.g.file();
  s.g.run("state pedido golden_sleigh\ncreate objAceptaCompra 600 230\nframes 1");
  s.tap("objAceptaCompra");
  EXPECT_EQ(s.g.file(), before);
  EXPECT_FALSE(s.dialogOpen());
  Lines log = s.g.lines("dump log");
  EXPECT_NE(std::find(log.begin(), log.end(), "store: nothing to buy for the order \"golden_sleigh\""),
            log.end());
}

// ---- Layout --------------------------------------------------------------------

TEST(Store, EveryTileStandsOnScreenApartFromTheOthersWithItsWordsOnIt) {
  Store s;
  s.open();
  auto tiles = s.g.engine().all<objArticuloTienda>();
  // The catalogue sets how many tiles there should be, so an item added there without a tile fails
  // here.
  ASSERT_EQ(tiles.size(), shop::catalogue().size());
  std::vector<rt::Box> boxes;
  for (const objArticuloTienda* t : tiles) boxes.push_back(t->tapPicture());
  // The other tappable things of the store: the rewarded tile and the back button.
  for (const char* cls : {"objVideoRecompensado", "objRegresar"}) {
    const rt::ClassInfo* info = s.g.engine().classes().find(cls);
    ASSERT_NE(info, nullptr) << cls;
    for (rt::Instance* i : s.g.engine().everyInstance()) {
      // isA also accepts classes derived from the one named, and instances no longer alive are
      // passed over.
      if (i->alive() && i->info().isA(*info)) boxes.push_back(i->mask());
    }
  }
  ASSERT_EQ(boxes.size(), tiles.size() + 2);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_GE(boxes[i].left, 0);
    EXPECT_LE(boxes[i].right, 900);
    EXPECT_FALSE(boxes[i].overlaps(rt::Box{690, 0, 900, 40})) << i << ": clear of the coin header";
    // The two-second notices (420 x 70 at (250, 100)) never cover a tile.
    EXPECT_FALSE(boxes[i].overlaps(rt::Box{250, 100, 670, 170})) << i << ": under a notice";
    EXPECT_LE(boxes[i].bottom, 506);
    // Starting at i + 1 compares each pair once and never a box with itself.
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << i << " " << j;
  }
  // Each tile's name and price are drawn on its picture, in the small font.
  for (const objArticuloTienda* t : tiles) {
    rt::Box b = t->mask();
    int words = 0;
    for (const rt::DrawItem& d : s.g.engine().drawList().world) {
      // Several tiles share a text such as "50 Coins", so the text alone would count the
      // neighbours' words too; the position test below keeps those within this tile. Only the
      // point where the text is drawn is tested, not its full width.
      if (d.kind != rt::DrawItem::Kind::Text || (d.text != t->title() && d.text != t->price())) continue;
      if (d.font == "fWinterMini" && b.contains(d.x, d.y)) ++words;
    }
    EXPECT_EQ(words, 2) << t->info().name;
  }
}

// Being first in the dump means being drawn first, so the order of these lists is what shows that
// headings and markers lie behind the tiles.
TEST(Store, TheHeaderAndHeadingsStandAtTheirPlacesBehindTheTiles) {
  Store s;
  s.open("ini preferences language es\nini store balance 123\n");
  Lines texts = s.g.lines("dump texts");
  // Stops the test when there are too few texts, since the next line steps seven places into the
  // list.
  ASSERT_GE(texts.size(), 7U);
  EXPECT_EQ(Lines(texts.begin(), texts.begin() + 7), (Lines{
                                                         "world 740 13 fWinter #ffffff \"Santa Coins\"",
                                                         "world 820 13 fWinter #ffffff \"123\"",
                                                         "world 40 29 fWinter #ffffff \"Trajes de Santa\"",
                                                         "world 690 75 fWinter #ffffff \"Quitar Anuncios\"",
                                                         "world 40 142 fWinter #ffffff \"Trineos de Santa\"",
                                                         "world 40 246 fWinter #ffffff \"Trineos Carreras\"",
                                                         "world 330 350 fWinter #ffffff \"Niveles\"",
                                                     }));
  // The backdrop, the coin and the markers come before every tile's picture.
  Lines images = s.g.lines("dump images");
  ASSERT_GE(images.size(), 5U);
  EXPECT_EQ(images[0], "world 0 0 bNegro frame=0");
  EXPECT_EQ(images[1], "world 700 12 sprSantaCoin50 frame=0");
  // Images 2 to 4 are the three markers, one for each row of skins.
  for (int i = 2; i < 5; ++i) EXPECT_NE(images[i].find("sprPrice_Title_Bar"), std::string::npos) << images[i];
}

// The tap only asks for the video; the coins come with the events fed in afterwards, 80 + 10 = 90.
TEST(Store, TheRewardedTileInTheStorePaysTheWatchedVideo) {
  Store s;
  s.open("ini store balance 80\n");
  // The tile need not be there as soon as the store opens, so the script waits for it before
  // tapping.
  s.g.run("until objVideoRecompensado 60\nframes 1");
  s.tap("objVideoRecompensado");
  Lines ads = s.g.lines("dump ads");
  EXPECT_NE(std::find(ads.begin(), ads.end(), "show_rewarded"), ads.end());
  s.g.run("ad-event type=rewardedvideo_watched amount=10\nad-event type=rewardedvideo_adclosed\nframes 2");
  EXPECT_EQ(s.g.saved("store/balance"), "90");
}

// Here the built program runs the script and only its output is read. The version ends at 2, one
// step for the purchase and one for the suit.
TEST(Store, APurchaseByTapsInTheProgramChangesTheSaveFile) {
  ProgramRun r = runScript(
      "ini store balance 50\nstart\nframes 1\ngoto rTienda\nframes 1\n"
      "tap-object objSantaVerde\nframes 2\ntap-object objAceptaCompra\nframes 2\ndump save\n");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* line :
       {"store/balance=0", "store/traje_santa_verde=1", "suit/color=1", "cloud/version=2"}) {
    // The line break is part of the search, so balance=0 must end there and version=2 cannot match
    // 20.
    EXPECT_NE(r.out.find(std::string(line) + "\n"), std::string::npos) << line << " in\n" << r.out;
  }
}

}  // namespace
}  // namespace nevoria::test
