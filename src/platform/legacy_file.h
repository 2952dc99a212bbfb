// The small handle-based file calls the blend-table caches use (create, open, read, write,
// close). A created file is written whole or not at all: it goes to a temporary file beside the
// target and replaces it on Close only when every write succeeded.
#pragma once
#include <cstdint>

namespace lfile {

using Handle = int32_t;
inline constexpr Handle HFILE_ERROR = -1;
inline constexpr uint32_t IO_ERROR = 0xFFFFFFFFu;

Handle Create(const char* path);
Handle Open(const char* path);
// Bytes moved (all of count); IO_ERROR on failure, a short read included.
uint32_t Read(Handle file, void* buffer, uint32_t count);
uint32_t Write(Handle file, const void* buffer, uint32_t count);
// 0 when the file is closed (and a written file put in place); HFILE_ERROR when a written file
// could not be made whole: the old file then stays as it was.
Handle Close(Handle file);

}  // namespace lfile
