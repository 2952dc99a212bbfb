// The runner's own count of live heap blocks and the allocator's bytes in use, for the memory
// report of a soak run. In the optimised build the program's operator new and delete are
// replaced by counting ones; under AddressSanitizer the sanitizer's allocation hooks count every
// block instead (its allocator is the one in use there).
#pragma once
#include <cstdint>

namespace runner {

int64_t LiveHeapBlocks();
int64_t HeapBytesInUse();

}  // namespace runner
