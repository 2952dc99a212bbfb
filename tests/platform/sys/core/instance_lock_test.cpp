#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/headless/instance_lock.h"
#include "temp_folder.h"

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

// A child forked from the holder (SDL draws its message boxes from one) does not keep the lock:
// once the holder is killed, the name is free though the child lives on.
TEST(InstanceLock, AForkedChildDoesNotKeepItPastTheHolder) {
  const std::string name = UniqueName("fork");
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    close(report[0]);
    sys::InstanceLock lock;
    if (!lock.Acquire(name)) _exit(2);
    if (fork() == 0) {
      const pid_t self = getpid();
      (void)!write(report[1], &self, sizeof self);  // running: whatever the fork does is done
      for (;;) pause();
    }
    for (;;) pause();
  }
  close(report[1]);
  pid_t child = 0;
  const bool reported = read(report[0], &child, sizeof child) == static_cast<ssize_t>(sizeof child);
  close(report[0]);
  kill(holder, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(holder, &status, 0), holder);
  ASSERT_TRUE(reported) << "the holder ended with " << WEXITSTATUS(status);
  EXPECT_EQ(kill(child, 0), 0) << "the child is still there";
  sys::InstanceLock next;
  EXPECT_TRUE(next.Acquire(name));
  kill(child, SIGKILL);
}

// In the holder itself, and for its other locks, a fork changes nothing.
TEST(InstanceLock, TheHolderKeepsItAcrossAFork) {
  const std::string name = UniqueName("kept");
  sys::InstanceLock lock, other;
  ASSERT_TRUE(lock.Acquire(name));
  ASSERT_TRUE(other.Acquire(name + "-other"));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(lock.IsHeld() || other.IsHeld() ? 1 : 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child still held a lock";
  EXPECT_TRUE(lock.IsHeld());
  EXPECT_TRUE(other.IsHeld());
  sys::InstanceLock second;
  EXPECT_FALSE(second.Acquire(name));
}

TEST(InstanceLock, LongNamesStayDistinct) {
  // Two folder names that only differ past what fits in a socket address.
  const std::string base = UniqueName("long") + std::string(200, 'x');
  sys::InstanceLock a, b, c;
  ASSERT_TRUE(a.Acquire(base + "/one"));
  EXPECT_TRUE(b.Acquire(base + "/two"));
  EXPECT_FALSE(c.Acquire(base + "/one"));
}

// A folder's lock is the folder's, however the path to it is spelled: through a link, with
// "." and doubled separators, relative, or (where this process may mount) through a bind
// mount. Another folder, even one of the same name elsewhere, is another lock.
TEST(InstanceLock, AFolderIsOneLockByEveryPathToIt) {
  const std::filesystem::path root = MakeTempFolder("tesari_folder_lock");
  ASSERT_FALSE(root.empty());
  const std::filesystem::path folder = root / "usr", elsewhere = root / "other" / "usr";
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(elsewhere);
  std::filesystem::create_directory_symlink(folder, root / "link");
  const std::string name = UniqueName("folder");
  sys::InstanceLock held;
  ASSERT_TRUE(held.Acquire(sys::InstanceLock::FolderName(name, folder.string() + "/")));
  std::vector<std::string> paths = {folder.string(), (root / "link").string() + "/",
                                    root.string() + "//./other/../usr/",
                                    std::filesystem::relative(folder).string()};
  const std::filesystem::path mounted = root / "mounted";
  std::filesystem::create_directory(mounted);
  const bool bound = mount(folder.c_str(), mounted.c_str(), nullptr, MS_BIND, nullptr) == 0;
  if (bound) paths.push_back(mounted.string() + "/");
  else std::printf("no bind mount here (%s): that path is left out\n", std::strerror(errno));
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    sys::InstanceLock second;
    EXPECT_FALSE(second.Acquire(sys::InstanceLock::FolderName(name, path)));
  }
  sys::InstanceLock other;
  EXPECT_TRUE(other.Acquire(sys::InstanceLock::FolderName(name, elsewhere.string() + "/")));
  if (bound) umount(mounted.c_str());
  held.Release();
  other.Release();
  std::filesystem::remove_all(root);
}

// The program's own name is a function of the user: the same for one user, another for
// another, and one user's holding it leaves the other's free.
TEST(InstanceLock, EachUserHasANameOfTheirOwn) {
  const std::string name = UniqueName("user");
  EXPECT_EQ(sys::InstanceLock::PerUserName(name, 1000), sys::InstanceLock::PerUserName(name, 1000));
  EXPECT_NE(sys::InstanceLock::PerUserName(name, 1000), sys::InstanceLock::PerUserName(name, 1001));
  EXPECT_NE(sys::InstanceLock::PerUserName(name, 1), sys::InstanceLock::PerUserName(name, 10));
  EXPECT_NE(sys::InstanceLock::PerUserName(name, 0), name);
  sys::InstanceLock first, second, third;
  ASSERT_TRUE(first.Acquire(sys::InstanceLock::PerUserName(name, 1000)));
  EXPECT_TRUE(second.Acquire(sys::InstanceLock::PerUserName(name, 1001)));
  EXPECT_FALSE(third.Acquire(sys::InstanceLock::PerUserName(name, 1000)));
}

}  // namespace
