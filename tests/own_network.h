// The window's game keeps a user to one game by a name in the kernel's abstract namespace, which
// each network namespace has for its own (platform/sys/instance_lock.h). A test that starts the
// window's game, or takes its lock itself, first moves into a network namespace of its own, so
// that its games never meet those of the tests beside it, of another build tree on the machine,
// or the user's own game; the programs it starts are in it too.
#pragma once
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace own_network {

// As root a network namespace alone; otherwise in a user namespace of its own that maps this
// user to themselves (which takes a process with one thread). Where neither can be made, the
// test goes on where it is, with a note: its games may then meet another of the same user.
inline void Enter() {
  if (unshare(CLONE_NEWNET) == 0) return;
  const int asRoot = errno;
  const std::string uid = std::to_string(getuid()), gid = std::to_string(getgid());
  if (unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0) {
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << uid << " " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << gid << " " << gid << " 1";
    if (std::to_string(getuid()) != uid) std::printf("the user namespace of the test's own maps no user\n");
    return;
  }
  std::printf("no network namespace of the test's own (%s; %s): its games share the machine's\n",
              std::strerror(asRoot), std::strerror(errno));
}

}  // namespace own_network
