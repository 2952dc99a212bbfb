// The real program under a resource limit (setrlimit in the child, then the shell command), and,
// for a limit on processes, as a user it binds: RLIMIT_NPROC does not bind root, so a test run
// as root runs the command as nobody (uid and gid 65534) instead.
#pragma once
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

// What the child ends with when it cannot become the user, or that user cannot run the program.
constexpr int kCannotBecomeNobody = 124;
constexpr int kNobodyCannotRunIt = 125;
constexpr uid_t kNobody = 65534;

// True when the limit binds this process's own user, so that no change of user is needed.
inline bool LimitBindsUs(int resource) { return resource != RLIMIT_NPROC || geteuid() != 0; }

// The command (one program's, with its redirections) run with the resource limited to that value (and SIGXFSZ at its default action,
// whatever this process does with it), as nobody where the limit would not bind this process:
// the exit status, or -1 with how it ended. program is checked for nobody to run.
inline int RunUnderLimit(const std::string& command, int resource, rlim_t value, std::string& how,
                         const std::string& program = {}) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    const rlimit limit{value, value};
    signal(SIGXFSZ, SIG_DFL);
    if (setrlimit(resource, &limit) != 0) _exit(126);
    if (!LimitBindsUs(resource)) {
      if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(kCannotBecomeNobody);
      if (!program.empty() && access(program.c_str(), X_OK) != 0) _exit(kNobodyCannotRunIt);
    }
    // The shell becomes the command, so that it is no second process under a limit on them.
    const std::string exec = "exec " + command;
    execl("/bin/sh", "sh", "-c", exec.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  if (WIFSIGNALED(status)) how = std::string("killed by ") + strsignal(WTERMSIG(status));
  // The shell passes on a signal its command died of as 128 + the signal.
  if (WIFEXITED(status) && WEXITSTATUS(status) > 128)
    how = std::string("ended by ") + strsignal(WEXITSTATUS(status) - 128);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A folder the command run under the limit can write in: handed to nobody (its parents opened
// to it) where RunUnderLimit runs the command as nobody.
inline bool MakeWritableUnderLimit(const std::filesystem::path& folder, int resource) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return false;
  if (LimitBindsUs(resource)) return true;
  // A temporary folder is made for its owner alone: nobody needs to pass through those above.
  const auto temp = std::filesystem::temp_directory_path();
  for (auto p = folder.parent_path(); p != temp && p != p.root_path(); p = p.parent_path())
    std::filesystem::permissions(p, std::filesystem::perms::others_exec, std::filesystem::perm_options::add, ec);
  return chown(folder.c_str(), kNobody, kNobody) == 0;
}
