#include "platform/sys/resources.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

namespace sys {

namespace {

// The pages of the last resource found. Only resource bytes' pages are ever advised: they lie in
// the executable's read-only segment, whose pages are clean copies of the file, so the kernel
// reads them back on the next touch.
struct HeldPages {
  std::mutex mutex;
  uintptr_t begin = 0, end = 0;
  bool touched = false;  // some resource found since the last release
};

HeldPages& Held() {
  static HeldPages held;
  return held;
}

uintptr_t PageSize() {
  static const uintptr_t size = [] {
    const long s = sysconf(_SC_PAGESIZE);
    return s > 0 ? static_cast<uintptr_t>(s) : uintptr_t{4096};
  }();
  return size;
}

// The pages from the first resource byte to the last.
std::pair<uintptr_t, uintptr_t> Block() {
  static const std::pair<uintptr_t, uintptr_t> block = [] {
    uintptr_t first = UINTPTR_MAX, last = 0;
    for (const ResourceEntry& e : AllResources()) {
      if (e.end <= e.begin) continue;
      first = std::min(first, reinterpret_cast<uintptr_t>(e.begin));
      last = std::max(last, reinterpret_cast<uintptr_t>(e.end));
    }
    const uintptr_t page = PageSize();
    return first < last ? std::pair{first / page * page, (last + page - 1) / page * page} : std::pair{uintptr_t{0}, uintptr_t{0}};
  }();
  return block;
}

void Advise(uintptr_t begin, uintptr_t end) {
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

// How far from a touched page the kernel may have mapped others: it maps the pages around a
// fault, 64 KB of them by default; a larger setting only leaves a few more until the next release.
constexpr uintptr_t kFaultAround = 64 * 1024;

// The pages the resource held before may have brought in, advised away, but [begin, end); then
// [begin, end) is held. Only the neighbourhood of the last one, not the whole block: a lookup
// comes for every picture and sound at start-up, and the release after each batch covers the rest.
void Hold(uintptr_t begin, uintptr_t end) {
  HeldPages& held = Held();
  std::lock_guard lock(held.mutex);
  if (held.begin < held.end) {
    const auto [first, last] = Block();
    const uintptr_t from = std::max(first, held.begin > kFaultAround ? held.begin - kFaultAround : 0);
    const uintptr_t to = std::min(last, held.end + kFaultAround);
    Advise(from, std::min(begin, to));
    Advise(std::max(end, from), to);
  }
  held.begin = begin;
  held.end = end;
  held.touched = true;
}

}  // namespace

std::span<const ResourceEntry> AllResources() {
  return {detail::kResourceTable, detail::kResourceCount};
}

bool FindResource(std::string_view type, uint32_t id, ResourceView& out) {
  auto all = AllResources();
  // The table is sorted by type name, then by id.
  auto less = [](const ResourceEntry& e, std::pair<std::string_view, uint32_t> key) {
    std::string_view t(e.type);
    return t < key.first || (t == key.first && e.id < key.second);
  };
  auto it = std::lower_bound(all.begin(), all.end(), std::pair{type, id}, less);
  if (it == all.end() || std::string_view(it->type) != type || it->id != id) return false;
  out.data = it->begin;
  out.size = it->Size();
  const uintptr_t page = PageSize();
  const auto begin = reinterpret_cast<uintptr_t>(it->begin), end = reinterpret_cast<uintptr_t>(it->end);
  if (end > begin) Hold(begin / page * page, (end + page - 1) / page * page);
  return true;
}

size_t ReleaseResourcePages() {
  HeldPages& held = Held();
  std::lock_guard lock(held.mutex);
  const size_t bytes = held.end - held.begin;
  if (held.touched) {
    const auto [first, last] = Block();
    Advise(first, last);
  }
  held.begin = held.end = 0;
  held.touched = false;
  return bytes;
}

}  // namespace sys
