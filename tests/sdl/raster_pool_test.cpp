// The raster pool runs every job of a batch exactly once, on however many
// helpers it has (none included), follows each with its next step on the
// calling thread in the batch's order, and returns only when all are done.

#include "runtime/backend/sdl/raster_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace rt {
namespace {

// One batch: how often each job ran, and the order of the next steps.
struct Batch {
  std::vector<int> runs;
  std::vector<std::size_t> followed;
  bool followedDoneJobsOnTheCaller = true;
};

Batch runBatch(RasterPool& pool, std::size_t count) {
  std::vector<std::atomic<int>> runs(count);
  Batch b;
  const std::thread::id caller = std::this_thread::get_id();
  pool.run(
      count,
      [&runs](std::size_t i) {
        volatile double spin = 0;  // long enough for the helpers to share the batch
        for (int k = 0; k < 2000; ++k) spin = spin + k;
        runs[i].fetch_add(1);
      },
      [&](std::size_t i) {
        if (std::this_thread::get_id() != caller || runs[i].load() != 1)
          b.followedDoneJobsOnTheCaller = false;
        b.followed.push_back(i);
      });
  for (const auto& r : runs) b.runs.push_back(r.load());
  return b;
}

void expectWholeBatch(RasterPool& pool, std::size_t count) {
  const Batch b = runBatch(pool, count);
  std::vector<std::size_t> inOrder(count);
  for (std::size_t i = 0; i < count; ++i) inOrder[i] = i;
  EXPECT_EQ(b.runs, std::vector<int>(count, 1));
  EXPECT_EQ(b.followed, inOrder);
  EXPECT_TRUE(b.followedDoneJobsOnTheCaller);
}

TEST(RasterPoolTest, EveryJobRunsOnceAndIsFollowedInOrderOnTheCallingThread) {
  for (int helpers : {0, 1, RasterPool::kHelpers}) {
    RasterPool pool(helpers);
    EXPECT_LE(pool.helpers(), helpers);
    for (std::size_t count : {0U, 1U, 7U, 200U}) {
      SCOPED_TRACE(testing::Message() << helpers << " helpers, " << count << " jobs");
      expectWholeBatch(pool, count);
    }
  }
}

}  // namespace
}  // namespace rt
