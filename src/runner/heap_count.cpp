/*
 * Counts the heap blocks now live and reports the bytes in use. With AddressSanitizer the count
 * follows hooks on the runtime's malloc and free; otherwise the global operator new and delete are
 * replaced, so a block taken straight from malloc adds to the bytes but not to the count. Compare
 * counts only within one kind of build.
 */
#include "runner/heap_count.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocator interface (declared here: its header is not always installed).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                              void (*onFree)(const volatile void*));
size_t __sanitizer_get_current_allocated_bytes();
}
#endif

namespace {

// The mixer's device thread may allocate too, hence atomic.
std::atomic<int64_t> g_liveBlocks{0};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)

namespace {

void OnMalloc(const volatile void* p, size_t) {
  // Relaxed order is enough: the counter stands alone and no other data is published through it.
  if (p) g_liveBlocks.fetch_add(1, std::memory_order_relaxed);
}
void OnFree(const volatile void* p) {
  if (p) g_liveBlocks.fetch_sub(1, std::memory_order_relaxed);
}

// Installed before main, so that the count starts with the program.
[[maybe_unused]] const int g_installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);

}  // namespace

namespace runner {
int64_t LiveHeapBlocks() { return g_liveBlocks.load(std::memory_order_relaxed); }
int64_t HeapBytesInUse() { return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes()); }
}  // namespace runner

#else

namespace {

void* Allocate(std::size_t size) {
  // malloc(0) may return null, which would look like a failure here, while operator new owes a
  // non-null pointer even for size 0.
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  // Counted only once the block exists, so a failed request leaves the count as it was.
  g_liveBlocks.fetch_add(1, std::memory_order_relaxed);
  return p;
}
void Free(void* p) noexcept {
  // Deleting null is legal and must not lower the count.
  if (!p) return;
  g_liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // Allocate reports failure by throwing; this form promises null instead.
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
// The size is ignored, as the count is of blocks and free needs only the pointer.
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }

namespace runner {
int64_t LiveHeapBlocks() { return g_liveBlocks.load(std::memory_order_relaxed); }
// mallinfo2 is glibc's own tally, where uordblks is the bytes in allocated blocks.
int64_t HeapBytesInUse() { return static_cast<int64_t>(mallinfo2().uordblks); }
}  // namespace runner

#endif
