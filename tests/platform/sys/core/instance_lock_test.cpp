#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "no_flock.h"
#include "own_network.h"
#include "platform/sys/files.h"
#include "platform/sys/instance_lock.h"
#include "temp_folder.h"

namespace {

using sys::LockResult;

// A folder of the test's own, removed at the end.
class LockFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTempFolder("tesari_lock");
    ASSERT_FALSE(root_.empty());
    folder_ = (root_ / "usr").string() + "/";
    std::filesystem::create_directory(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // The exit status of fn run in a forked child.
  template <typename Fn>
  static int InChild(Fn fn) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) _exit(fn());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

  // Limits the descriptors so that exactly `free` more can be opened.
  static bool LeaveFreeDescriptors(int free) {
    const rlimit limit{64, 64};
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
    std::vector<int> filled;
    for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) filled.push_back(fd);
    if (errno != EMFILE || static_cast<int>(filled.size()) < free) return false;
    for (int i = 0; i < free; ++i) close(filled[filled.size() - 1 - i]);
    return true;
  }

  // A holder is killed while a child it forked lives on: the next taker gets the folder.
  void ForkedChildOfTheHolder(bool byName);

  std::filesystem::path root_;
  std::string folder_;
};

TEST_F(LockFolder, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  sys::FolderLock first, second;
  ASSERT_EQ(first.Acquire(folder_), LockResult::kTaken);
  EXPECT_GE(first.Handle(), 0);
  EXPECT_EQ(second.Acquire(folder_), LockResult::kHeld);
  EXPECT_FALSE(second.IsHeld());
  EXPECT_EQ(second.Acquire(root_.string()), LockResult::kTaken);  // another folder is another lock
  first.Release();
  EXPECT_EQ(first.Acquire(folder_), LockResult::kTaken);
}

TEST_F(LockFolder, AnotherProcessIsRefusedWhileHeld) {
  sys::FolderLock lock;
  ASSERT_EQ(lock.Acquire(folder_), LockResult::kTaken);
  EXPECT_EQ(InChild([&] {
              sys::FolderLock other;
              return static_cast<int>(other.Acquire(folder_));
            }),
            static_cast<int>(LockResult::kHeld));
}

// Only "someone has it" is "held": a lock that cannot be taken at all says why, naming the folder.
TEST_F(LockFolder, ALockThatCannotBeTakenNamesTheCause) {
  std::ofstream(root_ / "file") << "not a folder";
  struct Case {
    std::string folder;
    int error;
  };
  for (const Case& c : {Case{folder_ + "missing/", ENOENT}, Case{(root_ / "file").string() + "/", ENOTDIR}}) {
    SCOPED_TRACE(c.folder);
    sys::FolderLock lock;
    EXPECT_EQ(lock.Acquire(c.folder), LockResult::kFailed);
    EXPECT_EQ(lock.Error(), "cannot lock " + c.folder + ": " + std::strerror(c.error));
  }
  sys::FolderLock none;
  EXPECT_EQ(none.Acquire(""), LockResult::kFailed);
  EXPECT_FALSE(none.Error().empty());
  // With no descriptor left: "Too many open files", not "already running"; the user-data folder's
  // lock says the same when its own handle on the folder cannot be made, and lets go of it.
  EXPECT_EQ(InChild([&] {
              if (!LeaveFreeDescriptors(0)) return 10;
              sys::FolderLock lock;
              if (lock.Acquire(folder_) != LockResult::kFailed) return 11;
              return lock.Error() == "cannot lock " + folder_ + ": " + std::strerror(EMFILE) ? 0 : 12;
            }),
            0);
  EXPECT_EQ(InChild([&] {
              const std::string expected = "cannot lock " + folder_ + ": " + std::strerror(EMFILE);
              if (!LeaveFreeDescriptors(1)) return 10;
              sys::UserFolderLock lock;
              std::string error;
              if (lock.Acquire(folder_, error) != LockResult::kFailed) return 11;
              if (error != expected) return 12;
              sys::FolderLock probe;
              return probe.Acquire(folder_) == LockResult::kTaken ? 0 : 13;
            }),
            0);
}

// A child forked from the holder (SDL draws its message boxes from one) does not keep the lock:
// once the holder is killed, the folder is free though the child lives on. So for a folder that
// takes no flock, whose lock is a name.
TEST_F(LockFolder, AForkedChildDoesNotKeepItPastTheHolder) {
  ForkedChildOfTheHolder(false);
  no_flock::InThisProcess refused(root_, ENOLCK);
  ForkedChildOfTheHolder(true);
}

void LockFolder::ForkedChildOfTheHolder(bool byName) {
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    close(report[0]);
    sys::FolderLock lock;
    if (lock.Acquire(folder_) != LockResult::kTaken || lock.ByName() != byName) _exit(2);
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
  sys::FolderLock next;
  EXPECT_EQ(next.Acquire(folder_), LockResult::kTaken);
  kill(child, SIGKILL);
}

// In the holder itself, and for its other locks, a fork changes nothing; the child's closing its
// copies does not free the holder's.
TEST_F(LockFolder, TheHolderKeepsItAcrossAFork) {
  sys::FolderLock lock, other;
  ASSERT_EQ(lock.Acquire(folder_), LockResult::kTaken);
  ASSERT_EQ(other.Acquire(root_.string()), LockResult::kTaken);
  EXPECT_EQ(InChild([&] { return lock.IsHeld() || other.IsHeld() ? 1 : 0; }), 0) << "the child still held a lock";
  EXPECT_TRUE(lock.IsHeld());
  EXPECT_TRUE(other.IsHeld());
  sys::FolderLock second;
  EXPECT_EQ(second.Acquire(folder_), LockResult::kHeld);
  EXPECT_EQ(InChild([&] {
              sys::FolderLock third;
              return static_cast<int>(third.Acquire(folder_));
            }),
            static_cast<int>(LockResult::kHeld));
}

// A folder's lock is the folder's, however the path to it is spelled: through a link, with
// "." and doubled separators, relative, or (where this process may mount) through a bind
// mount. Another folder, even one of the same name elsewhere or one whose long path differs
// only at its end, is another lock.
TEST_F(LockFolder, AFolderIsOneLockByEveryPathToIt) {
  const std::filesystem::path folder = root_ / "usr", elsewhere = root_ / "other" / "usr";
  std::filesystem::create_directories(elsewhere);
  std::filesystem::create_directory_symlink(folder, root_ / "link");
  sys::FolderLock held;
  ASSERT_EQ(held.Acquire(folder_), LockResult::kTaken);
  std::vector<std::string> paths = {folder.string(), (root_ / "link").string() + "/",
                                    root_.string() + "//./other/../usr/",
                                    std::filesystem::relative(folder).string()};
  const std::filesystem::path mounted = root_ / "mounted";
  std::filesystem::create_directory(mounted);
  const bool bound = mount(folder.c_str(), mounted.c_str(), nullptr, MS_BIND, nullptr) == 0;
  if (bound) paths.push_back(mounted.string() + "/");
  else std::printf("no bind mount here (%s): that path is left out\n", std::strerror(errno));
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    sys::FolderLock second;
    EXPECT_EQ(second.Acquire(path), LockResult::kHeld);
  }
  sys::FolderLock other;
  EXPECT_EQ(other.Acquire(elsewhere.string() + "/"), LockResult::kTaken);
  const std::filesystem::path deep = root_ / std::string(200, 'x');
  std::filesystem::create_directories(deep / "one");
  std::filesystem::create_directories(deep / "two");
  sys::FolderLock one, two;
  EXPECT_EQ(one.Acquire((deep / "one").string()), LockResult::kTaken);
  EXPECT_EQ(two.Acquire((deep / "two").string()), LockResult::kTaken);
  if (bound) umount(mounted.c_str());
}

// The lock is the folder's inode, which no namespace splits: a holder in another network
// namespace (where this process may make one, as root or in a user namespace of its own) meets it.
TEST_F(LockFolder, AnotherNetworkNamespaceMeetsTheSameLock) {
  sys::FolderLock held;
  ASSERT_EQ(held.Acquire(folder_), LockResult::kTaken);
  const int status = InChild([&] {
    if (unshare(CLONE_NEWNET) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return 100;
    sys::FolderLock other;
    return static_cast<int>(other.Acquire(folder_));
  });
  if (status == 100) GTEST_SKIP() << "no network namespace can be made here";
  EXPECT_EQ(status, static_cast<int>(LockResult::kHeld));
}

// Where the folder's file system takes no flock (NFS without local_lock, some FUSE and 9p
// mounts), its lock is a name keyed by the folder's device and inode: as much one lock for
// every path to the folder and every process as the flock, and free again once let go. Only those refusals make a name stand in; any other is the
// cause the start names.
TEST_F(LockFolder, AFolderThatTakesNoFlockIsLockedByItsName) {
  std::filesystem::create_directory_symlink(root_ / "usr", root_ / "link");
  std::filesystem::create_directory(root_ / "other");
  for (int refusal : {ENOLCK, EOPNOTSUPP, EBADF}) {
    SCOPED_TRACE(std::strerror(refusal));
    no_flock::InThisProcess noFlock(root_, refusal);
    sys::FolderLock first;
    ASSERT_EQ(first.Acquire(folder_), LockResult::kTaken) << first.Error();
    EXPECT_TRUE(first.ByName());
    EXPECT_GE(first.Handle(), 0);
    sys::FolderLock second, other;
    EXPECT_EQ(second.Acquire((root_ / "link").string()), LockResult::kHeld);
    EXPECT_FALSE(second.IsHeld());
    EXPECT_EQ(InChild([&] {
                sys::FolderLock inChild;
                return static_cast<int>(inChild.Acquire(root_.string() + "//./usr"));
              }),
              static_cast<int>(LockResult::kHeld));
    EXPECT_EQ(other.Acquire((root_ / "other").string()), LockResult::kTaken);  // another folder, another name
    first.Release();
    EXPECT_EQ(second.Acquire(folder_), LockResult::kTaken);
  }
  for (int refusal : {EINVAL, EIO}) {
    SCOPED_TRACE(std::strerror(refusal));
    no_flock::InThisProcess noFlock(root_, refusal);
    sys::FolderLock lock;
    EXPECT_EQ(lock.Acquire(folder_), LockResult::kFailed);
    EXPECT_EQ(lock.Error(), "cannot lock " + folder_ + ": " + std::strerror(refusal));
  }
}

// The program's own lock is one a user: whatever $HOME and $XDG_RUNTIME_DIR say (a folder gone,
// a file, the user-data folder itself, none at all), a second holder of the same user is refused
// and nothing else stands in the first's way; another user has a lock of their own. Taken in a
// network namespace of the test's own, since the lock is a name there.
TEST_F(LockFolder, TheProgramsOwnLockIsOneAUserWhateverTheEnvironment) {
  own_network::Enter();
  std::ofstream(root_ / "file") << "not a folder";
  const std::string file = (root_ / "file").string();
  struct Environment {
    const char* runtime;  // nullptr: unset
    const char* home;
  };
  const Environment environments[] = {
      {folder_.c_str(), root_.c_str()}, {nullptr, "/nonexistent"}, {nullptr, file.c_str()},
      {"/nonexistent", nullptr},        {nullptr, folder_.c_str()}, {"usr/", "usr/"},
      {nullptr, nullptr},
  };
  const auto use = [](const Environment& e) {
    for (const auto& [name, value] : {std::pair{"XDG_RUNTIME_DIR", e.runtime}, std::pair{"HOME", e.home}}) {
      if (value) setenv(name, value, 1);
      else unsetenv(name);
    }
  };
  std::string error;
  for (const Environment& first : environments) {
    SCOPED_TRACE(std::string("first with XDG_RUNTIME_DIR=") + (first.runtime ? first.runtime : "(unset)") +
                 " HOME=" + (first.home ? first.home : "(unset)"));
    const int outcome = InChild([&] {
      use(first);
      sys::PerUserLock held;
      std::string why;
      if (held.Acquire(why) != LockResult::kTaken) return 10;
      // Its folder is the user-data folder's: that lock is another.
      sys::UserFolderLock folder;
      if (folder.Acquire(folder_, why) != LockResult::kTaken) return 11;
      for (const Environment& second : environments) {
        use(second);
        sys::PerUserLock again;
        if (again.Acquire(why) != LockResult::kHeld) return 12;
        if (InChild([&] {
              sys::PerUserLock inChild;
              return static_cast<int>(inChild.Acquire(why));
            }) != static_cast<int>(LockResult::kHeld))
          return 13;
      }
      return 0;
    });
    EXPECT_EQ(outcome, 0);
  }
  // Free again once the holder let go; and, as root, another user's is their own.
  sys::PerUserLock mine;
  ASSERT_EQ(mine.Acquire(error), LockResult::kTaken) << error;
  if (geteuid() == 0) {
    EXPECT_EQ(InChild([] {
                if (setgid(4242) != 0 || setuid(4242) != 0) return 20;
                sys::PerUserLock theirs;
                std::string why;
                return static_cast<int>(theirs.Acquire(why));
              }),
              static_cast<int>(LockResult::kTaken));
  }
}

// While the user-data folder's lock is held the file service writes into that folder through the
// lock's handle, and once it is let go by the path again; so too where the folder takes no flock
// and its name stands in.
TEST_F(LockFolder, TheUserFolderLockHoldsTheFolderForTheWrites) {
  for (int refusal : {0, ENOLCK}) {
    SCOPED_TRACE(refusal ? "locked by its name" : "locked by a flock");
    const std::filesystem::path base = root_ / (refusal ? "named" : "flocked");
    const std::string folder = (base / "usr").string() + "/";
    std::filesystem::create_directories(folder);
    std::optional<no_flock::InThisProcess> noFlock;
    if (refusal) noFlock.emplace(base, refusal);
    std::string error;
    {
      sys::UserFolderLock lock;
      ASSERT_EQ(lock.Acquire(folder, error), LockResult::kTaken) << error;
      std::filesystem::rename(folder, base / "moved");
      std::filesystem::create_directory(folder);
      ASSERT_TRUE(sys::fs::WriteAllAtomic(folder + "saves.tdx", "held", 4, &error)) << error;
      EXPECT_TRUE(std::filesystem::exists(base / "moved" / "saves.tdx"));
      EXPECT_FALSE(std::filesystem::exists(folder + "saves.tdx"));
      sys::UserFolderLock second;
      EXPECT_EQ(second.Acquire((base / "moved").string(), error), LockResult::kHeld);
    }
    ASSERT_TRUE(sys::fs::WriteAllAtomic(folder + "saves.tdx", "path", 4, &error)) << error;
    EXPECT_TRUE(std::filesystem::exists(folder + "saves.tdx"));
  }
}

}  // namespace
