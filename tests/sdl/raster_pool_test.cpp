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

TEST(RasterPoolTest, EveryJobRunsOnceAndIsFollowedInOrderOnTheCallingThread) {
  for (int helpers : {0, 1, RasterPool::kHelpers}) {
    SCOPED_TRACE(helpers);
    RasterPool pool(helpers);
    EXPECT_LE(pool.helpers(), helpers);
    for (std::size_t count : {0U, 1U, 7U, 200U}) {
      std::vector<std::atomic<int>> runs(count);
      std::vector<std::size_t> followed;
      const std::thread::id caller = std::this_thread::get_id();
      pool.run(
          count,
          [&runs](std::size_t i) {
            volatile double spin = 0;  // long enough for the helpers to share the batch
            for (int k = 0; k < 2000; ++k) spin = spin + k;
            runs[i].fetch_add(1);
          },
          [&](std::size_t i) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            EXPECT_EQ(runs[i].load(), 1) << "job " << i << " is done before its next step";
            followed.push_back(i);
          });
      for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << "job " << i << " of " << count;
      ASSERT_EQ(followed.size(), count);
      for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(followed[i], i);
    }
  }
}

}  // namespace
}  // namespace rt
