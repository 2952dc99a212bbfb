/*
 * Offers files through small integer handles, which are indices into one shared table of open
 * entries. A handle is either for reading or for writing, and using it the other way gives
 * IO_ERROR. Written files are committed only in Close, so its result must be checked to know
 * whether the file was completed.
 */
#include "platform/legacy_file.h"

#include <memory>
#include <vector>

#include "platform/sys/files.h"

namespace lfile {
namespace {

struct Entry {
  sys::fs::File file;
  bool writing = false;
  bool failed = false;
};

std::vector<std::unique_ptr<Entry>>& Table() {
  static std::vector<std::unique_ptr<Entry>> table;
  return table;
}

// Takes the lowest free slot before growing the table: with handles 0 to 2 given out and 1 closed,
// the next file gets 1.
Handle Add(std::unique_ptr<Entry> open) {
  auto& table = Table();
  for (size_t i = 0; i < table.size(); ++i)
    if (!table[i]) {
      table[i] = std::move(open);
      return static_cast<Handle>(i);
    }
  table.push_back(std::move(open));
  return static_cast<Handle>(table.size() - 1);
}

Entry* Find(Handle h) {
  auto& table = Table();
  return (h >= 0 && static_cast<size_t>(h) < table.size()) ? table[h].get() : nullptr;
}

}  // namespace

Handle Create(const char* path) {
  auto open = std::make_unique<Entry>();
  if (!path || !open->file.Create(path, true)) return HFILE_ERROR;
  open->writing = true;
  return Add(std::move(open));
}

Handle Open(const char* path) {
  auto open = std::make_unique<Entry>();
  if (!path || !open->file.OpenRead(path)) return HFILE_ERROR;
  return Add(std::move(open));
}

uint32_t Read(Handle h, void* buffer, uint32_t count) {
  Entry* open = Find(h);
  if (!open || open->writing) return IO_ERROR;
  if (open->file.Read(buffer, count)) return count;
  return IO_ERROR;
}

uint32_t Write(Handle h, const void* buffer, uint32_t count) {
  Entry* open = Find(h);
  if (!open || !open->writing || open->failed) return IO_ERROR;
  if (!open->file.Write(buffer, count)) {
    // One failed write spoils the file for good: later writes are refused and Close skips the
    // commit.
    open->failed = true;
    return IO_ERROR;
  }
  return count;
}

Handle Close(Handle h) {
  Entry* open = Find(h);
  if (!open) return HFILE_ERROR;
  bool ok = true;
  if (open->writing) ok = !open->failed && open->file.Commit();
  open->file.Close();
  // The slot is emptied, not erased, so the other handles keep their indices.
  Table()[h].reset();
  return ok ? 0 : HFILE_ERROR;
}

}  // namespace lfile
