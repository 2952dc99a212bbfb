// A real program run as a user of the test's own, where a limit binds only a user (a limit on
// processes binds no root process; a hard limit is raised by a privileged one): the user is
// made up, its uid a number no account has, so that no other process counts for it.
#pragma once
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>


namespace other_user {

// A uid of this test process's own: the limit on processes counts every thread of the user, so a
// uid another test shares (nobody's) would count that test's threads too.
inline uid_t OwnUid() { return 420000 + static_cast<uid_t>(getpid() % 20000); }

// In the child about to run the program: the limit set (soft and hard), then the user taken.
// System calls only (it runs between fork and exec); false, with what failed on standard error.
inline bool BecomeWithLimit(uid_t uid, int resource, rlim_t soft, rlim_t hard) {
  const rlimit limit{soft, hard};
  if (setrlimit(resource, &limit) != 0) {
    (void)!write(2, "cannot set the limit\n", 21);
    return false;
  }
  if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0) {
    (void)!write(2, "cannot become the test's user\n", 30);
    return false;
  }
  return true;
}

}  // namespace other_user
