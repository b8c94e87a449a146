// The words and fonts tables: what they read, what they skip, and the
// fallback face for a font that is not there.

#include <gtest/gtest.h>

#include <fstream>

#include "runtime/backend/common/font_table.hpp"
#include "runtime/backend/common/label_table.hpp"
#include "runtime/services/log.hpp"
#include "tests/runtime/services/temp_dir.hpp"

namespace rt {
namespace {

// Feeds small tables as text to LabelTable and FontTable, then checks both what a lookup returns
// and what the log holds. A line that does not read costs one log entry carrying its line number,
// and the rest of the table still loads. The two differ on an unknown name: the label lookup gives
// a null pointer, so the game's words are simply absent, while the font lookup always gives a face
// to draw with.
TEST(LabelTable, ReadsNameFontColourAndWordsWithLineBreaks) {
  Log log({}, nullptr);
  LabelTable table;
  // The doubled backslash puts a backslash and an n in the table, which loading turns into a real
  // line break; the carriage return before the line end must not stay in the words.
  table.loadText(
      "# a comment\n"
      "\n"
      "sprGanaste\tfWinterMedia\t#0f3d22\t¡Ganaste!\\n¡Jo jo jo!\r\n"
      "sprBtnGo\tfWinterMedia\t#FFFFFF\tGo!\tand a tab\n",
      &log);
  const Label* won = table.find("sprGanaste");
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(won->font, "fWinterMedia");
  EXPECT_EQ(won->colour, (Colour{0x0f, 0x3d, 0x22}));
  EXPECT_EQ(won->text, "¡Ganaste!\n¡Jo jo jo!");
  const Label* go = table.find("sprBtnGo");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->colour, kWhite);
  EXPECT_EQ(go->text, "Go!\tand a tab") << "the words are the rest of the line";
  EXPECT_EQ(table.find("sprNothing"), nullptr);
  EXPECT_TRUE(log.lines().empty());
}

TEST(LabelTable, LinesThatDoNotReadAreLoggedAndSkipped) {
  // Each line breaks one rule: a colour without #, one of five digits, no words, spaces in place
  // of tabs, and an empty name.
  for (const char* line :
       {"sprA\tfWinter\tred\tWords", "sprA\tfWinter\t#12345\tWords", "sprA\tfWinter\t#ffffff",
        "sprA fWinter #ffffff Words", "\tfWinter\t#ffffff\tWords"}) {
    SCOPED_TRACE(line);
    Log log({}, nullptr);
    LabelTable table;
    table.loadText(line, &log);
    EXPECT_EQ(table.find("sprA"), nullptr);
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_NE(log.lines()[0].find("labels: line 1 skipped"), std::string::npos);
  }
}

TEST(LabelTable, AMissingFileIsLoggedAndLeavesNoWords) {
  Log log({}, nullptr);
  LabelTable table;
  table.loadFile("/nonexistent/labels", &log);
  EXPECT_EQ(table.find("sprBtnGo"), nullptr);
  EXPECT_EQ(log.lines().size(), 1U);
}

class FontTableTest : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // test body runs. Its contents are no font: the table only needs the file to exist.
  void SetUp() override { std::ofstream(font_) << "not really a font"; }
  test_util::TempDir dir_;
  // Declared after dir_ because its initializer reads dir_.path(); members are built in
  // declaration order.
  std::filesystem::path font_ = dir_.path() / "face.otf";
  Log log_{{}, nullptr};
};

TEST_F(FontTableTest, AFontThatIsThereIsUsedAtItsSize) {
  FontTable table;
  table.loadText("fWinter\t" + font_.string() + "\t19\n# comment\nfBroken\tno size\n", &log_);
  const FontFace face = table.face("fWinter");
  EXPECT_EQ(face.file, font_);
  EXPECT_EQ(face.size, 19);
  ASSERT_EQ(log_.lines().size(), 1U);
  EXPECT_NE(log_.lines()[0].find("fonts: line 3 skipped"), std::string::npos);
}

TEST_F(FontTableTest, AMissingFontFallsBackToDejaVuOnceLogged) {
  FontTable table;
  table.loadText("fWinterGrande\t/nonexistent/lobster.otf\t44\n", &log_);
  for (int i = 0; i < 3; ++i) {
    const FontFace missingFile = table.face("fWinterGrande");
    EXPECT_EQ(missingFile.file, FontTable::kFallbackFile);
    EXPECT_EQ(missingFile.size, 44) << "the game's size is kept";
    const FontFace unknown = table.face("fNoSuchFont");
    EXPECT_EQ(unknown.file, FontTable::kFallbackFile);
    EXPECT_EQ(unknown.size, FontTable::kFallbackSize);
  }
  // Six lookups missed, three for each name, yet each name logs once.
  EXPECT_EQ(log_.lines().size(), 2U) << "each missing font is logged once";
  EXPECT_EQ(table.face(FontTable::kStandIn).file, FontTable::kFallbackFile);
  EXPECT_EQ(log_.lines().size(), 2U) << "the desktop's own words are no news";
}

}  // namespace
}  // namespace rt
