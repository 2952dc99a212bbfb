// One of the real programs (tesari-headless, or the window's game on SDL's offscreen driver and
// no sound card) started as a test needs it: in a folder of its own with standard error into a
// file, with a few more variables in its environment, with few file descriptors, behind another
// program (such as "unshare -n"), and held still just before a chosen file operation.
//
// The hold is the kernel's: the program runs under a seccomp filter that hands each of its
// openat and fsync calls to the test (a user notification) before the kernel does it. The first
// whose file's path holds the chosen text waits there until the test lets it go on; the program
// itself is the one that ships, unchanged, whatever it calls to get there.
#pragma once
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace program_run {

struct Launch {
  std::vector<std::string> args;  // the program (an absolute path) and its arguments
  std::filesystem::path cwd, err;
  std::vector<std::string> env;   // NAME=VALUE, over the test's own environment
  rlim_t descriptors = 0;         // the file-descriptor limit; 0 leaves it as it is
  // Hold the first call (openat, fsync, or either when empty) whose path holds pauseAt.
  std::string pauseAt, pauseCall;
  // Run in the child just before the program, after its standard error is set: system calls
  // only (the test may have threads). False ends the child with status 125, what failed said on
  // its standard error.
  std::function<bool()> inChild;
};

// The status of a child whose inChild step failed.
inline constexpr int kChildStepFailed = 125;

// The path of a program on PATH; empty when there is none.
inline std::string OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t at = 0; at <= dirs.size();) {
    const size_t colon = std::min(dirs.find(':', at), dirs.size());
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(at, colon - at)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    at = colon + 1;
  }
  return {};
}

class ProgramRun {
 public:
  explicit ProgramRun(const Launch& launch) : pauseAt_(launch.pauseAt), pauseCall_(launch.pauseCall) {
    std::vector<std::string> env = Environment(launch.env);
    std::vector<char*> argv, envp;
    for (const std::string& a : launch.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    int channel[2] = {-1, -1};
    const bool pausing = !pauseAt_.empty();
    if (pausing && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) return;
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) Child(launch, argv.data(), envp.data(), channel[1]);  // never returns
    if (pausing) {
      close(channel[1]);
      listener_ = pid_ > 0 ? ReceiveListener(channel[0]) : -1;
      close(channel[0]);
      if (listener_ >= 0) supervisor_ = std::thread([this] { Supervise(); });
    }
  }

  ~ProgramRun() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    {
      std::lock_guard<std::mutex> hold(mutex_);
      stop_ = resumed_ = true;
    }
    changed_.notify_all();
    if (supervisor_.joinable()) supervisor_.join();
    if (listener_ >= 0) close(listener_);
  }

  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Whether the program started (and, when it was to be held, is watched).
  bool Started() const { return pid_ > 0 && (pauseAt_.empty() || listener_ >= 0); }
  // The path of the operation it is held at once it is; empty when it ended first, or after a
  // minute without getting there.
  std::string AwaitPause() {
    std::unique_lock<std::mutex> hold(mutex_);
    for (int tries = 0; tries < 600 && pausedAt_.empty() && !watchEnded_; ++tries)
      changed_.wait_for(hold, std::chrono::milliseconds(100));
    return pausedAt_;
  }
  void Resume() {
    {
      std::lock_guard<std::mutex> hold(mutex_);
      resumed_ = true;
    }
    changed_.notify_all();
  }
  // The exit status; -1 when a signal ended it, or when it was still running after a minute (then
  // it is killed: a start that was let in would wait in its launcher for good).
  int AwaitEnd() {
    if (pid_ <= 0) return -1;
    if (ended_) return status_;
    int status = 0;
    for (int tries = 0; tries < 6000; ++tries) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) return Ended(status);
      usleep(10'000);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    Ended(status);
    return -1;
  }
  // The exit status once a stop signal asked the program to end.
  int Stop() {
    if (pid_ > 0 && !ended_) kill(pid_, SIGTERM);
    Resume();
    return AwaitEnd();
  }
  // Sends the signal to the program while it runs (its hold, if any, stays).
  void Signal(int sig) {
    if (pid_ > 0 && !ended_) kill(pid_, sig);
  }
  bool Running() {
    int status = 0;
    if (pid_ <= 0 || ended_) return false;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    Ended(status);
    return false;
  }

 private:
  int Ended(int status) {
    ended_ = true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_;
  }

  static std::vector<std::string> Environment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    const auto overridden = [&](const std::string& entry) {
      const std::string name = entry.substr(0, entry.find('=') + 1);
      for (const char* gone : {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER="})
        if (name == gone) return true;
      for (const std::string& e : extra)
        if (e.compare(0, name.size(), name) == 0) return true;
      return false;
    };
    for (char** e = environ; *e; ++e)
      if (!overridden(*e)) env.emplace_back(*e);
    // The offscreen video and silent sound, unless the test names a driver of its own.
    for (const std::string standard : {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}) {
      const std::string name = standard.substr(0, standard.find('=') + 1);
      if (std::none_of(extra.begin(), extra.end(), [&](const std::string& e) { return e.rfind(name, 0) == 0; }))
        env.push_back(standard);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
  }

  // In the child: only calls that are safe after a fork in a process with threads.
  [[noreturn]] static void Child(const Launch& launch, char** argv, char** envp, int channel) {
    if (chdir(launch.cwd.c_str()) != 0) _exit(126);
    const int fd = open(launch.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, 2) < 0) _exit(126);
    if (launch.inChild && !launch.inChild()) _exit(kChildStepFailed);
    if (channel >= 0) {
      // openat and fsync go to the test first; everything else, and any other architecture's
      // calls, go straight on.
      sock_filter filter[] = {
          BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
          BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 0, 3),
          BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
          BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 2, 0),
          BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 1, 0),
          BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
          BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
      };
      sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
      int listener = -1;
      if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0)
        listener = static_cast<int>(syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER,
                                            &program));
      SendListener(channel, listener);
      if (listener < 0) _exit(kChildStepFailed);
    }
    syscall(__NR_close_range, 3u, ~0u, 0u);
    if (launch.descriptors > 0) {
      const rlimit limit{launch.descriptors, launch.descriptors};
      if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(126);
    }
    execve(argv[0], argv, envp);
    _exit(127);
  }

#if defined(__x86_64__)
  static constexpr uint32_t kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
  static constexpr uint32_t kArch = AUDIT_ARCH_AARCH64;
#else
#error "the architecture of the seccomp filter"
#endif

  static void SendListener(int channel, int listener) {
    char byte = listener >= 0 ? 1 : 0;
    iovec data{&byte, 1};
    alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    if (listener >= 0) {
      message.msg_control = space;
      message.msg_controllen = sizeof space;
      cmsghdr* header = CMSG_FIRSTHDR(&message);
      header->cmsg_level = SOL_SOCKET;
      header->cmsg_type = SCM_RIGHTS;
      header->cmsg_len = CMSG_LEN(sizeof(int));
      std::memcpy(CMSG_DATA(header), &listener, sizeof(int));
    }
    (void)!sendmsg(channel, &message, 0);
  }

  static int ReceiveListener(int channel) {
    char byte = 0;
    iovec data{&byte, 1};
    alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = space;
    message.msg_controllen = sizeof space;
    if (recvmsg(channel, &message, MSG_CMSG_CLOEXEC) != 1 || byte != 1) return -1;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    if (!header || header->cmsg_type != SCM_RIGHTS) return -1;
    int listener = -1;
    std::memcpy(&listener, CMSG_DATA(header), sizeof(int));
    return listener;
  }

  // The path the call names: openat's (as the program wrote it), or the file fsync flushes.
  static std::string PathOf(const seccomp_notif& call) {
    if (call.data.nr == __NR_fsync) {
      char target[4096];
      const std::string link = "/proc/" + std::to_string(call.pid) + "/fd/" + std::to_string(call.data.args[0]);
      const ssize_t n = readlink(link.c_str(), target, sizeof target);
      return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
    }
    std::string path;
    char chunk[256];
    for (uint64_t at = call.data.args[1]; path.size() < 4096; at += sizeof chunk) {
      iovec local{chunk, sizeof chunk}, remote{reinterpret_cast<void*>(at), sizeof chunk};
      // A read across the end of a mapping stops at it: shorter reads near the end are fine.
      const ssize_t n = process_vm_readv(static_cast<pid_t>(call.pid), &local, 1, &remote, 1, 0);
      if (n <= 0) break;
      const char* end = static_cast<const char*>(std::memchr(chunk, '\0', static_cast<size_t>(n)));
      path.append(chunk, end ? static_cast<size_t>(end - chunk) : static_cast<size_t>(n));
      if (end) break;
    }
    return path;
  }

  void Supervise() {
    for (;;) {
      pollfd watch{listener_, POLLIN, 0};
      const int ready = poll(&watch, 1, 100);
      {
        std::lock_guard<std::mutex> hold(mutex_);
        if (stop_) break;
      }
      if (ready < 0 && errno == EINTR) continue;
      if (ready < 0 || (watch.revents & (POLLHUP | POLLERR | POLLNVAL))) break;
      if (!(watch.revents & POLLIN)) continue;
      seccomp_notif call{};
      if (ioctl(listener_, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
        if (errno == ENOENT || errno == EINTR) continue;  // the caller went away meanwhile
        break;
      }
      const bool callMatches = pauseCall_.empty() || pauseCall_ == (call.data.nr == __NR_fsync ? "fsync" : "openat");
      if (!held_ && callMatches) {
        const std::string path = PathOf(call);
        if (path.find(pauseAt_) != std::string::npos) {
          held_ = true;
          std::unique_lock<std::mutex> hold(mutex_);
          pausedAt_ = path;
          changed_.notify_all();
          changed_.wait(hold, [this] { return resumed_; });
        }
      }
      seccomp_notif_resp answer{};
      answer.id = call.id;
      answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
      ioctl(listener_, SECCOMP_IOCTL_NOTIF_SEND, &answer);
    }
    std::lock_guard<std::mutex> hold(mutex_);
    watchEnded_ = true;
    changed_.notify_all();
  }

  std::string pauseAt_, pauseCall_;
  pid_t pid_ = -1;
  int listener_ = -1;
  bool ended_ = false, held_ = false;
  int status_ = -1;
  std::thread supervisor_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string pausedAt_;
  bool resumed_ = false, stop_ = false, watchEnded_ = false;
};

// How to start a program in another network namespace here: "unshare -n" as root, "unshare -rn"
// in a user namespace of its own; empty (with why) when neither works.
inline std::vector<std::string> OtherNetworkNamespace(std::string& why) {
  const std::string unshare = OnPath("unshare");
  if (unshare.empty()) {
    why = "no unshare program";
    return {};
  }
  for (const char* flags : {"-n", "-rn"}) {
    const std::string command = unshare + " " + flags + " true 2>/dev/null";
    if (std::system(command.c_str()) == 0) return {unshare, flags};
  }
  why = "unshare -n and unshare -rn both fail here (no privilege for a network namespace)";
  return {};
}

}  // namespace program_run
