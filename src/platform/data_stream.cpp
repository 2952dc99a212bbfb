/*
 * Reads and writes through one object whose mode decides what each call does: a resource block is
 * copied from memory, a file goes through the system file object. The first failed write is
 * remembered until the stream is closed or reset, which keeps Commit and Close from putting an
 * incomplete file in place.
 */
#include "platform/data_stream.h"

#include <cstdio>
#include <cstring>

#include "platform/sys/resources.h"

DataStream::DataStream() = default;
DataStream::~DataStream() { Close(); }

void DataStream::Reset() {
  // Closed without a Commit, unlike in Close, so a file being written is dropped.
  file.Close();
  mode = 0;
  blockBase = cursor = blockEnd = nullptr;
  writeFailed_ = committed_ = false;
}

int32_t DataStream::OpenResource(uint16_t id) {
  sys::ResourceView view;
  if (!sys::FindResource("DATA", id, view)) return 0;
  blockBase = cursor = view.data;
  blockEnd = view.data + view.size;
  mode = 1;
  return 1;
}

int32_t DataStream::OpenForRead(const char* path) {
  if (!path || !file.OpenRead(path)) {
    SetErrorText(path ? file.ErrorText().c_str() : "no file name");
    return 0;
  }
  mode = 2;
  return 1;
}

int32_t DataStream::CreateForWrite(const char* path) {
  writeFailed_ = committed_ = false;
  if (!path || !file.Create(path, true)) {
    SetErrorText(path ? file.ErrorText().c_str() : "no file name");
    return 0;
  }
  mode = 3;
  return 1;
}

int32_t DataStream::Read(void* buffer, uint32_t count) {
  if (mode == 1) {
    // The block's size is kept, so a damaged resource cannot make a reader run past its end.
    if (count > static_cast<size_t>(blockEnd - cursor)) {
      SetErrorText("read past the end of the resource");
      return 0;
    }
    std::memcpy(buffer, cursor, count);
    cursor += count;
    return 1;
  }
  if (mode == 2) {
    if (!file.Read(buffer, count)) {
      SetErrorText(file.ErrorText().c_str());
      return 0;
    }
  }
  // A closed or writing stream also ends here: 1, with the buffer untouched.
  return 1;
}

int32_t DataStream::Write(const void* buffer, uint32_t count) {
  if (mode != 3) return 1;
  if (writeFailed_ || !file.Write(buffer, count)) {
    // Only the first failure sets the text; later writes are refused without hiding its cause.
    if (!writeFailed_) SetErrorText(file.ErrorText().c_str());
    writeFailed_ = true;
    return 0;
  }
  return 1;
}

int32_t DataStream::Commit() {
  if (mode != 3) return 1;
  if (committed_) return 1;
  if (writeFailed_) return 0;
  if (!file.Commit()) {
    SetErrorText(file.ErrorText().c_str());
    // Marks the stream failed so that Close does not try the commit again.
    writeFailed_ = true;
    return 0;
  }
  committed_ = true;
  return 1;
}

int32_t DataStream::Close() {
  // The destructor comes through here too, so a written file is put in place even when nobody
  // called Commit.
  if (mode == 3 && !committed_ && !writeFailed_) Commit();
  // A stream that never opened has no file to close (and never touches descriptor 0).
  if (mode == 2 || mode == 3) file.Close();
  mode = 0;
  blockBase = cursor = blockEnd = nullptr;
  writeFailed_ = committed_ = false;
  return 0;
}

void DataStream::SetErrorText(const char* text) {
  std::snprintf(errorText, sizeof errorText, "%s", text && text[0] ? text : "file operation failed");
}
