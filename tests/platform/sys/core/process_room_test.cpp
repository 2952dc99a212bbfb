// What the limits leave a process, measured in a child under limits the case sets: the threads
// of its user (a uid no other process has) against a limit on processes, and the address space
// against a limit on it.
#include <gtest/gtest.h>
#include <grp.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/sys/process_room.h"

namespace {

// A user of the case's own: no other process counts for it.
uid_t OwnUid() { return 430000 + static_cast<uid_t>(getpid() % 20000); }

void* Park(void*) {
  pause();
  return nullptr;
}

[[noreturn]] void Fail(const char* what, uint64_t got, uint64_t want) {
  std::fprintf(stderr, "%s: %llu, not %llu\n", what, static_cast<unsigned long long>(got),
               static_cast<unsigned long long>(want));
  std::exit(1);
}

// As the case's user with a limit of ten processes: itself, then two threads more.
[[noreturn]] void CountUnderALimitOfTen() {
  const rlimit ten{10, 10};
  if (setrlimit(RLIMIT_NPROC, &ten) != 0 || setgroups(0, nullptr) != 0 || setgid(OwnUid()) != 0 ||
      setuid(OwnUid()) != 0) {
    std::fputs("cannot become the case's user\n", stderr);
    std::exit(2);
  }
  const std::optional<uint64_t> alone = sys::CountThreadsOfUser(OwnUid());
  if (alone.value_or(0) != 1) Fail("threads alone", alone.value_or(0), 1);
  if (const auto room = sys::MeasureProcessRoom().threads; room.value_or(0) != 9) Fail("room alone", room.value_or(0), 9);
  pthread_t parked[2];
  for (pthread_t& t : parked)
    if (pthread_create(&t, nullptr, Park, nullptr) != 0) Fail("a thread started", 0, 1);
  if (const auto room = sys::MeasureProcessRoom().threads; room.value_or(0) != 7) Fail("room with two more", room.value_or(0), 7);
  std::exit(0);
}

TEST(ProcessRoomDeathTest, TheThreadsLeftAreTheLimitLessTheUsersThreads) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to take a user of the case's own";
  EXPECT_EXIT(CountUnderALimitOfTen(), ::testing::ExitedWithCode(0), "");
}

// 64 MiB more than it maps now: that much is left, give or take what the measure itself maps.
[[noreturn]] void MeasureUnderAnAddressSpaceLimit() {
  constexpr uint64_t kMore = uint64_t{64} << 20, kSlack = uint64_t{4} << 20;
  rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
  setrlimit(RLIMIT_AS, &unlimited);
  if (sys::MeasureProcessRoom().addressSpace) Fail("room without a limit", 1, 0);
  FILE* statm = std::fopen("/proc/self/statm", "r");
  unsigned long long pages = 0;
  if (!statm || std::fscanf(statm, "%llu", &pages) != 1) Fail("statm", 0, 1);
  std::fclose(statm);
  const uint64_t mapped = pages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  const rlimit limit{mapped + kMore, mapped + kMore};
  if (setrlimit(RLIMIT_AS, &limit) != 0) Fail("the limit set", 0, 1);
  const uint64_t room = sys::MeasureProcessRoom().addressSpace.value_or(0);
  if (room > kMore || room + kSlack < kMore) Fail("room", room, kMore);
  std::exit(0);
}

TEST(ProcessRoomDeathTest, TheAddressSpaceLeftIsTheLimitLessTheMappings) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory is mapped far beyond any limit a case can set";
#endif
  EXPECT_EXIT(MeasureUnderAnAddressSpaceLimit(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
