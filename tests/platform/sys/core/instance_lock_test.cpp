#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/sys/headless/instance_lock.h"

namespace {

std::string UniqueName(const char* tag) {
  return std::string("test-") + tag + "-" + std::to_string(getpid());
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
  const std::string name = UniqueName("plain");
  sys::InstanceLock first, second;
  ASSERT_TRUE(first.Acquire(name));
  EXPECT_FALSE(second.Acquire(name));
  EXPECT_TRUE(second.Acquire(name + "-other"));  // another name is another lock
  first.Release();
  EXPECT_TRUE(first.Acquire(name));
}

TEST(InstanceLock, AnotherProcessIsRefusedWhileHeld) {
  const std::string name = UniqueName("process");
  sys::InstanceLock lock;
  ASSERT_TRUE(lock.Acquire(name));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sys::InstanceLock other;
    _exit(other.Acquire(name) ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(InstanceLock, LongNamesStayDistinct) {
  // Two folder names that only differ past what fits in a socket address.
  const std::string base = UniqueName("long") + std::string(200, 'x');
  sys::InstanceLock a, b, c;
  ASSERT_TRUE(a.Acquire(base + "/one"));
  EXPECT_TRUE(b.Acquire(base + "/two"));
  EXPECT_FALSE(c.Acquire(base + "/one"));
}

}  // namespace
