// config.ini and the write-through operations: the loader's defaults and
// read rules, and what each operation writes and counts.

#include "core/save_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "runtime/services/ini.hpp"
#include "tests/core/game_harness.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

// Every key of the save file in the order the loader visits it, with the
// default a first start writes on 5 January 2020 on an English device.
const Lines kFreshSave = {
    "cloud/version=0",
    "rewards/lastopen=5/1/2020/",
    "rewards/day=1",
    "rewards/collected=1",
    "preferences/sound=1",
    "preferences/language=en",
    "story/level=0",
    "xtreme/score=0",
    "xtreme/skin_trineos=0",
    "suit/color=0",
    "racing/skin=0",
    "store/balance=80",
    "store/no_ads=0",
    "store/levels=0",
    "store/santa_cup=0",
    "store/trineo_santa_ice=0",
    "store/trineo_santa_frozen=0",
    "store/carreras_santa_ice=0",
    "store/carreras_santa_frozen=0",
    "store/carreras_duende_reno_ice=0",
    "store/carreras_duende_ice=0",
    "store/carreras_duende_dos_ice=0",
    "store/traje_santa_verde=0",
    "store/traje_santa_azul=0",
    "store/traje_santa_morado=0",
    "store/traje_santa_rosa=0",
};

TEST(SaveFile, AFreshStartWritesEveryKeyInVisitingOrderWithItsDefault) {
  Game g;
  g.run("clock 2020-01-05 10:00:00\nstart");
  EXPECT_EQ(g.save(), kFreshSave);
  EXPECT_EQ(g.rewrites(), 1) << "the loader is one open–write–close";
  // The file itself: sections in the visiting order, texts quoted.
  EXPECT_EQ(
      g.file(),
      "[cloud]\nversion=0\n\n"
      "[rewards]\nlastopen=\"5/1/2020/\"\nday=1\ncollected=1\n\n"
      "[preferences]\nsound=1\nlanguage=\"en\"\n\n"
      "[story]\nlevel=0\n\n"
      "[xtreme]\nscore=0\nskin_trineos=0\n\n"
      "[suit]\ncolor=0\n\n"
      "[racing]\nskin=0\n\n"
      "[store]\nbalance=80\nno_ads=0\nlevels=0\nsanta_cup=0\ntrineo_santa_ice=0\ntrineo_santa_frozen=0\n"
      "carreras_santa_ice=0\ncarreras_santa_frozen=0\ncarreras_duende_reno_ice=0\ncarreras_duende_ice=0\n"
      "carreras_duende_dos_ice=0\ntraje_santa_verde=0\ntraje_santa_azul=0\ntraje_santa_morado=0\n"
      "traje_santa_rosa=0\n");
  EXPECT_EQ(g.field("Balance"), "80");
  EXPECT_EQ(g.field("SOUND"), "1");
  EXPECT_EQ(g.field("NivelModoHistoria"), "0");
  EXPECT_EQ(g.field("RewardDay"), "1");
  EXPECT_EQ(g.field("RewardCollected"), "1");
  EXPECT_EQ(g.field("VERSION"), "0");
  EXPECT_EQ(g.field("LastOpen"), "5/1/2020/");
}

TEST(SaveFile, TheLanguageDefaultIsTheDeviceCodeAsReported) {
  for (const char* code : {"es", "en", "fr", "pt"}) {
    Game g;
    g.run(std::string("language ") + code + "\nstart");
    EXPECT_EQ(g.saved("preferences/language"), code);
    EXPECT_EQ(g.field("LANGUAGE"), code);
  }
}

TEST(SaveFile, AFileMissingSomeKeysGetsExactlyThoseAddedAndKeepsTheRest) {
  Game g;
  g.run(
      "clock 2020-01-05 10:00:00\n"
      "ini cloud version 7\n"
      "ini rewards lastopen 5/1/2020/\n"
      "ini rewards day 3\n"
      "ini rewards collected 1\n"
      "ini preferences sound 0\n"
      "ini preferences language es\n"
      "ini story level 4\n"
      "ini xtreme score 41\n"
      "ini xtreme skin_trineos 2\n"
      "ini suit color 3\n"
      "ini racing skin 5\n"
      "ini store balance 120\n"
      "ini mods theme dark\n");  // a key the game does not know
  const int before = g.rewrites();
  g.run("start");
  EXPECT_EQ(g.rewrites() - before, 1);
  Lines expected = {
      "cloud/version=7",       "rewards/lastopen=5/1/2020/",
      "rewards/day=3",         "rewards/collected=1",
      "preferences/sound=0",   "preferences/language=es",
      "story/level=4",         "xtreme/score=41",
      "xtreme/skin_trineos=2", "suit/color=3",
      "racing/skin=5",         "store/balance=120",
  };
  // The store flags were missing: each is added with its default, in order,
  // after the store's balance; the section the game does not know survives.
  for (std::size_t i = 12; i < kFreshSave.size(); ++i) expected.push_back(kFreshSave[i]);
  expected.push_back("mods/theme=dark");
  EXPECT_EQ(g.save(), expected);
  EXPECT_EQ(g.field("Balance"), "120");
  EXPECT_EQ(g.field("NivelModoHistoria"), "4");
  EXPECT_EQ(g.field("TrajeSanta"), "3");
  EXPECT_EQ(g.field("VERSION"), "7");
  EXPECT_EQ(g.field("SOUND"), "0");
}

TEST(SaveFile, ReadRules) {
  struct Case {
    const char* section;
    const char* key;
    const char* stored;
    const char* field;
    const char* loaded;
  };
  for (Case c : {
           Case{"preferences", "sound", "7", "SOUND", "1"},
           Case{"preferences", "sound", "0", "SOUND", "0"},
           Case{"store", "levels", "2", "Niveles", "1"},
           Case{"store", "santa_cup", "-1", "SantaCup", "1"},
           Case{"rewards", "collected", "0.5", "RewardCollected", "1"},
           Case{"store", "balance", "-3", "Balance", "-3"},          // balance is no flag
           Case{"story", "level", "12", "NivelModoHistoria", "12"},  // no range test
           Case{"rewards", "day", "9", "RewardDay", "9"},
           Case{"preferences", "language", "de", "LANGUAGE", "de"},  // texts unchanged
           Case{"store", "balance", "lots", "Balance", "80"},        // no number: the default
           // Within nine digits, which no play reaches: an edited 1e308 is held there.
           Case{"store", "balance", "1e308", "Balance", "999999999"},
           Case{"store", "balance", "1e20", "Balance", "999999999"},
           Case{"store", "balance", "-1e20", "Balance", "-999999999"},
           Case{"store", "balance", "999999999", "Balance", "999999999"},
           Case{"xtreme", "score", "5e15", "MejorPuntaje", "999999999"},
           Case{"cloud", "version", "1e300", "VERSION", "999999999"},
           Case{"rewards", "day", "-1e12", "RewardDay", "-999999999"},
           Case{"store", "no_ads", "1e308", "NoAds", "1"},
       }) {
    Game g;
    g.run(std::string("ini ") + c.section + " " + c.key + " " + c.stored + "\nstart");
    EXPECT_EQ(g.field(c.field), c.loaded) << c.section << "/" << c.key << "=" << c.stored;
  }
}

TEST(SaveFile, EachOperationIsOneRewriteAndRaisesTheRevisionAsItsTableSays) {
  struct Case {
    const char* name;
    std::function<void(SaveFile&, GameState&)> op;
    int revisions;
    int rewrites;       // sessions: one per operation
    const char* key;    // a key the operation writes
    const char* value;  // its value afterwards
  };
  const std::vector<Case> cases = {
      {"cambiar_idioma", [](SaveFile& s, GameState& st) { st.LANGUAGE = "es", s.cambiar_idioma(); }, 0, 1,
       "preferences/language", "es"},
      {"cambiar_sonido", [](SaveFile& s, GameState& st) { st.SOUND = 0, s.cambiar_sonido(); }, 0, 1,
       "preferences/sound", "0"},
      {"compras", [](SaveFile& s, GameState&) { s.compras("santa_cup", 80); }, 1, 1, "store/santa_cup", "1"},
      {"obtiene_monedas", [](SaveFile& s, GameState&) { s.obtiene_monedas(15); }, 1, 1, "store/balance",
       "95"},
      {"obtiene_monedas(0)", [](SaveFile& s, GameState&) { s.obtiene_monedas(0); }, 1, 1, "store/balance",
       "80"},
      {"puntos_trineo_extremo",
       [](SaveFile& s, GameState& st) { st.MejorPuntaje = 33, s.puntos_trineo_extremo(); }, 1, 1,
       "xtreme/score", "33"},
      {"nivel_modo_historia", [](SaveFile& s, GameState&) { s.nivel_modo_historia(6); }, 1, 1, "story/level",
       "6"},
      {"cambia_skin_santa", [](SaveFile& s, GameState&) { s.cambia_skin_santa(4); }, 1, 1, "suit/color", "4"},
      {"cambia_skin_trineo", [](SaveFile& s, GameState&) { s.cambia_skin_trineo(2); }, 1, 1,
       "xtreme/skin_trineos", "2"},
      {"cambia_skin_carreras", [](SaveFile& s, GameState&) { s.cambia_skin_carreras(5); }, 1, 1,
       "racing/skin", "5"},
      {"recompensa_cobrada", [](SaveFile& s, GameState&) { s.recompensa_cobrada(); }, 0, 1,
       "rewards/collected", "1"},
      {"suit purchase", [](SaveFile& s, GameState&) { s.compras("santa_verde", 50), s.cambia_skin_santa(1); },
       2, 2, "store/traje_santa_verde", "1"},
  };
  for (const Case& c : cases) {
    Game g;
    g.run("start");
    const int before = g.rewrites();
    c.op(g.nevoria().save(), g.state());
    EXPECT_EQ(g.rewrites() - before, c.rewrites) << c.name;
    EXPECT_EQ(g.field("VERSION"), std::to_string(c.revisions)) << c.name;
    EXPECT_EQ(g.saved("cloud/version"), std::to_string(c.revisions)) << c.name;
    EXPECT_EQ(g.saved(c.key), c.value) << c.name;
  }
}

TEST(SaveFile, APurchaseSetsItsFlagAndPaysAndAnUnknownItemOnlyPays) {
  struct Case {
    const char* item;
    const char* key;  // nullptr: no flag
    const char* field;
  };
  for (Case c : {
           Case{"no_ads", "store/no_ads", "NoAds"},
           Case{"santa_cup", "store/santa_cup", "SantaCup"},
           Case{"all_levels", "store/levels", "Niveles"},
           Case{"santa_azul", "store/traje_santa_azul", "TrajeSantaAzul"},
           Case{"santa_verde", "store/traje_santa_verde", "TrajeSantaVerde"},
           Case{"santa_morado", "store/traje_santa_morado", "TrajeSantaMorado"},
           Case{"santa_rosa", "store/traje_santa_rosa", "TrajeSantaRosa"},
           Case{"trineo_ice", "store/trineo_santa_ice", "TrineoSantaIce"},
           Case{"trineo_frozen", "store/trineo_santa_frozen", "TrineoSantaFrozen"},
           Case{"carreras_ice", "store/carreras_santa_ice", "CarrerasSantaIce"},
           Case{"carreras_frozen", "store/carreras_santa_frozen", "CarrerasSantaFrozen"},
           Case{"duende_reno", "store/carreras_duende_reno_ice", "CarrerasDuendeRenoIce"},
           Case{"duende_ice", "store/carreras_duende_ice", "CarrerasDuendeIce"},
           Case{"duende_ice_s", "store/carreras_duende_dos_ice", "CarrerasDuendeDosIce"},
           Case{"sleigh_bells", nullptr, nullptr},
       }) {
    Game g;
    g.run("start");
    const Lines before = g.save();
    g.nevoria().save().compras(c.item, 50);
    EXPECT_EQ(g.saved("store/balance"), "30") << c.item;
    EXPECT_EQ(g.saved("cloud/version"), "1") << c.item;
    if (c.key != nullptr) {
      EXPECT_EQ(g.saved(c.key), "1") << c.item;
      EXPECT_EQ(g.field(c.field), "1") << c.item;
    }
    // Nothing else changed.
    Lines after = g.save();
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i] ? 1 : 0;
    EXPECT_EQ(changed, c.key != nullptr ? 3 : 2) << c.item;
  }
}

TEST(SaveFile, AFailedWriteKeepsTheStateInMemoryAndTheOldFile) {
  Game g;
  g.run("start");
  const std::string before = g.file();
  g.host().store->setWriter([](const std::filesystem::path&, std::string_view, std::string* error) {
    *error = "disk full";
    return false;
  });
  g.nevoria().save().obtiene_monedas(20);
  EXPECT_EQ(g.field("Balance"), "100");
  EXPECT_EQ(g.file(), before);
  bool logged = false;
  for (const std::string& l : g.lines("dump log"))
    logged = logged || l.find("disk full") != std::string::npos;
  EXPECT_TRUE(logged);
}

// A player's save of some weeks, with a key the game does not know.
constexpr const char* kWeeksOfPlay =
    "ini cloud version 40\n"
    "ini story level 7\n"
    "ini store balance 5000\n"
    "ini store traje_santa_verde 1\n"
    "ini mods theme dark\n";

// How many lines of the log hold `text`.
long logLines(Game& g, const std::string& text) {
  const std::vector<std::string> log = g.lines("dump log");
  return std::count_if(log.begin(), log.end(),
                       [&text](const std::string& l) { return l.find(text) != std::string::npos; });
}

bool logHas(Game& g, const std::string& text) {
  return logLines(g, text) > 0;
}

// Makes every read of the save fail (an I/O error) while the count it
// returns is above 0, counting down one a read; a large count fails for good.
std::shared_ptr<int> failReads(Game& g, int reads) {
  auto left = std::make_shared<int>(reads);
  g.host().store->setReader([left](const std::filesystem::path& p) {
    if (*left <= 0) return rt::readIniFile(p);
    --*left;
    return rt::IniRead{rt::IniRead::Status::Unreadable, "", "Input/output error"};
  });
  return left;
}
constexpr int kEveryRead = 1 << 30;

// The file is there, but every read fails (a bad sector, say) until the
// reader heals: the game plays on from the defaults, writes nothing over the
// file, and the first operation that can read it reads the saved game in
// before its own steps, so the weeks of coins are still there.
TEST(SaveFile, AFileThatCannotBeReadIsNeverReplaced) {
  Game g;
  g.run(kWeeksOfPlay);
  const std::string saved = g.file();
  auto failing = failReads(g, kEveryRead);
  const int before = g.rewrites();
  g.run("start\nframes 2");
  EXPECT_EQ(g.field("Balance"), "80") << "memory plays on from the defaults";
  g.nevoria().save().obtiene_monedas(10);
  g.nevoria().save().cambia_skin_santa(2);
  EXPECT_EQ(g.field("Balance"), "90");
  EXPECT_EQ(g.file(), saved) << "nothing written over the file";
  EXPECT_EQ(g.rewrites(), before);
  EXPECT_EQ(logLines(g, "cannot read"), 1) << "one clear line";

  *failing = 0;
  g.nevoria().save().obtiene_monedas(10);
  EXPECT_EQ(g.field("Balance"), "5010");
  EXPECT_EQ(g.field("NivelModoHistoria"), "7");
  EXPECT_EQ(g.field("TrajeSantaVerde"), "1");
  EXPECT_EQ(g.field("VERSION"), "41");
  EXPECT_EQ(g.saved("store/balance"), "5010");
  EXPECT_EQ(g.saved("story/level"), "7");
  EXPECT_EQ(g.saved("mods/theme"), "dark");
  EXPECT_EQ(g.saved("store/no_ads"), "0") << "the keys the file lacked are added as at start-up";
  EXPECT_TRUE(logHas(g, "can be read again"));
}

// What the player chose while the file could not be read counts over what
// the read-in brings back: a language or sound just switched, a better score.
TEST(SaveFile, AnOperationThatReadsTheSaveInKeepsWhatItsCallerSet) {
  struct Case {
    const char* what;
    std::function<void(SaveFile&, GameState&)> op;
    const char* key;
    const char* value;
  };
  const std::vector<Case> cases = {
      {"language", [](SaveFile& s, GameState& st) { st.LANGUAGE = "es", s.cambiar_idioma(); },
       "preferences/language", "es"},
      {"sound", [](SaveFile& s, GameState& st) { st.SOUND = 0, s.cambiar_sonido(); }, "preferences/sound",
       "0"},
      {"a better score", [](SaveFile& s, GameState& st) { st.MejorPuntaje = 70, s.puntos_trineo_extremo(); },
       "xtreme/score", "70"},
      {"a score below the saved best",
       [](SaveFile& s, GameState& st) { st.MejorPuntaje = 30, s.puntos_trineo_extremo(); }, "xtreme/score",
       "55"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g;
    g.run(std::string(kWeeksOfPlay) + "ini xtreme score 55\nini preferences language en\n");
    auto failing = failReads(g, kEveryRead);
    g.run("start");
    *failing = 0;
    c.op(g.nevoria().save(), g.state());
    EXPECT_EQ(g.saved(c.key), c.value);
    EXPECT_EQ(g.saved("store/balance"), "5000");
  }
}

TEST(SaveFile, AReadThatFailsOnceIsTriedAgainAndNothingIsLost) {
  Game g;
  g.run(kWeeksOfPlay);
  failReads(g, 1);
  g.run("start");
  EXPECT_EQ(g.field("Balance"), "5000");
  EXPECT_FALSE(logHas(g, "cannot read"));
}

// The script's own writes to the save go through the same rule.
TEST(SaveFile, TheScriptsIniCommandDoesNotWriteOverAFileItCannotRead) {
  Game g;
  g.run(kWeeksOfPlay);
  const std::string saved = g.file();
  failReads(g, kEveryRead);
  std::string error;
  rt::ScriptRunner runner(g.host(), rt::standardOutput(), rt::standardError());
  EXPECT_FALSE(runner.line("ini store balance 1", error));
  EXPECT_NE(error.find("cannot read config.ini"), std::string::npos) << error;
  EXPECT_EQ(g.file(), saved);
}

// A folder where the save should be used to abort every start.
TEST(SaveFile, AFolderInPlaceOfTheFileStartsTheGameFromDefaults) {
  Game g;
  std::filesystem::create_directory(g.host().dataDir() / SaveFile::kFileName);
  g.run("start\nframes 2");
  g.nevoria().save().obtiene_monedas(5);
  EXPECT_EQ(g.field("Balance"), "85");
  EXPECT_TRUE(std::filesystem::is_directory(g.host().dataDir() / SaveFile::kFileName));
  EXPECT_TRUE(logHas(g, "it is a folder"));
}

// One stray byte in a header, or a lost bracket, used to reset the coins to
// 80 and every purchase to 0 at the next rewrite.
TEST(SaveFile, ABrokenHeaderCostsNoCoinsAndTheFileIsKeptAsFound) {
  struct Case {
    const char* what;
    const char* header;
  };
  for (Case c : {Case{"a lost bracket", "[store\n"}, Case{"a stray byte", "[st\x01ore]\n"},
                 Case{"a stray byte and no bracket", "[sto\x7fre\r\n"}}) {
    SCOPED_TRACE(c.what);
    Game g;
    const std::string broken = std::string("[cloud]\nversion=12\n") + c.header +
                               "balance=5000\ntraje_santa_verde=1\nsanta_cup=1\n[mods]\ntheme=dark\n";
    std::ofstream(g.host().dataDir() / SaveFile::kFileName, std::ios::binary) << broken;
    g.run("clock 2020-01-05 10:00:00\nstart");
    EXPECT_EQ(g.field("Balance"), "5000");
    EXPECT_EQ(g.field("TrajeSantaVerde"), "1");
    EXPECT_EQ(g.field("SantaCup"), "1");
    EXPECT_EQ(g.saved("store/balance"), "5000");
    EXPECT_EQ(g.saved("mods/theme"), "dark");
    std::vector<std::filesystem::path> copies;
    for (const auto& e : std::filesystem::directory_iterator(g.host().dataDir())) {
      if (e.path().filename().string().rfind("config.ini.unreadable-", 0) == 0) copies.push_back(e.path());
    }
    ASSERT_EQ(copies.size(), 1U);
    std::ifstream in(copies[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), broken);
    EXPECT_TRUE(logHas(g, copies[0].filename().string()));
  }
}

// The clamp is in memory only: the file keeps what it holds until the game
// writes that key, and a key the game does not know is never touched.
TEST(SaveFile, AHeldNumberStaysInTheFileUntilTheGameWritesIt) {
  Game g;
  g.run("ini store balance 1e308\nini mods big 1e308\nstart");
  EXPECT_EQ(g.field("Balance"), "999999999");
  EXPECT_EQ(g.saved("store/balance"), "1e+308") << "read, not written back";
  g.nevoria().save().obtiene_monedas(1);
  EXPECT_EQ(g.saved("store/balance"), "1000000000");
  EXPECT_EQ(g.saved("mods/big"), "1e+308");
}

// What the player sees of an edited balance: the store's coin count is nine
// digits, not 309.
TEST(SaveFile, TheStoreShowsAnEditedHugeBalanceAsNineDigits) {
  Game g;
  g.run("ini store balance 1e308\nstart\nframes 1\ngoto rTienda\nframes 2");
  bool shown = false;
  for (const std::string& t : g.lines("dump texts")) {
    shown = shown || t.find(" \"999999999\"") != std::string::npos;
    EXPECT_EQ(t.find("1000000000"), std::string::npos) << t;
  }
  EXPECT_TRUE(shown) << "the coin count";
}

// A kill during a write leaves a temporary file; the next start clears away
// the store's own, and nothing else.
TEST(SaveFile, TheStartClearsAwayWhatAnInterruptedSaveLeft) {
  Game g;
  const std::filesystem::path dir = g.host().dataDir();
  for (const char* name :
       {".config.ini.tmp-q1W2e3", ".config.ini.tmp-ZZZZZZ", ".notifications.txt.tmp-q1W2e3"}) {
    std::ofstream(dir / name) << "[cloud]\nver";
  }
  g.run("start");
  EXPECT_FALSE(std::filesystem::exists(dir / ".config.ini.tmp-q1W2e3"));
  EXPECT_FALSE(std::filesystem::exists(dir / ".config.ini.tmp-ZZZZZZ"));
  EXPECT_TRUE(std::filesystem::exists(dir / ".notifications.txt.tmp-q1W2e3"));
  EXPECT_EQ(g.saved("store/balance"), "80");
}

// The copies of config.ini kept aside, by name.
std::vector<std::filesystem::path> keptCopies(Game& g) {
  std::vector<std::filesystem::path> copies;
  for (const auto& e : std::filesystem::directory_iterator(g.host().dataDir())) {
    if (e.path().filename().string().rfind("config.ini.unreadable-", 0) == 0) copies.push_back(e.path());
  }
  return copies;
}

// A value the game cannot read used to be reset to its default silently: now
// the file as found is kept aside before that first rewrite.
TEST(SaveFile, AValueTheGameCannotReadIsKeptAsFoundBeforeTheDefaultReplacesIt) {
  using namespace std::string_literals;
  struct Case {
    std::string what;
    std::string line;
    const char* field;
    const char* loaded;
    const char* key;
  };
  for (const Case& c : {
           Case{"a thousands separator", "balance=1,234\n", "Balance", "80", "store/balance"},
           Case{"a word for a flag", "no_ads=yes\n", "NoAds", "0", "store/no_ads"},
           Case{"a NUL in a number", "levels=1\0\n"s, "Niveles", "0", "store/levels"},
           Case{"a NUL in a text", "[preferences]\nlanguage=\"e\0s\"\n[store]\n"s, "LANGUAGE", "en",
                "preferences/language"},
       }) {
    SCOPED_TRACE(c.what);
    Game g;
    const std::string found = "[cloud]\nversion=3\n[store]\nsanta_cup=1\n" + c.line;
    std::ofstream(g.host().dataDir() / SaveFile::kFileName, std::ios::binary) << found;
    g.run("start");
    EXPECT_EQ(g.field(c.field), c.loaded);
    EXPECT_EQ(g.saved(c.key), c.loaded) << "the default is written";
    EXPECT_EQ(g.field("SantaCup"), "1");
    const std::vector<std::filesystem::path> copies = keptCopies(g);
    ASSERT_EQ(copies.size(), 1U);
    std::ifstream in(copies[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), found);
    EXPECT_TRUE(logHas(g, copies[0].filename().string()));
    g.run("restart-program");
    EXPECT_EQ(keptCopies(g).size(), 1U) << "the rewritten file is read whole";
  }
}

// Another copy of the game in the middle of its rewrite holds the folder's
// lock, and its temporary file is no leftover: the start leaves it, and a
// later start that gets the lock clears it.
TEST(SaveFile, TheStartNeverClearsAwayAnotherCopysSaveInFlight) {
  Game g;
  const std::filesystem::path dir = g.host().dataDir();
  const std::filesystem::path inFlight = dir / ".config.ini.tmp-q1W2e3";
  std::ofstream(inFlight) << "[cloud]\nver";
  g.host().store->setLockWait(std::chrono::milliseconds(0));
  {
    const rt::FolderLock other(dir, std::chrono::milliseconds(0));
    ASSERT_TRUE(other.held());
    g.run("start");
    EXPECT_TRUE(std::filesystem::exists(inFlight));
    EXPECT_TRUE(logHas(g, "locked"));
  }
  g.nevoria().save().carga_configuracion();
  EXPECT_FALSE(std::filesystem::exists(inFlight));
  EXPECT_EQ(g.saved("store/balance"), "80");
}

TEST(DateText, IsDayMonthYearWithASlashAfterEachAndNoLeadingZeros) {
  EXPECT_EQ(dateText({2020, 1, 5, 10, 0, 0}), "5/1/2020/");
  EXPECT_EQ(dateText({2020, 12, 24, 0, 0, 0}), "24/12/2020/");
}

TEST(DateText, SplitsAsTheRollDoes) {
  struct Case {
    const char* text;
    const char* joined;
    bool date;
    int y, m, d;
  };
  for (Case c : {
           Case{"5/1/2020/", "512020", true, 2020, 1, 5},
           Case{"24/12/2020/", "24122020", true, 2020, 12, 24},
           Case{"05/01/2020/", "05012020", true, 2020, 1, 5},
           Case{"5/1/2020/tail/more", "512020", true, 2020, 1, 5},  // after the third slash: dropped
           Case{"5/1/2020", "51", false, 0, 0, 0},                  // no third slash: no year
           Case{"31/2/2020/", "3122020", false, 0, 0, 0},           // no such day
           Case{"a/b/c/", "abc", false, 0, 0, 0},
           Case{"", "", false, 0, 0, 0},
           Case{"//2020/", "2020", false, 0, 0, 0},
       }) {
    DateTextPieces p = splitDateText(c.text);
    EXPECT_EQ(p.joined(), c.joined) << c.text;
    auto d = p.date();
    ASSERT_EQ(d.has_value(), c.date) << c.text;
    if (d) {
      EXPECT_EQ(*d, (rt::DateTime{c.y, c.m, c.d, 0, 0, 0})) << c.text;
    }
  }
}

}  // namespace
}  // namespace nevoria::test
