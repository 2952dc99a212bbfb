// Drives one file writer through every failure the file service can inject and through being
// killed after each of its operations. Each run happens in a child process, so that a writer that
// ends the program (or is cut off with no clean-up, as a killed process would be) leaves the test
// itself running; the parent then looks at the folder the child left.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/sys/file_faults.h"

namespace fault_run {

using Folder = std::map<std::string, std::vector<uint8_t>>;  // file name -> bytes

inline bool IsTemporary(const std::string& name) { return name.find(".tmp-") != std::string::npos; }

inline Folder Snapshot(const std::filesystem::path& dir, bool withTemporaries = true) {
  Folder files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (!withTemporaries && IsTemporary(name)) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[name] = std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

inline void Restore(const std::filesystem::path& dir, const Folder& files) {
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file()) std::filesystem::remove(entry.path());
  for (const auto& [name, bytes] : files)
    std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// How a child run ended.
struct End {
  bool exited = false;  // by exit or _exit rather than by a signal
  int status = -1;
  std::string fatal;                                        // the fatal message left for the shutdown
  std::string detail;                                       // its detail, when the writer gives one
  std::vector<std::pair<std::string, sys::fs::FileOp>> log;  // the operations the hook was asked about
  int injected = 0;                                         // how many of them it made fail
};

// A writer under test: what it writes, how it is run and how a failure must show.
struct Writer {
  std::filesystem::path folder;
  std::string file;                                     // the target's name as the hook sees it
  std::function<void()> run;                            // runs the writer once
  std::function<std::string()> fatalText = [] { return std::string(); };  // read at the child's end
  // The fatal message's detail, read at the child's end; when given, each failure's detail must
  // name the file and the cause of that failure.
  std::function<std::string()> fatalDetail;
  std::function<void(const End&)> expectFailure;        // checked after every injected failure
  // What the next start reads of the file, as text to compare; empty: nothing checked.
  std::function<std::string()> readBack;
  // A file that a killed writer may leave besides its temporaries and that nothing ever reads.
  std::string leftover;
};

namespace detail {

struct Child {
  int pipe = -1;
  const Writer* writer = nullptr;
  sys::fs::FileFaultPlan* plan = nullptr;
};
inline Child g_child;

inline void Put(const std::string& text) {
  const uint32_t size = static_cast<uint32_t>(text.size());
  (void)!write(g_child.pipe, &size, sizeof size);
  (void)!write(g_child.pipe, text.data(), size);
}

// Sent at the child's end, by the normal return or by an exit from inside the writer.
inline void Report() {
  if (g_child.pipe < 0) return;
  Put(g_child.writer->fatalText());
  Put(g_child.writer->fatalDetail ? g_child.writer->fatalDetail() : std::string());
  std::string log;
  for (const auto& [name, op] : g_child.plan->Log()) log += name + ":" + sys::fs::FileOpName(op) + "\n";
  Put(log);
  Put(std::to_string(g_child.plan->Failed()));
  close(g_child.pipe);
  g_child.pipe = -1;
}

inline bool Get(int fd, std::string& out) {
  uint32_t size = 0;
  if (read(fd, &size, sizeof size) != sizeof size) return false;
  out.resize(size);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = read(fd, out.data() + done, size - done);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Stops the child dead before operation number stopAt (counting from 0): nothing cleans up.
class Killer : public sys::fs::FileFaultPlan {
 public:
  explicit Killer(int stopAt) : stopAt_(stopAt) {}
  bool Fails(sys::fs::FileOp op, const std::string& path) override {
    if (seen_++ == stopAt_) _exit(0);
    return FileFaultPlan::Fails(op, path);
  }

 private:
  int stopAt_, seen_ = 0;
};

}  // namespace detail

inline End RunInChild(const Writer& writer, sys::fs::FileFaultPlan& plan) {
  End end;
  int fds[2];
  if (pipe(fds) != 0) return end;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    detail::g_child = {fds[1], &writer, &plan};
    std::atexit(detail::Report);
    sys::fs::SetFileFaultHook(&plan);
    writer.run();
    detail::Report();
    _exit(0);
  }
  close(fds[1]);
  std::string injected, log;
  if (detail::Get(fds[0], end.fatal) && detail::Get(fds[0], end.detail) && detail::Get(fds[0], log) &&
      detail::Get(fds[0], injected))
    end.injected = std::atoi(injected.c_str());
  close(fds[0]);
  for (size_t at = 0, stop; (stop = log.find('\n', at)) != std::string::npos; at = stop + 1) {
    const std::string line = log.substr(at, stop - at);
    const size_t colon = line.rfind(':');
    end.log.emplace_back(line.substr(0, colon), *sys::fs::FileOpFromName(line.substr(colon + 1)));
  }
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    end.exited = true;
    end.status = WEXITSTATUS(status);
  }
  return end;
}

// The failures that apply to the writer's operations on its file: each operation of each kind,
// and for every write also the short write.
inline std::vector<sys::fs::FileFault> FaultsOf(const End& counted, const std::string& file) {
  std::vector<sys::fs::FileFault> faults;
  std::map<sys::fs::FileOp, int> seen;
  for (const auto& [name, op] : counted.log) {
    if (name != file || op == sys::fs::FileOp::kShort) continue;
    const int nth = ++seen[op];
    faults.push_back({file, op, nth});
    if (op == sys::fs::FileOp::kWrite) faults.push_back({file, sys::fs::FileOp::kShort, nth});
  }
  return faults;
}

inline std::string Describe(const sys::fs::FileFault& f) {
  return f.name + ":" + sys::fs::FileOpName(f.op) + ":" + std::to_string(f.nth);
}

// What the file service says of an injected failure, after the file's path: the system's text
// for the error it injects, or the count of a short write.
inline std::string CauseOf(sys::fs::FileOp op) {
  switch (op) {
    case sys::fs::FileOp::kCreate:
    case sys::fs::FileOp::kRename: return std::strerror(EACCES);
    case sys::fs::FileOp::kWrite: return std::strerror(ENOSPC);
    case sys::fs::FileOp::kShort: return " bytes";
    default: return std::strerror(EIO);
  }
}

inline void ExpectNamesTheFileAndTheCause(const std::string& detail, const sys::fs::FileFault& fault) {
  const size_t file = detail.find(fault.name);
  EXPECT_NE(file, std::string::npos) << "the message does not name the file: \"" << detail << "\"";
  if (file != std::string::npos) {
    EXPECT_NE(detail.find(CauseOf(fault.op), file), std::string::npos) << "nor the cause: \"" << detail << "\"";
  }
}

inline std::string ReadBack(const Writer& w, const Folder& state) {
  Restore(w.folder, state);
  return w.readBack ? w.readBack() : std::string();
}

// The whole check: a clean run first (which must write the file and fail nothing), then every
// failure of the writer's operations on its file, then a kill after each operation.
inline void ExpectWholeOrNothing(const Writer& w) {
  const Folder before = Snapshot(w.folder);
  sys::fs::FileFaultPlan counting;
  const End clean = RunInChild(w, counting);
  ASSERT_TRUE(clean.exited);
  ASSERT_EQ(clean.status, 0) << "the writer failed with no fault: " << clean.fatal;
  EXPECT_EQ(clean.fatal, "");
  const Folder after = Snapshot(w.folder);
  const std::vector<sys::fs::FileFault> faults = FaultsOf(clean, w.file);
  ASSERT_FALSE(faults.empty()) << "the writer did nothing to " << w.file;
  for (const auto& [name, bytes] : after) EXPECT_FALSE(IsTemporary(name)) << name << " left by a clean run";

  for (const sys::fs::FileFault& fault : faults) {
    SCOPED_TRACE(Describe(fault));
    Restore(w.folder, before);
    sys::fs::FileFaultPlan plan({fault});
    const End end = RunInChild(w, plan);
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.injected, 1);
    EXPECT_EQ(Snapshot(w.folder), before) << "the folder changed (or kept a temporary)";
    w.expectFailure(end);
    if (w.fatalDetail) ExpectNamesTheFileAndTheCause(end.detail, fault);
  }

  const std::string oldRead = ReadBack(w, before), newRead = ReadBack(w, after);
  for (int stop = 0; stop <= static_cast<int>(clean.log.size()); ++stop) {
    SCOPED_TRACE("killed after operation " + std::to_string(stop));
    Restore(w.folder, before);
    detail::Killer killer(stop);
    const End end = RunInChild(w, killer);
    EXPECT_TRUE(end.exited);
    Folder left = Snapshot(w.folder, false);
    if (!w.leftover.empty()) left.erase(w.leftover);
    EXPECT_TRUE(left == before || left == after)
        << "a mixture of the old and the new file";
    if (w.readBack) {
      const std::string read = w.readBack();  // with any leftover temporary still in the folder
      EXPECT_TRUE(read == oldRead || read == newRead) << "read back: " << read;
    }
  }
  Restore(w.folder, before);
}

}  // namespace fault_run
