// Chains of steps on several threads: each chain's steps run once each and in order, a wait
// returns only after its step ran, and with one thread everything runs on the caller's thread
// in the order it waits. Helpers the system will not start leave their chains to those that
// started (or to the caller alone), and a step that throws reaches the caller instead of ending
// the process.
#include "platform/sys/parallel_chains.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <set>
#include <stdexcept>
#include <system_error>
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

// A starter that starts `starts` threads and then fails as std::thread does under a process
// limit; counts what it was asked for.
sys::ParallelChains::Starter FailingAfter(int32_t starts, int32_t& asked) {
  return [starts, &asked](std::function<void()> work) {
    if (asked++ >= starts) throw std::system_error(EAGAIN, std::generic_category(), "no thread");
    return sys::HelperThread(std::move(work), 64 * 1024);
  };
}

TEST(ParallelChains, HelpersThatCannotStartLeaveTheirChainsToTheOthersAndTheCaller) {
  constexpr int32_t kChains = 9, kSteps = 4;
  for (int32_t starts : {0, 1, 2, 5}) {
    SCOPED_TRACE(starts);
    int32_t asked = 0;
    std::vector<std::vector<int32_t>> ran(kChains);
    std::mutex threadsLock;
    std::set<std::thread::id> threads;
    {
      sys::ParallelChains chains(
          kChains, kSteps,
          [&](int32_t c, int32_t s) {
            ran[c].push_back(s);
            std::lock_guard<std::mutex> hold(threadsLock);
            threads.insert(std::this_thread::get_id());
          },
          8, FailingAfter(starts, asked));
      EXPECT_EQ(chains.Helpers(), starts);
      EXPECT_EQ(asked, starts + 1) << "it stops asking at the first refusal";
      for (int32_t c = 0; c < kChains; ++c)
        for (int32_t s = 0; s < kSteps; ++s) chains.WaitFor(c, s);
    }
    for (const auto& steps : ran) EXPECT_EQ(steps, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_LE(static_cast<int32_t>(threads.size()), starts + 1);
    if (starts == 0) {
      EXPECT_EQ(threads, (std::set<std::thread::id>{std::this_thread::get_id()}));
    }
  }
}

// A step that throws (memory running out, say) on a helper or on the caller's thread: the
// waiting caller gets the exception, no later step starts, and the helpers are joined.
TEST(ParallelChains, AStepThatThrowsReachesTheCallerAndStopsTheChains) {
  for (int32_t threads : {1, 4}) {
    SCOPED_TRACE(threads);
    std::atomic<int32_t> late{0};
    std::atomic<bool> caught{false};
    {
      sys::ParallelChains chains(
          4, 50,
          [&](int32_t c, int32_t s) {
            if (caught) late.fetch_add(1);
            if (c == 2 && s == 3) throw std::runtime_error("step 3 of chain 2");
          },
          threads);
      try {
        for (int32_t s = 0; s < 50; ++s)
          for (int32_t c = 0; c < 4; ++c) chains.WaitFor(c, s);
        ADD_FAILURE() << "no exception reached the caller";
      } catch (const std::runtime_error& e) {
        caught = true;
        EXPECT_STREQ(e.what(), "step 3 of chain 2");
      }
      EXPECT_THROW(chains.WaitFor(0, 0), std::runtime_error) << "every later wait says so too";
    }
    // A helper may have begun one more step as the exception came; none begins another after it.
    EXPECT_LE(late.load(), threads - 1);
  }
}

}  // namespace
