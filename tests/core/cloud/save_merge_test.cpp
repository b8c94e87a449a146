// The rule that puts this device's save and the cloud's together: the newer
// copy wins the whole file, and nothing owned is lost from the other.

#include "core/cloud/save_merge.hpp"

#include <gtest/gtest.h>

#include <string>

#include "runtime/services/ini.hpp"

namespace nevoria::cloud {
namespace {

// A save with the keys the cases change; the rest as a fresh game has them.
std::string saveText(double version, double balance, double level, double suitOwned,
                     const std::string& language, double best = 0, const std::string& extra = "") {
  rt::IniDocument d;
  d.setNumber("cloud", "version", version);
  d.setText("preferences", "language", language);
  d.setNumber("story", "level", level);
  d.setNumber("xtreme", "score", best);
  d.setNumber("store", "balance", balance);
  d.setNumber("store", "traje_santa_verde", suitOwned);
  d.setNumber("store", "santa_cup", 0);
  // Added only when given, so other saves lack the key altogether instead of holding an empty one.
  if (!extra.empty()) d.setText("other", "note", extra);
  return d.serialize();
}

// A missing key reads as -1, a value no case uses, so a key lost in the merge fails the test
// instead of passing as 0.
double number(const std::string& text, const char* section, const char* key) {
  return rt::IniDocument::parse(text).number(section, key).value_or(-1);
}
std::string text(const std::string& text, const char* section, const char* key) {
  return rt::IniDocument::parse(text).text(section, key).value_or("(none)");
}

struct Case {
  const char* what;
  std::string local;
  std::string remote;
  // The winner's own revision when the merge takes nothing from the other side (3 and 9 give 9),
  // otherwise one above the larger (5 and 7 give 8). A kept language does not raise it.
  double version;
  double balance;
  double level;
  double suitOwned;
  const char* language;  // the device's own settings stay this device's
  // Each flag tells whether that side lacks something the merge holds. Language does not count:
  // equal saves in "en" and "es" set neither.
  bool changesLocal;
  bool changesRemote;
};

// Each row is one pair of saves with the merge expected from it. In the fourth, revision 7 with 50
// coins and level 2 meets revision 6 with 40 coins, level 6 and the suit. The result takes 50 from
// here and level 6 and the suit from the cloud, so it equals neither side: the revision becomes 8
// and both sides need writing.
TEST(SaveMergeTest, TheNewerCopyWinsAndNothingOwnedIsLost) {
  const Case cases[] = {
      {"the cloud is newer and has everything: it wins whole", saveText(3, 80, 1, 0, "en"),
       saveText(9, 200, 4, 1, "es"), 9, 200, 4, 1, "en", true, false},
      {"this device is newer and has everything: nothing to write here", saveText(9, 200, 4, 1, "es"),
       saveText(3, 80, 1, 0, "en"), 9, 200, 4, 1, "es", false, true},
      {"the cloud is newer but this device has more coins: the coins stay, the revision rises above both",
       saveText(5, 300, 2, 0, "en"), saveText(7, 120, 3, 0, "es"), 8, 300, 3, 0, "en", true, true},
      {"this device is newer but the cloud owns the green suit and a later level: both kept",
       saveText(7, 50, 2, 0, "en"), saveText(6, 40, 6, 1, "es"), 8, 50, 6, 1, "en", true, true},
      {"equal revisions: this device's settings win, the larger progress of each stays",
       saveText(4, 90, 1, 1, "en"), saveText(4, 95, 2, 0, "es"), 5, 95, 2, 1, "en", true, true},
      {"the saves differ only in the device's settings: nothing changes on either side",
       saveText(4, 90, 1, 1, "en"), saveText(4, 90, 1, 1, "es"), 4, 90, 1, 1, "en", false, false},
      {"the same save on both sides: nothing changes", saveText(4, 90, 1, 1, "en"),
       saveText(4, 90, 1, 1, "en"), 4, 90, 1, 1, "en", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MergedSave m = mergeSaves(c.local, c.remote);
    EXPECT_FALSE(m.remoteUnreadable);
    EXPECT_EQ(m.version, c.version);
    // The revision is both returned and written in the text; the two must agree, since the text is
    // what gets stored and compared later.
    EXPECT_EQ(number(m.text, "cloud", "version"), c.version);
    EXPECT_EQ(number(m.text, "store", "balance"), c.balance);
    EXPECT_EQ(number(m.text, "story", "level"), c.level);
    EXPECT_EQ(number(m.text, "store", "traje_santa_verde"), c.suitOwned);
    EXPECT_EQ(text(m.text, "preferences", "language"), c.language);
    EXPECT_EQ(m.changesLocal, c.changesLocal);
    EXPECT_EQ(m.changesRemote, c.changesRemote);
    // Never fewer coins, levels or things owned than either side shows.
    for (const std::string* side : {&c.local, &c.remote}) {
      // Measured against the inputs, not the expected columns, so a mistaken row that drops coins
      // still fails here.
      EXPECT_GE(number(m.text, "store", "balance"), number(*side, "store", "balance"));
      EXPECT_GE(number(m.text, "story", "level"), number(*side, "story", "level"));
      EXPECT_GE(number(m.text, "store", "traje_santa_verde"), number(*side, "store", "traje_santa_verde"));
      EXPECT_GE(m.version, number(*side, "cloud", "version"));
    }
  }
}

// The older local save (revision 2) has the better score, 640 against 120, while the newer cloud
// save (revision 5) has the note. Taking the score from the loser makes the result differ from
// both, hence revision 6.
TEST(SaveMergeTest, TheBestXtremeScoreAndKeysTheGameDoesNotKnowFollowTheRule) {
  const MergedSave m =
      mergeSaves(saveText(2, 80, 0, 0, "en", 640), saveText(5, 80, 0, 0, "en", 120, "from the other phone"));
  EXPECT_EQ(number(m.text, "xtreme", "score"), 640);
  EXPECT_EQ(text(m.text, "other", "note"), "from the other phone");  // the winner's file, whole
  EXPECT_EQ(m.version, 6);
}

// The third text is well-formed and has a balance, but no revision, so it must be refused like the
// other two and its 99999 coins must not get in.
TEST(SaveMergeTest, ACloudCopyThatIsNotASaveGivesNothingAndThisDevicesCopyStands) {
  const std::string mine = saveText(3, 150, 2, 1, "es");
  for (const std::string& remote :
       {std::string(), std::string("<html>busy</html>"), std::string("[store]\nbalance=99999\n")}) {
    SCOPED_TRACE(remote);
    const MergedSave m = mergeSaves(mine, remote);
    EXPECT_TRUE(m.remoteUnreadable);
    EXPECT_FALSE(m.changesLocal);
    // The cloud is still to be written: this device's copy has to replace the unreadable one.
    EXPECT_TRUE(m.changesRemote);
    // Compared as whole text: with nothing merged, the save must come back unchanged, and its
    // revision stays 3 instead of rising to 4.
    EXPECT_EQ(m.text, mine);
    EXPECT_EQ(m.version, 3);
  }
}

}  // namespace
}  // namespace nevoria::cloud
