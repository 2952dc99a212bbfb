// Chains of steps on several threads: each chain's steps run once each and in order, a wait
// returns only after its step ran, and with one thread everything runs on the caller's thread
// in the order it waits.
#include "platform/sys/parallel_chains.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(ParallelChains, EachChainRunsItsStepsOnceInOrderWhateverTheThreads) {
  for (int32_t threads : {1, 2, 8, 32}) {
    SCOPED_TRACE(threads);
    constexpr int32_t kChains = 7, kSteps = 5;
    std::vector<std::vector<int32_t>> ran(kChains);  // each chain's own, written by its owner only
    std::atomic<int32_t> total{0};
    {
      sys::ParallelChains chains(
          kChains, kSteps,
          [&](int32_t c, int32_t s) {
            ran[c].push_back(s);
            total.fetch_add(1);
          },
          threads);
      for (int32_t s = 0; s < kSteps; ++s)
        for (int32_t c = 0; c < kChains; ++c) {
          chains.WaitFor(c, s);
          ASSERT_GT(static_cast<int32_t>(ran[c].size()), s) << "chain " << c << " step " << s;
        }
      chains.WaitFor(-1, 0);  // outside the chains: returns at once
      chains.WaitFor(0, kSteps);
    }
    EXPECT_EQ(total.load(), kChains * kSteps);
    for (const auto& steps : ran) EXPECT_EQ(steps, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  }
}

TEST(ParallelChains, OneThreadRunsEveryStepOnTheCallersThreadAsItWaits) {
  std::vector<std::pair<int32_t, int32_t>> order;
  const std::thread::id caller = std::this_thread::get_id();
  bool elsewhere = false;
  {
    sys::ParallelChains chains(
        3, 2,
        [&](int32_t c, int32_t s) {
          elsewhere = elsewhere || std::this_thread::get_id() != caller;
          order.emplace_back(c, s);
        },
        1);
    chains.WaitFor(1, 0);
    chains.WaitFor(0, 1);
    // Chain 2 and the rest of chain 1 run when the chains are dropped.
  }
  EXPECT_FALSE(elsewhere);
  const std::vector<std::pair<int32_t, int32_t>> want = {{1, 0}, {0, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}};
  EXPECT_EQ(order, want);
  EXPECT_GE(sys::ParallelChains::Cores(), 1);
}

}  // namespace
