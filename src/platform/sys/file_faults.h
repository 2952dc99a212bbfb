// A test hook in the file service: the headless runner and the tests make chosen file operations
// fail, to prove that every file the game writes ends up whole or not at all. The game itself
// never installs one; the default fails nothing.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sys::fs {

enum class FileOp {
  kCreate,  // creating a file (the temporary of an atomic write, or the file itself)
  kWrite,   // one Write call: nothing of it stored
  kShort,   // one Write call: only part of it stored, as on a full disk
  kSync,    // flushing a written file to the disk before it replaces the old one
  kClose,   // closing a written file
  kRename,  // putting the temporary in place of the target
};

// Asked before every operation with the target's path (never the temporary's); true makes it fail.
class FileFaultHook {
 public:
  virtual ~FileFaultHook() = default;
  virtual bool Fails(FileOp, const std::string& /*path*/) { return false; }
};

// The hook in use; nullptr puts back the one that fails nothing.
void SetFileFaultHook(FileFaultHook* hook);
FileFaultHook& FileFaults();

const char* FileOpName(FileOp op);
std::optional<FileOp> FileOpFromName(const std::string& name);
// The last part of a path, the name the plan matches on.
std::string BaseName(const std::string& path);

// "NAME:OP:N": the Nth operation OP on the file NAME fails.
struct FileFault {
  std::string name;
  FileOp op = FileOp::kWrite;
  int nth = 1;
};
std::optional<FileFault> ParseFileFault(const std::string& text);

// Counts the operations on every file by name and fails those its faults name.
class FileFaultPlan : public FileFaultHook {
 public:
  FileFaultPlan() = default;
  explicit FileFaultPlan(std::vector<FileFault> faults) : faults_(std::move(faults)) {}
  void Add(const FileFault& fault) { faults_.push_back(fault); }
  bool Fails(FileOp op, const std::string& path) override;
  // Every operation asked about, in order, with the name it was on.
  const std::vector<std::pair<std::string, FileOp>>& Log() const { return log_; }
  int Failed() const { return failed_; }

 private:
  std::vector<FileFault> faults_;
  std::map<std::pair<std::string, FileOp>, int> counts_;
  std::vector<std::pair<std::string, FileOp>> log_;
  int failed_ = 0;
};

}  // namespace sys::fs
