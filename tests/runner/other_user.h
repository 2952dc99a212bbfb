// A real program run as a user of the test's own, where a limit binds only a user (a limit on
// processes binds no root process; a hard limit is raised by a privileged one): the user is
// made up, its uid a number no account has, so that no other process counts for it.
#pragma once
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace other_user {

// A uid of this test process's own: the limit on processes counts every thread of the user, so a
// uid another test shares (nobody's) would count that test's threads too.
inline uid_t OwnUid() { return 420000 + static_cast<uid_t>(getpid() % 20000); }

// A copy of the program in folder that the user may run (the checkout it was built in may lie
// under folders only their owner passes through); empty on failure.
inline std::string CopyOfTheProgram(const std::string& program, const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  const fs::path copy = folder / fs::path(program).filename();
  std::error_code ec;
  fs::copy_file(program, copy, fs::copy_options::overwrite_existing, ec);
  if (ec) return {};
  fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec, ec);
  return ec ? std::string() : copy.string();
}

// The folder (made if need be) handed to the user, the folders above it opened to others up to
// the system's temporary folder (a temporary folder is made for its owner alone).
inline bool GiveTo(const std::filesystem::path& folder, uid_t uid) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path temp = fs::temp_directory_path(ec);
  for (fs::path p = folder.parent_path(); !p.empty() && p != temp && p != p.root_path(); p = p.parent_path())
    fs::permissions(p, fs::perms::others_exec, fs::perm_options::add, ec);
  return chown(folder.c_str(), uid, uid) == 0;
}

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
