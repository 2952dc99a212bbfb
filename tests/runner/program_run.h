// Every test that starts a program (tesari-headless, the window's game on SDL's offscreen driver
// and no sound card, a build tool) starts it through this runner: the program and its arguments
// as a list (no shell between), and what the test needs around it as options of one Launch. A
// folder to start in, standard input, output and error from and into files, variables over the
// test's own environment, resource limits, another user, a program it is started behind (such
// as "unshare -n"), a step of the test's own in the child, a timeout, signals sent while it
// runs, and a hold just before a chosen file operation.
//
// How a run ended is one Result: the program's own exit status means only that, since a step
// that fails before the program runs is reported beside it (which step, and the system's
// cause), never as a status of its own.
//
// The hold is the kernel's: the program runs under a seccomp filter that hands each of its
// openat and fsync calls to the test (a user notification) before the kernel does it. The first
// whose file's path holds the chosen text waits there until the test lets it go on; the program
// itself is the one that ships, unchanged, whatever it calls to get there.
#pragma once
#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace program_run {

// A resource limit the program starts under (setrlimit, the soft and the hard limit alike).
struct Limit {
  int resource;  // RLIMIT_NPROC, RLIMIT_AS, RLIMIT_FSIZE, RLIMIT_NOFILE, ...
  rlim_t value;
};

struct Launch {
  // The program (a path: no search of PATH) and its arguments.
  std::vector<std::string> args = {};
  // A program the run is started behind, with its own arguments, before args: e.g. what
  // OtherNetworkNamespace gives. Empty: the program itself.
  std::vector<std::string> through = {};
  // The folder it starts in; empty: the test's own.
  std::filesystem::path cwd = {};
  // Standard input from this file; empty: /dev/null, so that no run ever reads the terminal.
  std::filesystem::path in = {};
  // Standard output and error into these files (made, or emptied); one path for both writes
  // both into one file, as "> f 2>&1" does. Empty: the test's own.
  std::filesystem::path out = {}, err = {};
  // NAME=VALUE over the test's own environment; a NAME alone takes it out. SDL's video and
  // audio drivers are always offscreen and dummy, and DISPLAY and WAYLAND_DISPLAY gone, unless
  // an entry here says otherwise: no run opens a window on a screen or a sound card.
  std::vector<std::string> env = {};
  std::vector<Limit> limits = {};
  // The user (and group of the same number) the program runs as, with no supplementary groups;
  // unset: the test's own. UserBoundBy gives nobody where a limit would not bind root.
  std::optional<uid_t> user = {};
  // Run in the child once its folder and its standard files are set, before the limits and the
  // user: system calls only (the test may have threads). False ends the run before the program
  // with Step::kInChild, what failed written to the run's standard error.
  std::function<bool()> inChild = {};
  // Hold the first call (openat, fsync, or either when empty) whose path holds pauseAt.
  std::string pauseAt = {}, pauseCall = {};
  // The program is killed (SIGKILL) when it is still running this long after the test began to
  // wait for its end (Run waits from the start), and the run ends as timed out; zero: no
  // timeout.
  std::chrono::milliseconds timeout{0};
};

// How a run ended.
enum class End : uint8_t {
  kExited,      // the program ended by itself: status is its exit status, 0-255
  kSignalled,   // a signal ended it (signal), one the test sent included
  kTimedOut,    // still running at the launch's timeout: killed
  kNotStarted,  // a step before the program failed (step, error): the program never ran
};

// The steps before the program, in the order the child takes them (the descriptor limit comes
// last, after the filter); the one that failed.
enum class Step : uint8_t {
  kNone,
  kFork,     // the test could not make the child, or the pipes to it
  kFolder,   // the folder to start in
  kInput,    // standard input's file
  kOutput,   // standard output's file
  kError,    // standard error's file
  kInChild,  // the launch's own step said false
  kLimit,    // a resource limit
  kUser,     // becoming the launch's user (root alone may)
  kFilter,   // the seccomp filter of a hold
  kExec,     // starting the program: none there, not runnable by the user, no room under a limit
};

// The value's name, for GoogleTest's messages.
void PrintTo(End end, std::ostream* os);
void PrintTo(Step step, std::ostream* os);

struct Result {
  End end = End::kNotStarted;
  int status = -1;  // the exit status when the program exited, else -1
  int signal = 0;   // the signal that ended it (SIGKILL for a timeout)
  Step step = Step::kNone;
  int error = 0;  // the errno of the step that failed
  std::chrono::milliseconds took{0};

  bool Exited() const { return end == End::kExited; }
  // "exit status 1", "ended by Terminated", "timed out after 60000 ms", "not started: becoming
  // user 65534: Operation not permitted": for a test's failure messages.
  std::string Describe() const;
};

// One program run in a child process. The constructor starts it (and returns once the program
// is running, or once a step before it failed); the destructor kills it when it is still
// running.
class ProgramRun {
 public:
  explicit ProgramRun(const Launch& launch);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Whether the program is running (and, when it is to be held, watched).
  bool Started() const;
  // The path of the operation it is held at once it is; empty when it ended first, or after a
  // minute without getting there.
  std::string AwaitPause();
  // Lets a held operation go on (and every later one: only the first is held).
  void Resume();
  // The exit status once it ended; -1 when it did not exit by itself (see Outcome).
  int AwaitEnd();
  // Sends it the signal, while it runs.
  void Signal(int sig);
  // The exit status once a stop signal (SIGTERM) asked it to end; a held operation is let go.
  int Stop();
  // Whether it is still running.
  bool Running();
  // How it ended (after AwaitEnd, Stop, or Running false), or which step failed.
  const Result& Outcome() const { return result_; }
  pid_t Pid() const { return pid_; }

 private:
  void Ended(int status);
  void Supervise();

  Result result_;
  std::chrono::milliseconds timeout_;
  std::chrono::steady_clock::time_point started_;
  std::string pauseAt_, pauseCall_;
  pid_t pid_ = -1;
  int listener_ = -1;
  bool ended_ = false, held_ = false;
  std::thread supervisor_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string pausedAt_;
  bool resumed_ = false, stop_ = false, watchEnded_ = false;
};

// The launch run to its end.
Result Run(const Launch& launch);

// The words of a command line as a shell splits them, for tests that write a run's arguments as
// one line: blanks part them, double quotes keep blanks in a word, and a backslash keeps the
// next character (inside quotes only before ", \, $ and `). Everything else a shell would do
// (single quotes, variables, `...`, globs, redirections, pipes) throws std::invalid_argument,
// so that a line meant for a shell never runs as something else.
std::vector<std::string> Words(std::string_view line);

// The launch's program and these arguments, then the words of a line of more.
std::vector<std::string> Command(std::vector<std::string> first, std::string_view more = {});

// The path of a program on PATH; empty when there is none.
std::string OnPath(const std::string& name);

// How to start a program in another network namespace here: "unshare -n" as root, "unshare -rn"
// in a user namespace of its own; empty (with why) when neither works.
std::vector<std::string> OtherNetworkNamespace(std::string& why);

// nobody: the user a run takes where a limit would not bind root.
inline constexpr uid_t kNobody = 65534;

// True when the limit binds this process's own user: RLIMIT_NPROC does not bind root.
bool LimitBindsUs(int resource);
// The user a run under that limit must take for the limit to bind it: nobody when it would not
// bind us, else none (our own).
std::optional<uid_t> UserBoundBy(int resource);
// A folder a run under that limit can write in: handed to nobody (its parents opened to it)
// where UserBoundBy gives nobody. False when it cannot be made so.
bool MakeWritableUnderLimit(const std::filesystem::path& folder, int resource);
// The folder (made if need be) handed to the user, the folders above it opened to others up to
// the system's temporary folder (a temporary folder is made for its owner alone). False when it
// cannot be handed over.
bool GiveFolderTo(const std::filesystem::path& folder, uid_t uid);
// A copy of the program in folder that any user may run (the checkout it was built in may lie
// under folders only their owner passes through); empty on failure.
std::string CopyForAnyUser(const std::string& program, const std::filesystem::path& folder);

}  // namespace program_run
