// The one runner of programs for the tests (program_run.h).
#include "program_run.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <stdexcept>

// Runs a program in a forked child with its own folder, descriptors, environment, limits and user,
// and reports how it ended. The constructor prepares everything before the fork and then reads a
// close-on-exec pipe: end of file means the program started, a Report names the step that failed.
// For a hold, the child also hands back a seccomp listener, and a supervising thread answers each
// openat and fsync the filter sends it, keeping the first match waiting until Resume. That thread
// and its callers share the pause state under mutex_. Once the child is reaped, ended_ keeps its
// pid from being signalled or waited for again.
extern char** environ;

namespace program_run {
namespace {

#if defined(__x86_64__)
constexpr uint32_t kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr uint32_t kArch = AUDIT_ARCH_AARCH64;
#else
#error "the architecture of the seccomp filter"
#endif

// What the child tells the test through the report pipe when a step before the program fails;
// the pipe closes on the program's start with nothing in it.
struct Report {
  Step step;
  int error;
};

// The status a child ends with when a step failed: only the report says which, and the parent
// never gives this number out as the program's.
constexpr int kChildFailed = 127;

// A minute: the longest the test waits for a hold to be reached.
constexpr int kPauseTries = 600;
constexpr auto kPauseTry = std::chrono::milliseconds(100);
constexpr useconds_t kPollMicros = 10'000;

const char* StepName(Step step) {
  switch (step) {
    case Step::kNone: return "no step";
    case Step::kFork: return "making the child";
    case Step::kFolder: return "entering its folder";
    case Step::kInput: return "opening standard input";
    case Step::kOutput: return "opening standard output";
    case Step::kError: return "opening standard error";
    case Step::kInChild: return "the test's own step";
    case Step::kLimit: return "setting a limit";
    case Step::kUser: return "becoming its user";
    case Step::kFilter: return "the filter of the hold";
    case Step::kExec: return "starting the program";
  }
  return "?";
}

// An entry of `given` without '=' only takes its name out of the inherited environment, which is
// how DISPLAY and WAYLAND_DISPLAY vanish. An extra "DISPLAY=:1" brings that one back, since it
// comes later in the list.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> given = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "DISPLAY", "WAYLAND_DISPLAY"};
  given.insert(given.end(), extra.begin(), extra.end());
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e, name = nameOf(entry);
    if (std::none_of(given.begin(), given.end(), [&](const std::string& g) { return nameOf(g) == name; }))
      env.push_back(entry);
  }
  // The last word on a name is the launch's own.
  for (size_t i = 0; i < given.size(); ++i) {
    const std::string name = nameOf(given[i]);
    // Of several entries with one name only the last is passed on: "SDL_VIDEODRIVER=x11" in
    // `extra` drops the offscreen default.
    const bool later = std::any_of(given.begin() + static_cast<std::ptrdiff_t>(i) + 1, given.end(),
                                   [&](const std::string& g) { return nameOf(g) == name; });
    if (!later && given[i].find('=') != std::string::npos) env.push_back(given[i]);
  }
  return env;
}

// In the child: only calls that are safe after a fork in a process with threads.
[[noreturn]] void Fail(int reports, Step step) {
  // errno is taken before the write, which could change it.
  const Report report{step, errno};
  (void)!write(reports, &report, sizeof report);
  // _exit, not exit: the child must not run the test's exit handlers or flush its copies of the
  // test's buffers.
  _exit(kChildFailed);
}

// The file onto the descriptor; false (errno set) when it cannot be opened.
bool OpenOnto(const char* path, int flags, int target) {
  const int fd = open(path, flags | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The copy dup2 makes does not carry O_CLOEXEC, so it stays open across execve.
  const bool moved = dup2(fd, target) >= 0;
  close(fd);
  return moved;
}

// A byte goes out even when there is no listener: 0 tells the test that the filter failed, 1 that
// a descriptor comes with it. Descriptors on a stream socket need at least one byte of data to
// travel with.
void SendListener(int channel, int listener) {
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

int ReceiveListener(int channel) {
  char byte = 0;
  iovec data{&byte, 1};
  alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))] = {};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  message.msg_control = space;
  message.msg_controllen = sizeof space;
  // End of file counts as no listener too: a child that failed at an earlier step exits without
  // sending anything. MSG_CMSG_CLOEXEC keeps the descriptor out of other programs the test starts.
  if (recvmsg(channel, &message, MSG_CMSG_CLOEXEC) != 1 || byte != 1) return -1;
  cmsghdr* header = CMSG_FIRSTHDR(&message);
  if (!header || header->cmsg_type != SCM_RIGHTS) return -1;
  int listener = -1;
  std::memcpy(&listener, CMSG_DATA(header), sizeof(int));
  return listener;
}

// openat and fsync go to the test first; everything else, and any other architecture's calls,
// go straight on. The listener's descriptor, or -1.
int InstallFilter() {
  // Jumps count from the next instruction. A foreign architecture skips 3 from the second line and
  // lands on ALLOW; openat skips 2 and fsync skips 1, both landing on USER_NOTIF. A line added
  // between them shifts these counts. The architecture is checked first because call numbers
  // differ between architectures.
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
  // Without this an unprivileged process may not install a filter, and by now the child may have
  // given up root.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
  return static_cast<int>(syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
}

// The pointers lead into the constructor's locals, built before the fork so that the child need
// not allocate; it reads them in its own copy of the memory.
struct ChildPlan {
  const Launch* launch;
  char** argv;
  char** envp;
  int reports;  // the report pipe's writing end
  int channel;  // the hold's socket, or -1
};

// The order matters: the folder before any relative path is opened, limits before the user is
// taken (raising a hard limit needs privilege), the filter after that, and the closing of
// descriptors once the listener has been sent.
[[noreturn]] void Child(const ChildPlan& plan) {
  const Launch& launch = *plan.launch;
  // As a shell starts a program: every signal at its default and none blocked, whatever the
  // test runner set (a run that ignored SIGXFSZ or SIGTERM would test nothing of the program's).
  struct sigaction plain {};
  // An ignored signal and the blocked mask both survive execve, so they have to be undone here.
  plain.sa_handler = SIG_DFL;
  for (int sig = 1; sig < NSIG; ++sig)
    if (sig != SIGKILL && sig != SIGSTOP) sigaction(sig, &plain, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);

  if (!launch.cwd.empty() && chdir(launch.cwd.c_str()) != 0) Fail(plan.reports, Step::kFolder);
  // Without an input file the program reads end of file at once instead of waiting on the test
  // runner's own input.
  const char* in = launch.in.empty() ? "/dev/null" : launch.in.c_str();
  if (!OpenOnto(in, O_RDONLY, 0)) Fail(plan.reports, Step::kInput);
  constexpr int kWrite = O_WRONLY | O_CREAT | O_TRUNC;
  if (!launch.out.empty() && !OpenOnto(launch.out.c_str(), kWrite, 1)) Fail(plan.reports, Step::kOutput);
  if (!launch.err.empty()) {
    // One file for both outputs is opened once and shared, so both write at one offset; a second
    // open would truncate it and write over the first's text from the start.
    const bool same = !launch.out.empty() && launch.err == launch.out;
    if (same ? dup2(1, 2) < 0 : !OpenOnto(launch.err.c_str(), kWrite, 2)) Fail(plan.reports, Step::kError);
  }
  if (launch.inChild && !launch.inChild()) {
    // The test's own step leaves no meaningful errno; 0 makes Describe leave the cause out.
    errno = 0;
    Fail(plan.reports, Step::kInChild);
  }
  // The descriptor limit comes last, once the hold's listener is made and handed over.
  for (const Limit& l : launch.limits) {
    const rlimit limit{l.value, l.value};
    if (l.resource != RLIMIT_NOFILE && setrlimit(l.resource, &limit) != 0) Fail(plan.reports, Step::kLimit);
  }
  if (launch.user) {
    const uid_t id = *launch.user;
    // Groups go first and the uid last, since setuid gives away the privilege the other two need.
    if (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(id)) != 0 || setuid(id) != 0)
      Fail(plan.reports, Step::kUser);
  }
  if (plan.channel >= 0) {
    const int listener = InstallFilter();
    // Sending may change errno, and Fail reports whatever errno holds, so the filter's own is kept
    // across it.
    const int cause = errno;
    SendListener(plan.channel, listener);
    errno = cause;
    if (listener < 0) Fail(plan.reports, Step::kFilter);
    close(listener);
    close(plan.channel);
  }
  // Nothing of the test's but the report pipe, which closes as the program starts.
  if (plan.reports > 3) syscall(__NR_close_range, 3u, static_cast<unsigned>(plan.reports - 1), 0u);
  // With the report pipe at 7, the two calls close 3 to 6 and 8 upwards. At 3 the first range
  // would be empty and invalid, hence the test before it.
  syscall(__NR_close_range, static_cast<unsigned>(plan.reports + 1), ~0u, 0u);
  for (const Limit& l : launch.limits) {
    const rlimit limit{l.value, l.value};
    if (l.resource == RLIMIT_NOFILE && setrlimit(l.resource, &limit) != 0) Fail(plan.reports, Step::kLimit);
  }
  // argv[0] is used as a path with no search of PATH, and a relative one starts from launch.cwd.
  // execve returns only on failure.
  execve(plan.argv[0], plan.argv, plan.envp);
  Fail(plan.reports, Step::kExec);
}

// The path the call names: openat's (as the program wrote it), or the file fsync flushes.
std::string PathOf(const seccomp_notif& call) {
  // fsync names only a descriptor, so its file is looked up through the caller's /proc entry.
  // readlink writes no terminating zero; the length comes from n.
  if (call.data.nr == __NR_fsync) {
    char target[4096];
    const std::string link = "/proc/" + std::to_string(call.pid) + "/fd/" + std::to_string(call.data.args[0]);
    const ssize_t n = readlink(link.c_str(), target, sizeof target);
    return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
  }
  std::string path;
  char chunk[256];
  // args[1] is the address of openat's path in the program's memory. It is copied in pieces of 256
  // bytes until a zero byte, a failed read or 4096 characters; an unreadable path comes back
  // empty.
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

}  // namespace

// GoogleTest finds this overload by the argument's namespace and prints the word in a failed
// expectation instead of raw bytes.
void PrintTo(End end, std::ostream* os) {
  switch (end) {
    case End::kExited: *os << "exited"; return;
    case End::kSignalled: *os << "signalled"; return;
    case End::kTimedOut: *os << "timed out"; return;
    case End::kNotStarted: *os << "not started"; return;
  }
  *os << "?";
}

void PrintTo(Step step, std::ostream* os) { *os << StepName(step); }

// A missing program, for example, reads "not started: starting the program: No such file or
// directory".
std::string Result::Describe() const {
  switch (end) {
    case End::kExited: return "exit status " + std::to_string(status);
    case End::kSignalled: return std::string("ended by ") + strsignal(signal);
    case End::kTimedOut: return "timed out after " + std::to_string(took.count()) + " ms";
    case End::kNotStarted:
      return std::string("not started: ") + StepName(step) + (error ? std::string(": ") + std::strerror(error) : "");
  }
  return "?";
}

// Returns only once the program has started or its failure is known; it does not throw for a
// failed start, so callers ask Started(). The step is kFork from the outset, so a failure in
// preparing the pipes is told as one of making the child.
ProgramRun::ProgramRun(const Launch& launch)
    : timeout_(launch.timeout), pauseAt_(launch.pauseAt), pauseCall_(launch.pauseCall) {
  result_.step = Step::kFork;
  // The wrapper comes first and is what gets executed: {"unshare", "-n"} before {"prog"} runs
  // unshare. Started() then speaks of the wrapper, not of the program behind it.
  std::vector<std::string> args = launch.through;
  args.insert(args.end(), launch.args.begin(), launch.args.end());
  if (args.empty()) {
    result_.step = Step::kExec;
    result_.error = ENOENT;
    return;
  }
  const std::vector<std::string> env = Environment(launch.env);
  std::vector<char*> argv, envp;
  // These pointers lead into `args` and `env`, which must not change or go away before the fork.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  int reports[2] = {-1, -1}, channel[2] = {-1, -1};
  const bool pausing = !pauseAt_.empty();
  if (pipe2(reports, O_CLOEXEC) != 0) {
    result_.error = errno;
    return;
  }
  // Without a hold both ends stay -1, which tells the child to install no filter.
  if (pausing && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) {
    result_.error = errno;
    close(reports[0]);
    close(reports[1]);
    return;
  }
  // The child's ends above the standard files, which it sets up over 0, 1 and 2 (a test started
  // with one of them closed is given it for a pipe).
  for (int* end : {&reports[1], &channel[1]}) {
    // If the test runs with 0 and 2 closed, the pipe gets those numbers; its writing end, 2, is
    // moved to 3 or above, or opening standard error would replace it.
    if (*end < 0 || *end > 2) continue;
    const int moved = fcntl(*end, F_DUPFD_CLOEXEC, 3);
    close(*end);
    *end = moved;
  }
  if (reports[1] < 0 || (pausing && channel[1] < 0)) {
    result_.error = EMFILE;
    for (int fd : {reports[0], reports[1], channel[0], channel[1]})
      if (fd >= 0) close(fd);
    return;
  }
  // What the test has buffered goes out before the program can write to the same output.
  std::fflush(nullptr);
  started_ = std::chrono::steady_clock::now();
  pid_ = fork();
  if (pid_ == 0) Child({&launch, argv.data(), envp.data(), reports[1], channel[1]});
  const int forkError = errno;
  // The test's copy of the writing end must go, or the read below would never meet end of file.
  // The same holds for channel[1] and ReceiveListener.
  close(reports[1]);
  if (pausing) {
    close(channel[1]);
    listener_ = pid_ > 0 ? ReceiveListener(channel[0]) : -1;
    close(channel[0]);
    // Supervision starts at once because the program's dynamic loader already calls openat, and
    // each such call waits for an answer.
    if (listener_ >= 0) supervisor_ = std::thread([this] { Supervise(); });
  }
  if (pid_ < 0) {
    result_.error = forkError;
    close(reports[0]);
    return;
  }
  Report report{};
  ssize_t got;
  // Blocks until execve closes the child's end or a Report arrives.
  do got = read(reports[0], &report, sizeof report);
  while (got < 0 && errno == EINTR);
  close(reports[0]);
  if (got == static_cast<ssize_t>(sizeof report)) {
    result_.step = report.step;
    result_.error = report.error;
    int status = 0;
    // The failed child is reaped here and its status dropped; ended_ keeps the destructor from
    // killing a pid that may by then belong to another process.
    waitpid(pid_, &status, 0);
    ended_ = true;
    return;
  }
  result_.step = Step::kNone;
}

ProgramRun::~ProgramRun() {
  // A program still running is killed first, so one that is held never gets past its hold.
  if (pid_ > 0 && !ended_) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  {
    std::lock_guard<std::mutex> hold(mutex_);
    // Both flags are needed: resumed_ frees the thread from a hold, stop_ ends its loop at the
    // next turn. The listener is closed only after the join, since the thread polls it until then.
    stop_ = resumed_ = true;
  }
  changed_.notify_all();
  if (supervisor_.joinable()) supervisor_.join();
  if (listener_ >= 0) close(listener_);
}

// A launch with a hold counts as started only if the listener arrived too; otherwise nothing would
// be held.
bool ProgramRun::Started() const {
  return pid_ > 0 && result_.step == Step::kNone && (pauseAt_.empty() || listener_ >= 0);
}

// Gives the path of the held call, or an empty string when the watch ended or the time ran out
// before a match.
std::string ProgramRun::AwaitPause() {
  std::unique_lock<std::mutex> hold(mutex_);
  for (int tries = 0; tries < kPauseTries && pausedAt_.empty() && !watchEnded_; ++tries)
    changed_.wait_for(hold, kPauseTry);
  return pausedAt_;
}

// Holds for good: called before the match is reached, it lets that call through without waiting.
void ProgramRun::Resume() {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    resumed_ = true;
  }
  changed_.notify_all();
}

void ProgramRun::Ended(int status) {
  ended_ = true;
  result_.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
  // After a timeout the status only shows the test's own SIGKILL, so the end is left as timed out.
  if (result_.end == End::kTimedOut) return;
  if (WIFEXITED(status)) {
    result_.end = End::kExited;
    result_.status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result_.end = End::kSignalled;
    result_.signal = WTERMSIG(status);
  }
}

// Once the end is recorded, later calls return the same status without waiting. A timeout of zero
// or less waits without limit.
int ProgramRun::AwaitEnd() {
  if (pid_ <= 0 || ended_) return result_.status;
  int status = 0;
  if (timeout_.count() <= 0) {
    pid_t got;
    do got = waitpid(pid_, &status, 0);
    while (got < 0 && errno == EINTR);
    Ended(status);
    return result_.status;
  }
  // The time runs from this call, not from the start: a run held for 20 seconds and then given a
  // minute may last 80, and `took` counts all of it.
  const auto deadline = std::chrono::steady_clock::now() + timeout_;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      Ended(status);
      return result_.status;
    }
    usleep(kPollMicros);
  }
  // The pid cannot have passed to another process yet, because it is not reaped until the next
  // line.
  kill(pid_, SIGKILL);
  waitpid(pid_, &status, 0);
  // Set before Ended, which looks at it to keep the timeout.
  result_.end = End::kTimedOut;
  result_.signal = SIGKILL;
  Ended(status);
  return result_.status;
}

void ProgramRun::Signal(int sig) {
  if (pid_ > 0 && !ended_) kill(pid_, sig);
}

int ProgramRun::Stop() {
  // The signal goes before the resume, so a held program does not run on past its hold without it.
  Signal(SIGTERM);
  Resume();
  return AwaitEnd();
}

// Not a mere look: finding the child ended, it reaps it and records the result, which AwaitEnd
// then returns.
bool ProgramRun::Running() {
  int status = 0;
  if (pid_ <= 0 || ended_) return false;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  Ended(status);
  return false;
}

void ProgramRun::Supervise() {
  for (;;) {
    pollfd watch{listener_, POLLIN, 0};
    // The 100 ms limit bounds how long a quiet program keeps the thread from seeing stop_.
    const int ready = poll(&watch, 1, 100);
    {
      std::lock_guard<std::mutex> hold(mutex_);
      if (stop_) break;
    }
    if (ready < 0 && errno == EINTR) continue;
    // The listener hangs up when no process under the filter is left; that is the usual way out of
    // the loop.
    if (ready < 0 || (watch.revents & (POLLHUP | POLLERR | POLLNVAL))) break;
    if (!(watch.revents & POLLIN)) continue;
    // Made anew for each call, because the kernel refuses a structure that is not all zero.
    seccomp_notif call{};
    if (ioctl(listener_, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
      if (errno == ENOENT || errno == EINTR) continue;  // the caller went away meanwhile
      break;
    }
    const bool callMatches = pauseCall_.empty() || pauseCall_ == (call.data.nr == __NR_fsync ? "fsync" : "openat");
    // Only the first match is held; later calls are answered without their path being read.
    if (!held_ && callMatches) {
      const std::string path = PathOf(call);
      // A match anywhere in the path is enough: "ipafont" holds the first path that contains it.
      // pauseAt_ is not empty here, so an unreadable path never matches.
      if (path.find(pauseAt_) != std::string::npos) {
        held_ = true;
        std::unique_lock<std::mutex> hold(mutex_);
        pausedAt_ = path;
        changed_.notify_all();
        // The wait gives up the mutex, so AwaitPause and Resume can take it. Meanwhile no other
        // openat or fsync is answered, so the program's other threads stop at theirs too.
        changed_.wait(hold, [this] { return resumed_; });
      }
    }
    seccomp_notif_resp answer{};
    answer.id = call.id;
    // The kernel then carries out the call as the program made it; with this flag the answer's
    // value and error must stay zero.
    answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    ioctl(listener_, SECCOMP_IOCTL_NOTIF_SEND, &answer);
  }
  std::lock_guard<std::mutex> hold(mutex_);
  // Every way out of the loop comes here, so AwaitPause does not sit out its minute after the
  // program has gone.
  watchEnded_ = true;
  changed_.notify_all();
}

// Nothing here resumes a hold, so a launch with pauseAt set would wait at it until its timeout.
Result Run(const Launch& launch) {
  ProgramRun run(launch);
  run.AwaitEnd();
  return run.Outcome();
}

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  const auto refuse = [&](const char* what) {
    throw std::invalid_argument(std::string(what) + " in a run's arguments: " + std::string(line));
  };
  for (size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (quoted) {
      if (ch == '"') {
        quoted = false;
      } else if (ch == '\\' && i + 1 < line.size() && std::string_view("\"\\$`").find(line[i + 1]) != std::string_view::npos) {
        // Inside quotes a backslash escapes only these four characters; before any other it stays,
        // so "a\n" keeps both the backslash and the n.
        word += line[++i];
      } else if (ch == '$' || ch == '`') {
        refuse("an expansion");
      } else {
        word += ch;
      }
      continue;
    }
    if (ch == ' ' || ch == '\t' || ch == '\n') {
      // inWord, not the word's length, decides: "" in quotes is an empty argument and must be
      // kept.
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
      continue;
    }
    // '#' and '~' are special only at the start of a word: a#b is taken, #b is refused.
    const bool first = !inWord;
    inWord = true;
    if (ch == '"') {
      quoted = true;
    } else if (ch == '\\') {
      if (i + 1 == line.size()) refuse("a backslash at the end");
      word += line[++i];
    } else if (std::string_view("'$`<>|;&*?[()").find(ch) != std::string_view::npos ||
               (first && (ch == '#' || ch == '~'))) {
      refuse("shell syntax");
    } else {
      word += ch;
    }
  }
  if (quoted) refuse("an unclosed quote");
  if (inWord) words.push_back(std::move(word));
  return words;
}

std::vector<std::string> Command(std::vector<std::string> first, std::string_view more) {
  for (std::string& w : Words(more)) first.push_back(std::move(w));
  return first;
}

// Looks through PATH in order; an empty result means not found. An empty entry stands for the
// current folder, and `at <= size` lets one at the end count too.
std::string OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  const std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t at = 0; at <= dirs.size();) {
    const size_t colon = std::min(dirs.find(':', at), dirs.size());
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(at, colon - at)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    at = colon + 1;
  }
  return {};
}

// Gives the words to put before a command, or none with the reason in `why`. Each form is tried on
// `true`, since having unshare does not mean being allowed a namespace; -rn, which adds a user
// namespace, is the second try for an unprivileged user.
std::vector<std::string> OtherNetworkNamespace(std::string& why) {
  const std::string unshare = OnPath("unshare");
  if (unshare.empty()) {
    why = "no unshare program";
    return {};
  }
  for (const char* flags : {"-n", "-rn"}) {
    const Result tried = Run({.args = {unshare, flags, "true"}, .err = "/dev/null"});
    if (tried.Exited() && tried.status == 0) return {unshare, flags};
  }
  why = "unshare -n and unshare -rn both fail here (no privilege for a network namespace)";
  return {};
}

bool LimitBindsUs(int resource) { return resource != RLIMIT_NPROC || geteuid() != 0; }

// No value means the program can run as the test's own user; otherwise the result is meant for
// Launch::user.
std::optional<uid_t> UserBoundBy(int resource) {
  if (LimitBindsUs(resource)) return std::nullopt;
  return kNobody;
}

// The folder changes owner only when the run would be as kNobody, in step with UserBoundBy.
bool MakeWritableUnderLimit(const std::filesystem::path& folder, int resource) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return false;
  return LimitBindsUs(resource) || GiveFolderTo(folder, kNobody);
}

bool GiveFolderTo(const std::filesystem::path& folder, uid_t uid) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path temp = fs::temp_directory_path(ec);
  // Another user needs search permission on every folder above: for /tmp/x/A, /tmp/x gets it and
  // the walk stops at /tmp. Failures here are passed over; only chown decides the result.
  for (fs::path p = folder.parent_path(); !p.empty() && p != temp && p != p.root_path(); p = p.parent_path())
    fs::permissions(p, fs::perms::others_exec, fs::perm_options::add, ec);
  return chown(folder.c_str(), uid, uid) == 0;
}

// The copy keeps the program's file name and gets mode 755, so a user who cannot reach the
// original can run it. An earlier copy is overwritten; an empty string means failure.
std::string CopyForAnyUser(const std::string& program, const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  const fs::path copy = folder / fs::path(program).filename();
  std::error_code ec;
  fs::copy_file(program, copy, fs::copy_options::overwrite_existing, ec);
  if (ec) return {};
  fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec, ec);
  return ec ? std::string() : copy.string();
}

}  // namespace program_run
