#include "runtime/services/log.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/runtime/services/temp_dir.hpp"

namespace rt {
namespace {

// Binary mode keeps the bytes as they are on disk, so exact sizes and line ends can be compared. A
// file that cannot be opened reads as an empty string.
std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An empty line counts as a line, but the final newline does not start another: "a\n\nb\n" gives
// "a", "" and "b".
std::vector<std::string> fileLines(const std::filesystem::path& p) {
  std::istringstream in(readAll(p));
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class LogFile : public ::testing::Test {
 protected:
  test_util::TempDir dir_;
  // Members are built in order, so dir_ has to stand above this. The logs folder is not created
  // here, which leaves that to the log.
  std::filesystem::path file_ = dir_.path() / "logs" / "nevoria.log";
};

TEST_F(LogFile, AppendsEachLineAcrossRuns) {
  {
    Log log(file_, nullptr);
    log.line("first run");
  }
  Log log(file_, nullptr);
  log.line("second run");
  log.line("with = and \t tab");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"second run", "with = and \t tab"}));
  EXPECT_EQ(readAll(file_), "first run\nsecond run\nwith = and \t tab\n");
}

// Past the cap the older half goes: what is left is always the newest lines,
// whole, ending with the last one written, and never more than the cap.
TEST_F(LogFile, DropsTheOlderHalfInWholeLinesPastTheCap) {
  constexpr std::size_t kCap = 200;
  Log log(file_, nullptr, kCap);
  std::vector<std::string> written;
  bool trimmed = false;
  for (int i = 0; i < 60; ++i) {
    written.push_back("event " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 7), '*'));
    log.line(written.back());
    const std::vector<std::string> kept = fileLines(file_);
    ASSERT_LE(readAll(file_).size(), kCap);
    ASSERT_FALSE(kept.empty());
    trimmed = trimmed || kept.size() < written.size();
    const std::vector<std::string> newest(written.end() - static_cast<std::ptrdiff_t>(kept.size()),
                                          written.end());
    ASSERT_EQ(kept, newest) << "after line " << i;
  }
  EXPECT_TRUE(trimmed);
  EXPECT_EQ(log.lines(), written);
}

// Memory keeps the newest lines that fit in the tail's bytes (each line
// with its end), while the file keeps every line up to its own cap.
TEST_F(LogFile, MemoryKeepsOnlyABoundedTailOfTheNewestLines) {
  constexpr std::size_t kTail = 64;
  Log log(file_, nullptr, Log::kCapBytes, kTail);
  std::vector<std::string> written;
  for (int i = 0; i < 100; ++i) {
    written.push_back(i % 10 == 0 ? std::string() : "event " + std::to_string(i));
    log.line(written.back());
    const std::vector<std::string> kept = log.lines();
    std::size_t bytes = 0;
    for (const std::string& l : kept) bytes += l.size() + 1;
    ASSERT_LE(bytes, kTail) << "after line " << i;
    ASSERT_FALSE(kept.empty());
    const std::vector<std::string> newest(written.end() - static_cast<std::ptrdiff_t>(kept.size()),
                                          written.end());
    ASSERT_EQ(kept, newest) << "after line " << i;
    if (i > 20) {
      ASSERT_GT(bytes + written[written.size() - kept.size() - 1].size() + 1, kTail) << "as many as fit";
    }
  }
  EXPECT_EQ(fileLines(file_), written);

  log.line(std::string(1000, 'x'));  // one line longer than the tail
  ASSERT_EQ(log.lines().size(), 1U);
  EXPECT_EQ(log.lines()[0], std::string(kTail - 1, 'x'));
  EXPECT_EQ(fileLines(file_).back(), std::string(1000, 'x')) << "the file keeps it whole";
}

TEST_F(LogFile, OnceLogsATextOnlyTheFirstTime) {
  Log log(file_, nullptr);
  log.once("sound missing: bell.ogg");
  log.once("sound missing: sleigh.ogg");
  log.once("sound missing: bell.ogg");
  log.line("sound missing: bell.ogg");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"sound missing: bell.ogg", "sound missing: sleigh.ogg",
                                                   "sound missing: bell.ogg"}));
  EXPECT_EQ(fileLines(file_), log.lines());
}

TEST_F(LogFile, AFileThatCannotBeWrittenIsPassedOver) {
  std::filesystem::create_directories(file_);  // a folder where the file should be
  Log log(file_, nullptr);
  log.line("still logged in memory");
  EXPECT_EQ(log.lines().size(), 1U);
}

// Each line goes to standard error, or to the output the log is given (the
// browser build's automation takes them into its transcript), or nowhere.
TEST(Log, EchoesEachLineWhereItIsTold) {
  ::testing::internal::CaptureStderr();
  Log quiet({}, nullptr);
  quiet.line("hidden");
  Log loud;
  loud.line("shown");
  StringOut transcript;
  Log taken({}, &transcript);
  taken.line("taken");
  taken.line("");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "shown\n");
  EXPECT_EQ(transcript.str(), "taken\n\n");
}

}  // namespace
}  // namespace rt
