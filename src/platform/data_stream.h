// The one small reader and writer of the game's own files and its "DATA" resources. Files are
// written whole or not at all: a write goes to a temporary file beside the target, which replaces
// the target only when every write succeeded.
#pragma once
#include <cstdint>

#include "platform/sys/files.h"

class DataStream {
 public:
  DataStream();
  ~DataStream();
  DataStream(const DataStream&) = delete;
  DataStream& operator=(const DataStream&) = delete;

  // Clears the header (an open file is dropped, an unfinished write discarded); the error stays.
  void Reset();
  // Kept as part of the stream's interface although the game does not call it.
  int32_t OpenResource(uint16_t id);
  int32_t OpenForRead(const char* path);
  int32_t CreateForWrite(const char* path);
  // 1 on success; a read past the end of a resource or a file fails.
  int32_t Read(void* buffer, uint32_t count);
  int32_t Write(const void* buffer, uint32_t count);
  // A written file: puts it in place and says whether it is whole (1) or not (0); the old file
  // stays untouched on 0. Other modes: 1.
  int32_t Commit();
  // Closes, putting a written file in place when every write succeeded. Always 0.
  int32_t Close();

  uint32_t mode = 0;  // 0 closed, 1 resource block, 2 reading a file, 3 writing a file
  const uint8_t* blockBase = nullptr;
  const uint8_t* cursor = nullptr;
  const uint8_t* blockEnd = nullptr;
  sys::fs::File file;
  char errorText[1024] = {};

 private:
  void SetErrorText(const char* text);
  bool writeFailed_ = false;
  bool committed_ = false;
};
