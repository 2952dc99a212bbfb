/*
 * Picks the file operations that are to fail, through one process-wide hook that starts as one
 * failing nothing. Text is parsed into faults, a FileFaultPlan holds them, and once set as the
 * hook it counts what it is asked about and answers whether that one fails. The hook is a bare
 * pointer: its owner keeps it alive until another is set.
 */
#include "platform/sys/file_faults.h"

#include <charconv>

namespace sys::fs {
namespace {

FileFaultHook g_noFaults;
FileFaultHook* g_hook = &g_noFaults;

constexpr std::pair<FileOp, const char*> kOpNames[] = {
    {FileOp::kCreate, "create"}, {FileOp::kWrite, "write"},   {FileOp::kShort, "short"},
    {FileOp::kSync, "sync"},     {FileOp::kClose, "close"},   {FileOp::kRename, "rename"},
};

}  // namespace

void SetFileFaultHook(FileFaultHook* hook) { g_hook = hook ? hook : &g_noFaults; }
FileFaultHook& FileFaults() { return *g_hook; }

const char* FileOpName(FileOp op) {
  for (const auto& [o, name] : kOpNames)
    if (o == op) return name;
  return "?";
}

std::optional<FileOp> FileOpFromName(const std::string& name) {
  for (const auto& [o, n] : kOpNames)
    if (name == n) return o;
  return std::nullopt;
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Split from the right, so the name may hold colons itself: "a:b:write:2" gives name "a:b", kWrite
// and 2.
std::optional<FileFault> ParseFileFault(const std::string& text) {
  const size_t last = text.rfind(':');
  if (last == std::string::npos || last == 0) return std::nullopt;
  const size_t middle = text.rfind(':', last - 1);
  if (middle == std::string::npos || middle == 0) return std::nullopt;
  FileFault fault;
  fault.name = text.substr(0, middle);
  const auto op = FileOpFromName(text.substr(middle + 1, last - middle - 1));
  if (!op) return std::nullopt;
  fault.op = *op;
  const char* first = text.data() + last + 1;
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(first, end, fault.nth);
  if (ec != std::errc() || stop != end || first == end || fault.nth < 1) return std::nullopt;
  return fault;
}

bool FileFaultPlan::Fails(FileOp op, const std::string& path) {
  const std::string name = BaseName(path);
  // Counted before comparing, so the first operation is number 1 and a fault fires once; equal
  // names in different folders share a count.
  const int n = ++counts_[{name, op}];
  log_.emplace_back(name, op);
  for (const FileFault& f : faults_)
    if (f.op == op && f.nth == n && f.name == name) {
      ++failed_;
      return true;
    }
  return false;
}

}  // namespace sys::fs
