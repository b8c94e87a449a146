/*
 * Checks scheduling and cancelling of notifications through three views: the pending list, the
 * file that stores it, and the queue of answer events. Each schedule or cancel call queues one
 * answer, even when it fails or finds nothing, and takeEvents() hands over the queue and empties
 * it. Tests therefore drain the answers of their setup calls before the call they look at. Reload
 * tests close the first object in an inner scope, then open a second one on the same file.
 */
#include "runtime/services/notifications.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/runtime/services/temp_dir.hpp"

namespace rt {
namespace {

using namespace std::string_literals;

// Order counts: the same entries in another order do not match. The sizes are compared first,
// which keeps b[i] in range.
bool samePending(const std::vector<PendingNotification>& a, const std::vector<PendingNotification>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].id != b[i].id || !(a[i].fire == b[i].fire) || a[i].title != b[i].title ||
        a[i].body != b[i].body || a[i].payload != b[i].payload) {
      return false;
    }
  }
  return true;
}

class NotificationsTest : public ::testing::Test {
 protected:
  test_util::TempDir dir_;
  // Nothing creates this file up front, so a test starts with an empty list unless it writes the
  // file itself.
  std::filesystem::path file_ = dir_.path() / "notifications.txt";
  const DateTime christmas_{2026, 12, 25, 9, 0, 0};
};

TEST_F(NotificationsTest, ScheduleAndCancelAreAnswered) {
  Notifications n(file_);
  const int first = n.schedule(christmas_, "Santa", "Come back!", "daily");
  const int second = n.schedule(addDays(christmas_, 1), "Santa", "Again", "streak");
  EXPECT_GT(first, 0);
  EXPECT_GT(second, first);
  n.cancel(first);
  ASSERT_EQ(n.pending().size(), 1U);
  EXPECT_EQ(n.pending()[0].id, second);

  const std::vector<ServiceEvent> events = n.takeEvents();
  ASSERT_EQ(events.size(), 3U);
  // Answers come in call order. The cancel answer carries the payload of the notification it
  // removed, which is how a caller can tell which one went.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"schedule", "daily"}, {"schedule", "streak"}, {"cancel", "daily"}};
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].source, ServiceEvent::Source::Notifications);
    EXPECT_EQ(events[i].get("status"), "1");
    EXPECT_EQ(events[i].get("type"), expected[i].first);
    EXPECT_EQ(events[i].get("error"), "");
    EXPECT_EQ(events[i].get("payload"), expected[i].second);
  }
  EXPECT_TRUE(n.takeEvents().empty());
}

TEST_F(NotificationsTest, CancellingAnUnknownIdChangesNothing) {
  Notifications n(file_);
  n.schedule(christmas_, "t", "b", "p");
  // Drops the answer to schedule(), so that the single event below can only come from the cancel.
  n.takeEvents();
  n.cancel(999);
  EXPECT_EQ(n.pending().size(), 1U);
  const std::vector<ServiceEvent> events = n.takeEvents();
  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(events[0].get("type"), "cancel");
  // With no matching entry there is no payload to report, yet the cancel is still answered.
  EXPECT_EQ(events[0].get("payload"), "");
}

TEST_F(NotificationsTest, WhenFailingNothingHappensAndTheAnswerSaysWhy) {
  Notifications n(file_);
  const int kept = n.schedule(christmas_, "t", "b", "kept");
  n.takeEvents();
  n.setFailing(true);
  // 0 means refused; ids that were given out are above 0, so the two cannot be confused.
  EXPECT_EQ(n.schedule(christmas_, "t", "b", "refused"), 0);
  n.cancel(kept);
  ASSERT_EQ(n.pending().size(), 1U);
  // The file is read separately, since a refused cancel must leave the stored list alone as well
  // as the one in memory.
  EXPECT_EQ(Notifications::readFile(file_).size(), 1U);
  const std::vector<ServiceEvent> events = n.takeEvents();
  ASSERT_EQ(events.size(), 2U);
  EXPECT_EQ(events[0].get("type"), "schedule");
  EXPECT_EQ(events[1].get("type"), "cancel");
  for (const ServiceEvent& e : events) {
    EXPECT_EQ(e.get("status"), "0");
    EXPECT_FALSE(e.get("error").empty());
  }
  n.setFailing(false);
  EXPECT_GT(n.schedule(christmas_, "t", "b", "p"), kept);
}

// Any text survives the file: emoji, tabs, '=', newlines, backslashes.
TEST_F(NotificationsTest, PendingListSurvivesAReloadWhateverItsText) {
  std::vector<PendingNotification> before;
  {
    Notifications n(file_);
    // The literal is split after \xA1 because a hex escape takes in every hex digit that follows,
    // and would swallow the F and e of Feliz.
    n.schedule(christmas_,
               "\xF0\x9F\x8E\x85 \xC2\xA1"
               "Feliz Navidad!",
               "line one\nline two\r\n", "a=b\tc=d");
    n.schedule({2027, 1, 1, 0, 0, 0}, "back\\slash \\n \\t", "\t\ttabs\t", "");
    // The s suffix makes a std::string of all 10 characters. A plain literal converted from a
    // pointer would end at the NUL, and the test would no longer cover it.
    n.schedule(christmas_, "", "nul\0inside"s, "# not a comment");
    before = n.pending();
  }
  Notifications reloaded(file_);
  EXPECT_TRUE(samePending(reloaded.pending(), before));
  EXPECT_TRUE(samePending(Notifications::readFile(file_), before));
}

TEST_F(NotificationsTest, IdsKeepIncreasingAcrossReloads) {
  int last = 0;
  {
    Notifications n(file_);
    last = n.schedule(christmas_, "t", "b", "p");
    // With the only entry cancelled, the pending list holds no id to count on from. The last id
    // given out has to survive the reload by itself, or it would be used again.
    n.cancel(last);
  }
  Notifications reloaded(file_);
  EXPECT_TRUE(reloaded.pending().empty());
  EXPECT_GT(reloaded.schedule(christmas_, "t", "b", "p"), last);
}

// Only ids 3 and 10 can be read. The others fail one by one: too few fields, too many, an id that
// is no number, a negative id, 30 February, an unknown escape, a lone backslash at the end, and
// plain garbage. Comments and blank lines are passed over, and the \r before a line end is not
// part of the payload.
TEST_F(NotificationsTest, BrokenFileLinesAreSkipped) {
  {
    std::ofstream out(file_, std::ios::binary);
    out << "# written by hand\n"
        << "3\t2026-12-25 09:00:00\tgood\tbody\tpayload\r\n"
        << "\n"
        << "4\t2026-12-25 09:00:00\ttoo\tfew\n"
        << "5\t2026-12-25 09:00:00\ta\tb\tc\textra\n"
        << "x\t2026-12-25 09:00:00\ta\tb\tc\n"
        << "-6\t2026-12-25 09:00:00\ta\tb\tc\n"
        << "7\t2026-02-30 09:00:00\ta\tb\tc\n"
        << "8\t2026-12-25 09:00:00\tbad \\q escape\tb\tc\n"
        << "9\t2026-12-25 09:00:00\ttrailing\tb\tc\\\n"
        << "garbage \xff\xfe\n"
        << "10\t2026-12-26 10:30:00\tsecond\t\\tx\\\\\t\n";
  }
  const std::vector<PendingNotification> list = Notifications::readFile(file_);
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(list[0].id, 3);
  EXPECT_EQ(list[0].payload, "payload");
  EXPECT_EQ(list[1].id, 10);
  EXPECT_EQ(list[1].fire, (DateTime{2026, 12, 26, 10, 30, 0}));
  EXPECT_EQ(list[1].body, "\tx\\");
  EXPECT_EQ(list[1].payload, "");
  Notifications n(file_);
  // New ids start above the highest one read, here 10, even though the file was not written by
  // this class.
  EXPECT_GT(n.schedule(christmas_, "t", "b", "p"), 10);
}

TEST_F(NotificationsTest, WriteFileAndReadFileAgree) {
  // Id 4 stands before id 2 with the same time, so a reader or writer that sorted the list would
  // be noticed.
  const std::vector<PendingNotification> list = {{4, christmas_, "a", "b", "c"},
                                                 {2, christmas_, "d", "e", "f"}};
  ASSERT_TRUE(Notifications::writeFile(file_, list));
  EXPECT_TRUE(samePending(Notifications::readFile(file_), list));
  EXPECT_TRUE(Notifications::readFile(dir_.path() / "absent.txt").empty());
}

TEST(Notifications, WithoutAFileTheListLivesInMemory) {
  Notifications n;
  const int id = n.schedule({2026, 12, 25, 9, 0, 0}, "t", "b", "p");
  EXPECT_EQ(n.pending().size(), 1U);
  n.cancel(id);
  EXPECT_TRUE(n.pending().empty());
  // Without a file both calls are still answered, one event each.
  EXPECT_EQ(n.takeEvents().size(), 2U);
}

}  // namespace
}  // namespace rt
