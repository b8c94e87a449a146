/*
 * Exercises the INI code from the bottom up: a document parsed and serialized in memory, then one
 * atomic file write, then a store and its sessions on real files in a temporary folder. A session
 * reads the file when it opens, answers from memory, and rewrites the file at close if something
 * was written. The fixtures build on one another: IniOnDisk gives a folder and a log, IniSession
 * adds a store whose writer counts its calls, and later ones prepare a damaged file, a link or
 * older copies. Reader, writer and time stamp are injected through setters, which makes failures
 * and copy names repeatable.
 */
#include "runtime/services/ini.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/services/log.hpp"
#include "runtime/services/random.hpp"
#include "tests/runtime/services/temp_dir.hpp"

namespace rt {
namespace {

using namespace std::string_literals;
using Entries = std::vector<IniDocument::Entry>;

// Compares position by position, so the same entries in another order count as different. The
// quoted flag counts too: a text "7" and a number 7 hold the same characters but are written
// differently.
bool sameEntries(const Entries& a, const Entries& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].section != b[i].section || a[i].key != b[i].key || a[i].value != b[i].value ||
        a[i].quoted != b[i].quoted) {
      return false;
    }
  }
  return true;
}

// Binary mode keeps CR, LF and NUL bytes as they are on disk. A file that cannot be opened comes
// back as "", the same as an empty one.
std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates what was there and writes in place, through a link if the path is one. The stream
// closes on return, so the code under test finds the whole content.
void writeRaw(const std::filesystem::path& p, const std::string& content) {
  std::ofstream out(p, std::ios::binary);
  out << content;
}

// ---- the document -----------------------------------------------------------

TEST(IniDocument, SerializesSectionsInFirstSeenOrder) {
  IniDocument doc;
  doc.setNumber("progress", "level", 3);
  doc.setText("player", "name", "Noa");
  // The section "progress" is already there, so "stars" joins it above "player" although it was
  // set later.
  doc.setNumber("progress", "stars", 2.5);
  // Setting an existing key changes its value and keeps its position, so the output has one name
  // line holding "Noel".
  doc.setText("player", "name", "Noel");  // replaced in place
  EXPECT_EQ(doc.serialize(),
            "[progress]\n"
            "level=3\n"
            "stars=2.5\n"
            "\n"
            "[player]\n"
            "name=\"Noel\"\n");
  EXPECT_EQ(IniDocument().serialize(), "");
}

// Whatever the game writes reads back exactly, text and numbers alike.
TEST(IniDocument, RoundTripGivesBackExactlyWhatWasWritten) {
  // Each text holds something the format gives a meaning to or could trim: outer spaces, quotes,
  // backslashes, line ends, '=', ';', '#' and brackets. The last one passes its length, 10,
  // because a plain literal would end at the NUL.
  const std::vector<std::string> texts = {
      "",
      "plain",
      "  leading and trailing  ",
      "\"quoted\"",
      "'single'",
      "\"",
      "a\\b\\",
      "\\n is not a newline",
      "line one\nline two\r\nline three\r",
      "tab\there",
      "key=value ; not a comment # nor this",
      "[not a section]",
      "\xF0\x9F\x8E\x85 Feliz Navidad \xE2\x9D\x84",
      std::string("nul\0inside", 10),
  };
  // These need the shortest and the longest forms a double can take: 5e-324 is the smallest
  // positive double, max() the largest, and 123456789012345678 has no exact double, so the nearest
  // one, 123456789012345680, has to survive.
  const std::vector<double> numbers = {0,
                                       -0.0,
                                       1,
                                       -1,
                                       0.1,
                                       1.0 / 3,
                                       1e300,
                                       -1e-300,
                                       5e-324,
                                       1e21,
                                       123456789012345678.0,
                                       std::numeric_limits<double>::max()};
  IniDocument doc;
  for (std::size_t i = 0; i < texts.size(); ++i) doc.setText("texts", "t" + std::to_string(i), texts[i]);
  for (std::size_t i = 0; i < numbers.size(); ++i)
    doc.setNumber("numbers", "n" + std::to_string(i), numbers[i]);
  doc.setText("odd names", "key with spaces", "x");
  // The section name ends in the very character that closes a header, and still has to read back
  // unchanged.
  doc.setText("brackets]", "a.b-c", "y");

  const std::string text = doc.serialize();
  const IniDocument back = IniDocument::parse(text);
  EXPECT_TRUE(sameEntries(back.entries(), doc.entries())) << text;
  // Writing what was read gives the same bytes again, so repeated load and save cycles do not
  // drift.
  EXPECT_EQ(back.serialize(), text);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(back.text("texts", "t" + std::to_string(i)), texts[i]) << i;
  }
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::optional<double> n = back.number("numbers", "n" + std::to_string(i));
    // Must be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(n.has_value()) << i;
    // -0.0 compares equal to 0 here; a lost sign would only show in the comparisons of entries and
    // text above.
    EXPECT_EQ(*n, numbers[i]) << i;
  }
}

// Names no line can carry are kept in memory but never break the file.
TEST(IniDocument, UnwritableNamesAreLeftOutOfTheFile) {
  IniDocument doc;
  doc.setText("ok", "name", "kept");
  // Of the five entries set here, four cannot be written: a key with '=', a key with a newline, an
  // empty section name and a section name with a newline. The valid entry between them must come
  // out as if they were not there.
  doc.setText("ok", "bad=key", "x");
  doc.setText("ok", "new\nline", "x");
  doc.setText("", "no section", "x");
  doc.setText("bad\nsection", "k", "x");
  EXPECT_EQ(doc.text("ok", "bad=key"), "x");
  EXPECT_EQ(doc.serialize(), "[ok]\nname=\"kept\"\n");
}

// One input and what must be found in it afterwards. An entry with nullopt demands that the key is
// absent, which is different from present with an empty value, as "a/q" in the quotes case shows.
struct Hostile {
  const char* what;
  std::string text;
  std::map<std::string, std::optional<std::string>> expect;  // "section/key" -> value or absent
};

TEST(IniDocument, ParseSurvivesHostileInput) {
  // 1 << 20 is 1,048,576 characters, all on one line, followed by a short line that must still be
  // read.
  const std::string huge(1 << 20, 'x');
  // The rules these cases fix: outer spaces around names and bare values go, spaces inside quotes
  // stay, an unterminated quote is part of the value, and LF, CRLF or a lone CR ends a line. A
  // damaged header still switches section, so that "d" lands in "c" and not in "a". The binary
  // case needs the s suffix because its text contains a NUL.
  const std::vector<Hostile> cases = {
      {"empty file", "", {{"a/b", std::nullopt}}},
      {"blank lines and comments",
       "\n\n; comment\n# comment\n[a]\n\n  ; indented comment\nb=1\n   \n",
       {{"a/b", "1"}, {"a/; indented comment", std::nullopt}}},
      {"spaces around '=' and the name",
       "[ a ]\n  b   =   two words  \n\tc\t=\t3\t\n",
       {{"a/b", "two words"}, {"a/c", "3"}}},
      {"quotes",
       "[a]\nd=\"  kept  \"\ns='single \"inner\"'\nu=\"unterminated\nq=\"\"\n",
       {{"a/d", "  kept  "}, {"a/s", "single \"inner\""}, {"a/u", "\"unterminated"}, {"a/q", ""}}},
      {"CRLF", "[a]\r\nb=1\r\nc=\"x\"\r\n", {{"a/b", "1"}, {"a/c", "x"}}},
      {"CR only", "[a]\rb=1\rc=2", {{"a/b", "1"}, {"a/c", "2"}}},
      {"BOM", "\xEF\xBB\xBF[a]\nb=1\n", {{"a/b", "1"}}},
      {"garbage lines",
       "[a]\nnonsense\n=no key\n]]]\nb=1\n[[[\n",
       {{"a/b", "1"}, {"a/=no key", std::nullopt}}},
      {"keys before any section", "b=0\nstray=1\n[a]\nb=2\n", {{"a/b", "2"}, {"/stray", std::nullopt}}},
      {"a header without its bracket or with a stray byte still names its section",
       "[a]\nb=1\n[c\nb=2\nd=3\n[st\x01ore]\nbalance=500\n[ x ] ; trailing\ny=1\n",
       {{"a/b", "1"},
        {"c/b", "2"},
        {"c/d", "3"},
        {"a/d", std::nullopt},
        {"store/balance", "500"},
        {"x/y", "1"}}},
      {"a header with no name files nothing",
       "[a]\nb=1\n[]\ne=4\n[\x01]\nf=5\n",
       {{"a/b", "1"}, {"a/e", std::nullopt}, {"/e", std::nullopt}, {"a/f", std::nullopt}}},
      {"duplicate keys, last wins", "[a]\nb=1\n[c]\nx=0\n[a]\nb=2\n", {{"a/b", "2"}, {"c/x", "0"}}},
      {"very long line", "[a]\nlong=" + huge + "\nafter=1\n", {{"a/long", huge}, {"a/after", "1"}}},
      {"binary junk",
       "[a]\nb=1\n\x00\x01\xff\xfe=\x07\n\x1b[31m=red\n\xff\xff\nc=2\n"s,
       {{"a/b", "1"}, {"a/c", "2"}}},
      {"no final newline", "[a]\nb=1", {{"a/b", "1"}}},
      {"equals in the value", "[a]\nb=x=y\n", {{"a/b", "x=y"}}},
  };
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.what);
    const IniDocument doc = IniDocument::parse(c.text);
    for (const auto& [where, value] : c.expect) {
      // Splits at the first slash: "store/balance" asks section "store" for "balance", and
      // "/stray" asks the empty section name for "stray".
      const std::size_t slash = where.find('/');
      EXPECT_EQ(doc.text(where.substr(0, slash), where.substr(slash + 1)), value) << where;
    }
  }
}

TEST(IniDocument, DuplicateKeyKeepsItsFirstPlace) {
  // The last value wins but the first position stays: x becomes 3 and is still written before y.
  const IniDocument doc = IniDocument::parse("[a]\nx=1\ny=2\nx=3\n");
  EXPECT_EQ(doc.serialize(), "[a]\nx=3\ny=2\n");
}

// What a rewrite would lose or change is counted; what the game writes,
// comments and blank lines are not.
TEST(IniDocument, CountsTheLinesARewriteWouldNotKeepAsFound) {
  // A byte order mark, padding around names and values, and CRLF also count as 0, though a rewrite
  // drops them. A nameless header counts 2 with one key below it, since that key has no section to
  // go to. A repeated key counts 1, for the value that is lost.
  const std::vector<std::pair<std::string, std::size_t>> cases = {
      {"[a]\nb=1\nc=\"x\"\n", 0},
      {"\xEF\xBB\xBF; note\n\n# note\n[ a ]\r\n b = 1 \r\n", 0},
      {"[a]\nnonsense\nb=1\n", 1},
      {"stray=1\n[a]\nb=1\n", 1},
      {"[a\nb=1\n", 1},
      {"[a\x01]\nb=1\n", 1},
      {"[a] junk\nb=1\n", 1},
      {"[a]\nb=1\nb=2\n", 1},
      {"[]\nb=1\n", 2},
      {"[a]\n\x1b[31m=red\n=no key\n", 2},
      {"[a]\nb=1\0\nc=2\n"s, 1},
      {"[a]\nb=\"e\0s\"\n"s, 1},
      {"[st\0ore]\nb=1\n"s, 1},
  };
  for (const auto& [text, unread] : cases) {
    EXPECT_EQ(IniDocument::parse(text).unreadLines(), unread) << text;
  }
  // The damaged text has two such lines, the open header and the repeated key. Written out once
  // they are gone, so a file the store has rewritten counts as fully understood.
  EXPECT_EQ(IniDocument::parse(IniDocument::parse("[a\nb=1\nb=2\n").serialize()).unreadLines(), 0U);
}

// A NUL is no byte the writer puts in a file: a value holding one reads as
// missing, while a header holding one still names its section.
TEST(IniDocument, ANulInAValueIsNotReadAndInAHeaderIsDropped) {
  // The s suffix carries the NULs into the string; without it the text would end inside the
  // header.
  const IniDocument doc = IniDocument::parse("[st\0ore]\nbalance=500\nlevel=3\0\nname=\"e\0s\"\nok=1\n"s);
  EXPECT_EQ(doc.number("store", "balance"), 500);
  EXPECT_FALSE(doc.has("store", "level"));
  EXPECT_FALSE(doc.has("store", "name"));
  EXPECT_EQ(doc.number("store", "ok"), 1);
  // The three are the header, whose name was changed by dropping the NUL, and the lines of "level"
  // and "name", which were not read at all.
  EXPECT_EQ(doc.unreadLines(), 3U);
  IniDocument written;
  written.setText("a", "t", "nul\0inside"s);
  EXPECT_EQ(written.serialize().find('\0'), std::string::npos) << "written as an escape";
  EXPECT_EQ(IniDocument::parse(written.serialize()).text("a", "t"), "nul\0inside"s);
}

TEST(IniDocument, NumberIsNothingUnlessTheWholeValueIsFinite) {
  // Quotes do not matter to number(), so "7" in quotes is 7. A value too large for a double gives
  // nothing rather than infinity, and trailing characters, hexadecimal and a decimal comma are
  // refused instead of being read up to the first odd character.
  const std::vector<std::pair<std::string, std::optional<double>>> cases = {
      {"12", 12},
      {"-0.5", -0.5},
      {"1e3", 1000},
      {"\"7\"", 7},
      {"1e400", std::nullopt},
      {"-1e400", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"0x10", std::nullopt},
      {"", std::nullopt},
      {"1,5", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& [raw, expected] : cases) {
    const IniDocument doc = IniDocument::parse("[a]\nn=" + raw + "\n");
    EXPECT_EQ(doc.number("a", "n"), expected) << "'" << raw << "'";
  }
  EXPECT_EQ(IniDocument().number("a", "n"), std::nullopt);
  IniDocument doc;
  // The rule also holds for a value set in memory: an infinity handed to setNumber does not come
  // back from number().
  doc.setNumber("a", "n", std::numeric_limits<double>::infinity());
  EXPECT_EQ(doc.number("a", "n"), std::nullopt);
}

// Junk built from the characters that mean something to the reader: it
// never throws, and what it reads writes back to the same thing.
TEST(IniDocument, AnyInputReadsToSomethingThatRoundTrips) {
  // The bytes of the byte order mark are drawn one at a time, so broken pieces of it turn up in
  // odd places. The s suffix keeps the final NUL in the alphabet.
  const std::string alphabet = "[]=\"'\\;# \t\r\nab1.\xEF\xBB\xBF\xff\0"s;
  // A fixed seed makes the rounds repeatable, so the round number in a failure message is enough
  // to find the input again.
  Random r(2026);
  for (int round = 0; round < 400; ++round) {
    std::string junk;
    const int length = r.range(0, 300);
    for (int i = 0; i < length; ++i) {
      junk += alphabet[static_cast<std::size_t>(r.range(0, static_cast<int>(alphabet.size()) - 1))];
    }
    const IniDocument first = IniDocument::parse(junk);
    // The junk itself need not survive, only what the first parse made of it. The comparison is
    // therefore between the first reading and the reading of its own output.
    const IniDocument second = IniDocument::parse(first.serialize());
    ASSERT_TRUE(sameEntries(first.entries(), second.entries())) << "round " << round;
  }
}

// ---- writing to disk ---------------------------------------------------------

// Lowers the largest file this process may write, so a write fails midway
// with EFBIG (the signal that would come with it is ignored meanwhile).
class FileSizeLimit {
 public:
  // The signal is ignored before the limit drops, because SIGXFSZ ends the process by default.
  // Only the soft limit changes: an unprivileged process may raise that again up to the hard
  // limit, but could not restore a lowered hard limit. The limit covers every file the process
  // writes, so keep the object's scope tight.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // A copy would restore the saved limit and handler a second time, possibly while another limit
  // is in force.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

// Tests write four times this much, 16384 bytes, so the first part fits and the write fails with
// data already in the temporary file.
constexpr rlim_t kSmallLimit = 4096;

// A folder, a log and the path of the file under test. config_ is built from dir_ and has to stay
// declared after it. old_ is in the exact form serialize() writes, so a rewrite changes nothing in
// it but what the test sets.
class IniOnDisk : public ::testing::Test {
 protected:
  test_util::TempDir dir_;
  Log log_{{}, nullptr};
  std::filesystem::path config_ = dir_.path() / "config.ini";
  const std::string old_ = "[progress]\nlevel=4\n\n[unknown]\nkept=\"yes\"\n";
};

TEST_F(IniOnDisk, AtomicWriteReplacesTheWholeFile) {
  // The old content is far longer than the 8 new bytes, so an overwrite that did not replace the
  // file would leave a visible tail.
  writeRaw(config_, std::string(10000, '#'));
  std::string error = "untouched";
  ASSERT_TRUE(atomicWriteFile(config_, "[a]\nb=1\n", &error));
  EXPECT_EQ(readAll(config_), "[a]\nb=1\n");
  // On success the error string is not written to, not even cleared.
  EXPECT_EQ(error, "untouched");
  // names() also lists names that start with a dot, so this shows that no temporary file stayed
  // behind.
  EXPECT_EQ(dir_.names(), std::vector<std::string>{"config.ini"});
}

TEST_F(IniOnDisk, AWriteFailingMidwayLeavesTheOldFileWhole) {
  writeRaw(config_, old_);
  std::string error;
  {
    // The inner scope lifts the limit before the checks run; it should cover the failing write and
    // nothing else.
    FileSizeLimit limit(kSmallLimit);
    EXPECT_FALSE(atomicWriteFile(config_, std::string(4 * kSmallLimit, 'x'), &error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(readAll(config_), old_);
  EXPECT_EQ(dir_.names(), std::vector<std::string>{"config.ini"});
}

TEST_F(IniOnDisk, AFailedRenameLeavesNoTemporaryFile) {
  // A file cannot be renamed over a folder, so the temporary file is written in full and only the
  // last step fails. This is the path on which the finished temporary has to be removed.
  std::filesystem::create_directories(config_ / "inside");  // a folder stands where the file goes
  std::string error;
  EXPECT_FALSE(atomicWriteFile(config_, "[a]\nb=1\n", &error));
  EXPECT_NE(error.find("config.ini"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(config_ / "inside"));
  EXPECT_EQ(dir_.names(), std::vector<std::string>{"config.ini"});
}

TEST_F(IniOnDisk, AWriteIntoAMissingFolderFails) {
  std::string error;
  // The plain write does not create folders; that is the store's part, as the next test shows.
  EXPECT_FALSE(atomicWriteFile(dir_.path() / "missing" / "config.ini", "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(dir_.names().empty());
}

TEST_F(IniOnDisk, StoreLoadsWhatItSavedAndCreatesItsFolder) {
  IniStore store(dir_.path() / "nested" / "nevoria", &log_);
  // Loading a file that does not exist gives an empty document and counts as normal: the log is
  // still empty at the end.
  EXPECT_TRUE(store.load("config.ini").entries().empty());
  IniDocument doc;
  doc.setText("player", "name", "Noa \"the elf\"");
  doc.setNumber("progress", "level", 7);
  ASSERT_TRUE(store.save("config.ini", doc));
  EXPECT_TRUE(sameEntries(store.load("config.ini").entries(), doc.entries()));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(IniOnDisk, StoreReadsAHostileFileOnDisk) {
  // Has a byte order mark, CRLF, a key before the first section, a junk line, a word where a
  // number belongs and a number too large for a double. The defaults asked for below differ from
  // one another, so a returned default cannot be mistaken for a value from the file.
  writeRaw(config_,
           "\xEF\xBB\xBF; saved by hand\r\nlevel=9\r\n[progress]\r\nlevel = 5 \r\n\x01\x02junk\r\n"
           "stars=lots\r\nbig=1e400\r\n[player]\r\nname='Noa'\r\n");
  IniStore store(dir_.path(), &log_);
  IniFile file(store, "config.ini");
  EXPECT_EQ(file.readReal("progress", "level", 0), 5);
  EXPECT_EQ(file.readReal("progress", "stars", 1), 1);
  EXPECT_EQ(file.readReal("progress", "big", 2), 2);
  EXPECT_EQ(file.readString("player", "name", ""), "Noa");
  EXPECT_EQ(file.readString("player", "missing", "default"), "default");
  EXPECT_FALSE(file.exists("", "level"));
}

// The injected writer is the real one under a tiny file-size limit, so the
// store's own rewrite fails halfway through its temporary file.
TEST_F(IniOnDisk, FailedSaveIsLoggedAndKeepsTheOldFile) {
  writeRaw(config_, old_);
  IniStore store(dir_.path(), &log_);
  // The limit lives only inside the writer, so it is lifted again before the store logs the
  // failure.
  store.setWriter([](const std::filesystem::path& p, std::string_view content, std::string* error) {
    FileSizeLimit limit(kSmallLimit);
    return atomicWriteFile(p, content, error);
  });
  {
    IniFile file(store, "config.ini");
    file.writeString("player", "name", std::string(4 * kSmallLimit, 'n'));
    // The session answers with the value it could not yet save; the failing save happens when the
    // scope ends and the destructor closes it.
    EXPECT_EQ(file.readString("player", "name", "").size(), 4 * kSmallLimit);
  }
  ASSERT_EQ(log_.lines().size(), 1U);
  // rfind with position 0 only matches at the start, so this tests for a prefix.
  EXPECT_EQ(log_.lines()[0].rfind("save failed: ", 0), 0U) << log_.lines()[0];
  EXPECT_EQ(readAll(config_), old_);
  EXPECT_EQ(dir_.names(), std::vector<std::string>{"config.ini"});
}

TEST_F(IniOnDisk, FailedFolderCreationIsLogged) {
  // A regular file stands where a parent folder is needed, so the folder cannot be created and
  // save() has to report that itself.
  writeRaw(dir_.path() / "blocker", "a file, not a folder");
  IniStore store(dir_.path() / "blocker" / "nevoria", &log_);
  EXPECT_FALSE(store.save("config.ini", IniDocument::parse("[a]\nb=1\n")));
  ASSERT_EQ(log_.lines().size(), 1U);
  EXPECT_EQ(log_.lines()[0].rfind("save failed: ", 0), 0U);
}

// Counts the rewrites the store makes, writing them for real.
class IniSession : public IniOnDisk {
 protected:
  void SetUp() override {
    writeRaw(config_, old_);
    store_.setWriter([this](const std::filesystem::path& p, std::string_view content, std::string* error) {
      ++rewrites_;
      return atomicWriteFile(p, content, error);
    });
  }
  IniStore store_{dir_.path(), &log_};
  int rewrites_ = 0;
};

TEST_F(IniSession, ReadingOnlyNeverRewrites) {
  {
    IniFile file(store_, "config.ini");
    EXPECT_EQ(file.readReal("progress", "level", 0), 4);
    EXPECT_TRUE(file.exists("unknown", "kept"));
  }
  EXPECT_EQ(rewrites_, 0);
}

TEST_F(IniSession, WritesAreSeenAtOnceAndSavedOnceAtClose) {
  IniFile file(store_, "config.ini");
  file.writeReal("progress", "level", 5);
  file.writeReal("progress", "level", 6);
  file.writeString("player", "name", "Noa");
  EXPECT_EQ(file.readReal("progress", "level", 0), 6);
  EXPECT_EQ(file.readString("player", "name", ""), "Noa");
  EXPECT_EQ(rewrites_, 0);
  // The file on disk is compared as well as the counter, which would miss a write made around the
  // writer.
  EXPECT_EQ(readAll(config_), old_);
  file.close();
  EXPECT_EQ(rewrites_, 1);
  // After a close with nothing written since, a second close is harmless and does not rewrite.
  file.close();
  EXPECT_EQ(rewrites_, 1);
  // The new section goes to the end, and the unknown one keeps its place and its value.
  EXPECT_EQ(readAll(config_), "[progress]\nlevel=6\n\n[unknown]\nkept=\"yes\"\n\n[player]\nname=\"Noa\"\n");
}

TEST_F(IniSession, TheDestructorClosesAndUnknownKeysSurvive) {
  { IniFile(store_, "config.ini").writeReal("progress", "level", 8); }
  EXPECT_EQ(rewrites_, 1);
  const IniDocument doc = store_.load("config.ini");
  EXPECT_EQ(doc.number("progress", "level"), 8);
  EXPECT_EQ(doc.text("unknown", "kept"), "yes");
}

// The first write after a close has to read the file afresh. Had the handle gone on with its old
// document, its second close would have wiped out the "other" section written in between.
TEST_F(IniSession, AWriteAfterCloseIsANewSession) {
  IniFile file(store_, "config.ini");
  file.writeReal("progress", "level", 5);
  file.close();
  IniFile(store_, "config.ini").writeString("other", "k", "v");  // someone else's session in between
  file.writeReal("progress", "stars", 3);
  file.close();
  // One rewrite for the first close, one for the temporary's destructor and one for the second
  // close.
  EXPECT_EQ(rewrites_, 3);
  const IniDocument doc = store_.load("config.ini");
  EXPECT_EQ(doc.number("progress", "stars"), 3);
  EXPECT_EQ(doc.text("other", "k"), "v");
}

// ---- files the reader must not trust -------------------------------------------

// Only a regular file of at most 4 MB is read, and nothing stands in the
// way of the game: no hang on a FIFO, no endless read of a device, no
// gigabytes in memory. None of them is written over either.
TEST_F(IniOnDisk, OnlyARegularFileOfAtMost4MBIsRead) {
  struct Case {
    const char* what;
    // Returns void because the ASSERT macros inside the lambdas need that; a failed one leaves the
    // lambda, not the test.
    std::function<void(const std::filesystem::path&)> make;
    IniRead::Status status;
  };
  const std::vector<Case> cases = {
      {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }, IniRead::Status::Unreadable},
      {"a FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, IniRead::Status::Unreadable},
      {"a symlink to /dev/zero", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
       IniRead::Status::Unreadable},
      {"a sparse file of 5 GB",
       [](const auto& p) {
         writeRaw(p, "");
         // 5LL << 30 is 5,368,709,120 bytes. Growing the file with truncate leaves it sparse, so
         // the test does not need that much disk space.
         ASSERT_EQ(::truncate(p.c_str(), 5LL << 30), 0);
       },
       IniRead::Status::Unreadable},
      {"one byte over 4 MB",
       [](const auto& p) {
         writeRaw(p, "");
         ASSERT_EQ(::truncate(p.c_str(), IniStore::kMaxFileBytes + 1), 0);
       },
       IniRead::Status::Unreadable},
      {"exactly 4 MB",
       [](const auto& p) { writeRaw(p, "[a]\nb=1\n" + std::string(IniStore::kMaxFileBytes - 8, '#')); },
       IniRead::Status::Read},
      {"a symlink to a save",
       [](const auto& p) {
         writeRaw(p.string() + ".real", "[a]\nb=1\n");
         // The link holds a bare file name, which is resolved from the folder the link is in.
         std::filesystem::create_symlink(p.filename().string() + ".real", p);
       },
       IniRead::Status::Read},
      {"nothing there", [](const auto&) {}, IniRead::Status::Absent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_util::TempDir dir;
    const std::filesystem::path path = dir.path() / "config.ini";
    c.make(path);
    // symlink_status does not follow links, so the link to /dev/zero is seen as a link. If a save
    // replaced it with a regular file, the type would change.
    const auto before = std::filesystem::symlink_status(path).type();
    EXPECT_EQ(readIniFile(path).status, c.status);

    IniStore store(dir.path(), &log_);
    IniFile file(store, "config.ini");
    // An absent file counts as readable: it is simply empty and may be created. Only Unreadable
    // blocks the write, and close() then returns false.
    EXPECT_EQ(file.readable(), c.status != IniRead::Status::Unreadable);
    file.writeReal("a", "c", 2);
    EXPECT_EQ(file.close(), c.status != IniRead::Status::Unreadable);
    if (c.status == IniRead::Status::Unreadable) {
      EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << "left as it was";
    } else {
      EXPECT_EQ(store.load("config.ini").number("a", "c"), 2);
    }
  }
}

// A reader that fails its first `failures` calls, then reads for real.
class FlakyReader {
 public:
  explicit FlakyReader(int failures) : failures_(failures) {}
  IniRead operator()(const std::filesystem::path& p) {
    ++calls;
    if (failures_ > 0) {
      --failures_;
      return {IniRead::Status::Unreadable, "", "Input/output error"};
    }
    return readIniFile(p);
  }
  void heal() { failures_ = 0; }
  int calls = 0;

 private:
  int failures_;
};

TEST_F(IniSession, AFailedReadIsTriedOnceMore) {
  auto reader = std::make_shared<FlakyReader>(1);
  store_.setReader([reader](const auto& p) { return (*reader)(p); });
  {
    IniFile file(store_, "config.ini");
    EXPECT_TRUE(file.readable());
    EXPECT_EQ(file.readReal("progress", "level", 0), 4);
    file.writeReal("progress", "level", 5);
  }
  // One failed read and one good one, both for opening. The session is closed by now, so this also
  // shows that closing did not read again.
  EXPECT_EQ(reader->calls, 2);
  EXPECT_EQ(rewrites_, 1);
  EXPECT_EQ(store_.load("config.ini").text("unknown", "kept"), "yes");
  EXPECT_TRUE(log_.lines().empty());
}

// Twice unreadable: the session reads as empty, its writes never reach the
// file, one line says so however often it happens; once the file reads
// again, a session writes as usual over what is really there.
TEST_F(IniSession, AFileThatCannotBeReadIsNeverWrittenOver) {
  // Far more failures than three sessions can use up, even with a second try for each, so the file
  // stays unreadable until heal().
  auto reader = std::make_shared<FlakyReader>(1000);
  store_.setReader([reader](const auto& p) { return (*reader)(p); });
  for (int round = 0; round < 3; ++round) {
    IniFile file(store_, "config.ini");
    EXPECT_FALSE(file.readable());
    EXPECT_EQ(file.readReal("progress", "level", -1), -1);
    file.writeReal("progress", "level", 1);
    EXPECT_EQ(file.readReal("progress", "level", -1), 1) << "the session's writes are seen in memory";
    EXPECT_FALSE(file.close());
  }
  EXPECT_EQ(rewrites_, 0);
  EXPECT_EQ(readAll(config_), old_);
  ASSERT_EQ(log_.lines().size(), 1U);
  EXPECT_NE(log_.lines()[0].find("cannot read"), std::string::npos) << log_.lines()[0];
  EXPECT_NE(log_.lines()[0].find("Input/output error"), std::string::npos) << log_.lines()[0];

  // The same store recovers without being rebuilt. The result has level=4 from the file, so the
  // level 1 written in the failed sessions did not leak into this one.
  reader->heal();
  { IniFile(store_, "config.ini").writeReal("progress", "stars", 3); }
  EXPECT_EQ(rewrites_, 1);
  EXPECT_EQ(readAll(config_), "[progress]\nlevel=4\nstars=3\n\n[unknown]\nkept=\"yes\"\n");
}

// ---- files read only in part --------------------------------------------------

class IniPartlyRead : public IniSession {
 protected:
  // The base SetUp runs first to install the counting writer, and then the sound file is replaced
  // by the broken one. Stamps count up from 20261225-080010, one per call, so copy names are known
  // beforehand and sort in the order they were made.
  void SetUp() override {
    IniSession::SetUp();
    writeRaw(config_, broken_);
    store_.setStamp([this] { return "20261225-0800" + std::to_string(10 + stamps_++); });
  }
  // Goes by the start of the name alone, so links, folders and a player's files with that prefix
  // are listed too.
  [[nodiscard]] std::vector<std::string> copies() const {
    std::vector<std::string> out;
    for (const std::string& n : dir_.names()) {
      if (n.rfind("config.ini.unreadable-", 0) == 0) out.push_back(n);
    }
    return out;
  }
  // Two lines here are not kept as found: the header without its bracket and the line of control
  // bytes. The values below the damaged header are still read.
  const std::string broken_ = "[store\nbalance=500\n\x01\x02\n[suit]\ncolor=3\n";
  int stamps_ = 0;
};

TEST_F(IniPartlyRead, TheFileAsFoundIsCopiedAsideBeforeItsFirstRewrite) {
  {
    IniFile file(store_, "config.ini");
    EXPECT_EQ(file.readReal("store", "balance", 0), 500) << "the header without its bracket still counts";
  }
  EXPECT_TRUE(copies().empty()) << "reading alone copies nothing";

  { IniFile(store_, "config.ini").writeReal("store", "no_ads", 1); }
  ASSERT_EQ(copies(), std::vector<std::string>{"config.ini.unreadable-20261225-080010"});
  // The copy is the file byte for byte, including the junk line that the rewrite drops.
  EXPECT_EQ(readAll(dir_.path() / copies()[0]), broken_);
  EXPECT_EQ(readAll(config_), "[store]\nbalance=500\nno_ads=1\n\n[suit]\ncolor=3\n");
  ASSERT_EQ(log_.lines().size(), 1U);
  EXPECT_NE(log_.lines()[0].find("2 lines not understood"), std::string::npos) << log_.lines()[0];
  EXPECT_NE(log_.lines()[0].find(copies()[0]), std::string::npos) << log_.lines()[0];

  { IniFile(store_, "config.ini").writeReal("store", "no_ads", 0); }
  EXPECT_EQ(copies().size(), 1U) << "the rewritten file is read whole: no second copy";
}

TEST_F(IniPartlyRead, OnlyTheNewestCopiesAreKept) {
  for (int i = 0; i < 5; ++i) {
    // The file must be broken again for each round, because a rewritten one is understood whole
    // and would not be copied.
    writeRaw(config_, broken_);
    IniFile(store_, "config.ini").writeReal("store", "no_ads", i);
  }
  // Five rounds use the stamps ending in 10 to 14. The three youngest copies stay, so 10 and 11
  // are gone.
  EXPECT_EQ(copies(), (std::vector<std::string>{"config.ini.unreadable-20261225-080012",
                                                "config.ini.unreadable-20261225-080013",
                                                "config.ini.unreadable-20261225-080014"}));
}

TEST_F(IniPartlyRead, TwoCopiesInOneSecondBothStay) {
  store_.setStamp([] { return "20261225-080000"; });
  for (int i = 0; i < 2; ++i) {
    // The extra last line, 0 or 1, tells the two copies apart. It shows that the second copy took
    // the suffix -2 instead of replacing the first.
    writeRaw(config_, broken_ + std::to_string(i) + "\n");
    IniFile(store_, "config.ini").writeReal("store", "no_ads", i);
  }
  ASSERT_EQ(copies(), (std::vector<std::string>{"config.ini.unreadable-20261225-080000",
                                                "config.ini.unreadable-20261225-080000-2"}));
  EXPECT_EQ(readAll(dir_.path() / copies()[0]), broken_ + "0\n");
}

TEST_F(IniPartlyRead, WithoutACopyTheFileIsNotRewritten) {
  store_.setWriter([this](const std::filesystem::path& p, std::string_view content, std::string* error) {
    // The copy's name is not config.ini, so making it fails while a rewrite of the file itself
    // would have worked. The comma expression sets the message and returns false.
    if (p.filename() != "config.ini") return (*error = "disk full"), false;
    ++rewrites_;
    return atomicWriteFile(p, content, error);
  });
  IniFile file(store_, "config.ini");
  file.writeReal("store", "no_ads", 1);
  EXPECT_FALSE(file.close());
  // The rewrite is not even tried: without a copy, it would destroy the only record of the lines
  // that were not understood.
  EXPECT_EQ(rewrites_, 0);
  EXPECT_EQ(readAll(config_), broken_);
  ASSERT_EQ(log_.lines().size(), 1U);
  EXPECT_NE(log_.lines()[0].find("disk full"), std::string::npos) << log_.lines()[0];
}

// ---- what an interrupted save leaves -------------------------------------------

TEST_F(IniOnDisk, OnlyTheStoresOwnStaleTemporariesAreRemoved) {
  writeRaw(config_, old_);
  // The store's own names are a dot, the file name, ".tmp-" and six letters or digits. The first
  // two fit and go. The others are too short, carry a suffix, belong to another file or lack the
  // dot.
  for (const char* name : {".config.ini.tmp-Ab3xY9", ".config.ini.tmp-000000", ".config.ini.tmp-abc",
                           ".config.ini.tmp-Ab3xY9.bak", ".notes.txt.tmp-Ab3xY9", "config.ini.tmp-Ab3xY9"}) {
    writeRaw(dir_.path() / name, "half a save");
  }
  // The name fits the pattern, six letters at the end, but it is a folder and has to stay.
  std::filesystem::create_directory(dir_.path() / ".config.ini.tmp-Folder");
  IniStore store(dir_.path(), &log_);
  EXPECT_EQ(store.removeStaleTemporaries("config.ini"), 2);
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{".config.ini.tmp-Ab3xY9.bak", ".config.ini.tmp-Folder",
                                                    ".config.ini.tmp-abc", ".notes.txt.tmp-Ab3xY9",
                                                    "config.ini", "config.ini.tmp-Ab3xY9"}));
  EXPECT_EQ(readAll(config_), old_);
  ASSERT_EQ(log_.lines().size(), 1U);
  EXPECT_EQ(store.removeStaleTemporaries("config.ini"), 0);
  EXPECT_EQ(log_.lines().size(), 1U) << "nothing to say when nothing was left";
}

// ---- the folder's lock ---------------------------------------------------------

// Another copy of the game holding the lock (a second window in the middle of
// its rewrite) makes a session wait; past the wait it goes on, logged once.
TEST_F(IniSession, ASessionHoldsTheFoldersLockFromItsReadToItsRewrite) {
  {
    IniFile file(store_, "config.ini");
    EXPECT_TRUE(file.locked());
    // A wait of 0 ms tries once and gives up. The second lock comes from the same process, so the
    // lock must work between objects and not merely between processes.
    EXPECT_FALSE(FolderLock(dir_.path(), std::chrono::milliseconds(0)).held()) << "held while open";
    file.writeReal("progress", "level", 5);
    EXPECT_TRUE(file.close());
  }
  EXPECT_TRUE(FolderLock(dir_.path(), std::chrono::milliseconds(0)).held()) << "let go at close";

  // Stays held to the end of the test. The probing lock on the line above is a temporary and was
  // released at the end of its statement.
  const FolderLock other(dir_.path(), std::chrono::milliseconds(0));
  ASSERT_TRUE(other.held());
  // Without this, both sessions below would wait out the store's normal time before going on.
  store_.setLockWait(std::chrono::milliseconds(0));
  for (int i = 0; i < 2; ++i) {
    IniFile file(store_, "config.ini");
    EXPECT_FALSE(file.locked());
    file.writeReal("progress", "level", 6 + i);
  }
  // Both sessions wrote, 6 and then 7, although the lock was not theirs. Loading needs no lock
  // either, since the other one is still held here.
  EXPECT_EQ(IniStore(dir_.path()).load("config.ini").number("progress", "level"), 7) << "the game goes on";
  ASSERT_EQ(log_.lines().size(), 1U);
  EXPECT_NE(log_.lines()[0].find("locked"), std::string::npos) << log_.lines()[0];
}

// ---- a config.ini that is a link ------------------------------------------------

class IniLinked : public IniSession {
 protected:
  // Clears the way for the link: the base SetUp has just written a regular file under that name.
  // The targets lie in a second temporary folder, so a stray file shows in the listing of one
  // folder or the other.
  void SetUp() override {
    IniSession::SetUp();
    std::filesystem::remove(config_);
    std::filesystem::create_directory(elsewhere_.path() / "saves");
  }
  test_util::TempDir elsewhere_;
  std::filesystem::path target_ = elsewhere_.path() / "saves" / "nevoria.ini";
};

TEST_F(IniLinked, AWriteGoesThroughTheLinkToItsTarget) {
  writeRaw(target_, old_);
  std::filesystem::create_symlink(target_, config_);
  // Named after the target, not after the link, because the temporary file of a save through a
  // link is made beside the file it will replace.
  writeRaw(elsewhere_.path() / "saves" / ".nevoria.ini.tmp-Ab3xY9", "half a save");
  EXPECT_EQ(store_.removeStaleTemporaries("config.ini"), 1) << "beside the target too";
  { IniFile(store_, "config.ini").writeReal("progress", "level", 5); }
  EXPECT_TRUE(std::filesystem::is_symlink(config_));
  // Renaming a new file onto config.ini would have turned the link into a regular file and left
  // the target at its old level.
  EXPECT_EQ(std::filesystem::read_symlink(config_), target_);
  EXPECT_EQ(readAll(target_), "[progress]\nlevel=5\n\n[unknown]\nkept=\"yes\"\n");
  EXPECT_EQ(dir_.names(), std::vector<std::string>{"config.ini"});
  EXPECT_EQ(elsewhere_.names(), std::vector<std::string>{"saves"});
  EXPECT_EQ(IniStore(elsewhere_.path() / "saves").load("nevoria.ini").number("progress", "level"), 5);
}

TEST_F(IniLinked, ARelativeLinkAndAChainOfLinksAreFollowed) {
  writeRaw(target_, old_);
  std::filesystem::create_symlink(target_, elsewhere_.path() / "hop");
  // The chain is config.ini to "hop" to the target. The first link is relative and is resolved
  // from the folder config.ini is in, not from the working directory.
  std::filesystem::create_symlink(std::filesystem::relative(elsewhere_.path() / "hop", dir_.path()), config_);
  { IniFile(store_, "config.ini").writeReal("progress", "level", 6); }
  EXPECT_TRUE(std::filesystem::is_symlink(config_));
  EXPECT_TRUE(std::filesystem::is_symlink(elsewhere_.path() / "hop"));
  EXPECT_EQ(IniDocument::parse(readAll(target_)).number("progress", "level"), 6);
}

// A link that leads nowhere a file can be written is left as it stands.
TEST_F(IniLinked, ALinkThatCannotBeWrittenThroughIsLeftAloneWithOneLogLine) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  for (const Case& c : {
           Case{"a link into a folder that is not there",
                [this] { std::filesystem::create_symlink(elsewhere_.path() / "gone" / "x.ini", config_); }},
           Case{"a loop of links",
                [this] {
                  std::filesystem::create_symlink(dir_.path() / "b", config_);
                  std::filesystem::create_symlink(config_, dir_.path() / "b");
                }},
       }) {
    SCOPED_TRACE(c.what);
    // Clears what the case before left. remove() deletes a link itself without following it, and a
    // missing name is not an error, so the first round passes here too.
    std::filesystem::remove(dir_.path() / "b");
    std::filesystem::remove(config_);
    c.make();
    // The store logs this only once, so each case needs a store and log of its own to see its
    // single line.
    Log log{{}, nullptr};
    IniStore store(dir_.path(), &log);
    for (int i = 0; i < 3; ++i) {
      IniFile file(store, "config.ini");
      file.writeReal("progress", "level", i);
      EXPECT_FALSE(file.close());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(config_));
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_NE(log.lines()[0].find("left as it is"), std::string::npos) << log.lines()[0];
  }
}

// ---- kept copies: by their time, only the store's own -----------------------------

// Copies made before with the given names, each `age` older than now.
class IniOldCopies : public IniPartlyRead {
 protected:
  // The time is set after the content is written, because writing would set it to now again.
  void copyAged(const std::string& name, int secondsOld) {
    const std::filesystem::path p = dir_.path() / name;
    writeRaw(p, "an older copy");
    std::filesystem::last_write_time(
        p, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(secondsOld));
  }
  // One full cycle: damage the file, then let a session closing at the end of its statement copy
  // and rewrite it. Each call makes one new copy and may push out older ones.
  void breakAndRewrite() {
    writeRaw(config_, broken_);
    IniFile(store_, "config.ini").writeReal("store", "no_ads", 1);
  }
};

TEST_F(IniOldCopies, TheNewestByTheirTimeStayAndTheOneJustMadeAlways) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> before;  // name, seconds old
    std::string stamp;
    std::vector<std::string> after;
  };
  const std::string c = "config.ini.unreadable-";
  for (const Case& k : {
           // The new copy is named 2026 and the older ones 2027, so by name it would be the first
           // to go. By time it is the youngest, and it stays with those aged 10 and 20 seconds.
           Case{"the clock was set back",
                {{c + "20270101-000000", 30}, {c + "20270101-000001", 20}, {c + "20270101-000002", 10}},
                "20261225-080010",
                {c + "20261225-080010", c + "20270101-000001", c + "20270101-000002"}},
           Case{"many copies in one second",
                {{c + "20261225-080000", 40},
                 {c + "20261225-080000-2", 30},
                 {c + "20261225-080000-9", 20},
                 {c + "20261225-080000-10", 10}},
                "20261225-080000",
                {c + "20261225-080000-10", c + "20261225-080000-3", c + "20261225-080000-9"}},
       }) {
    SCOPED_TRACE(k.what);
    for (const std::string& n : copies()) std::filesystem::remove(dir_.path() / n);
    for (const auto& [name, age] : k.before) copyAged(name, age);
    // The stamp is captured by value because the store keeps the function beyond this round.
    store_.setStamp([stamp = k.stamp] { return stamp; });
    breakAndRewrite();
    EXPECT_EQ(copies(), k.after);
    const std::string kept = log_.lines().back();
    // Takes the word after the last space of the log line, the copy's name. It has to be among the
    // files left, or the log would send the player to a copy already removed.
    const std::string named = kept.substr(kept.rfind(' ') + 1);
    EXPECT_NE(std::find(k.after.begin(), k.after.end(), named), k.after.end()) << kept;
  }
}

TEST_F(IniOldCopies, OnlyTheStoresOwnCopiesAreEverRemoved) {
  // Near misses of the store's pattern: no stamp, a suffix after it, a number with a leading zero,
  // and a time that is too short. At 100 seconds old they would be the first to go if they were
  // taken for copies.
  const std::vector<std::string> players = {
      "config.ini.unreadable-notes.txt", "config.ini.unreadable-20261225-080000.bak",
      "config.ini.unreadable-20261225-080000-02", "config.ini.unreadable-20261225-0800"};
  for (const std::string& n : players) copyAged(n, 100);
  writeRaw(dir_.path() / "mine.txt", "the player's own");
  // This name and the folder's below fit the pattern exactly and carry old stamps, but neither is
  // a regular file, so both must stay.
  std::filesystem::create_symlink(dir_.path() / "mine.txt",
                                  dir_.path() / "config.ini.unreadable-20200101-000000");
  std::filesystem::create_directory(dir_.path() / "config.ini.unreadable-20200101-000001");
  for (int i = 0; i < 5; ++i) breakAndRewrite();
  std::vector<std::string> left = copies();
  for (const std::string& n : players) EXPECT_NE(std::find(left.begin(), left.end(), n), left.end()) << n;
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.path() / "config.ini.unreadable-20200101-000000"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_.path() / "config.ini.unreadable-20200101-000001"));
  EXPECT_EQ(readAll(dir_.path() / "mine.txt"), "the player's own");
  // Four player files, the link and the folder, and then the store's full number of copies: files
  // that are not its own take up none of those places.
  EXPECT_EQ(left.size(), players.size() + 2 + IniStore::kKeptCopies);
}

TEST_F(IniOnDisk, TheTemporariesOfKeptCopiesAreClearedLikeTheOthers) {
  // The first two are temporaries of real copy names, one plain and one numbered, and go. The
  // third has no stamp and the fourth only three characters at its end, so both stay.
  for (const char* name :
       {".config.ini.unreadable-20261225-080010.tmp-Ab3xY9",
        ".config.ini.unreadable-20261225-080010-2.tmp-q1W2e3", ".config.ini.unreadable-notes.tmp-Ab3xY9",
        ".config.ini.unreadable-20261225-080010.tmp-abc"}) {
    writeRaw(dir_.path() / name, "half a copy");
  }
  IniStore store(dir_.path(), &log_);
  EXPECT_EQ(store.removeStaleTemporaries("config.ini"), 2);
  EXPECT_EQ(dir_.names(), (std::vector<std::string>{".config.ini.unreadable-20261225-080010.tmp-abc",
                                                    ".config.ini.unreadable-notes.tmp-Ab3xY9"}));
}

}  // namespace
}  // namespace rt
