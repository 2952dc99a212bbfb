// Files and folders. Paths are used as given, in this system's own form: a back-slash is part of
// a name, except within the held user-data folder (HoldFolder), which is reached through a
// handle on it. Nothing in the system layer writes outside the user-data folder (the
// single-instance locks write no file at all).
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sys::fs {

// The longest path the system takes: PATH_MAX less the terminating zero.
inline constexpr size_t kMaxPathLength = 4095;

std::string CurrentFolder();
std::string ProgramFolder();  // the folder of the running executable

// From now on, a path that starts with the folder's (as given, or made absolute from the current
// folder) names a file in that very folder, reached through a handle on it opened from handle (a
// descriptor of the folder, the caller's): the reads and writes of the run go on into the folder
// that was locked even when its path comes to lead elsewhere (the folder renamed, another made
// in its place); a folder deleted takes no new file. False (errno set) when no handle can be
// opened. Taking another lets go of the first.
bool HoldFolder(const std::string& folder, int handle);
// Ends the hold on that folder (named as it was held); a hold on another folder stays.
void LetGoOfFolder(const std::string& folder);

bool Exists(const std::string& path);
bool Remove(const std::string& path);
// The last-write time in local time; nullopt when the file does not exist.
std::optional<std::tm> LastWriteTime(const std::string& path);

// A file opened for reading, or created for writing. A file created with atomic = true is
// written to a temporary file beside the target and renamed over it by Commit(); closing without
// a successful Commit() removes the temporary and leaves the old file as it was. The file
// operations ask the fault hook (file_faults.h) first, so that tests can make any of them fail.
class File {
 public:
  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Only a plain file opens for reading: a FIFO, device or folder of that name fails at once.
  bool OpenRead(const std::string& path);
  bool Create(const std::string& path, bool atomic);
  bool IsOpen() const { return fd_ >= 0; }
  // Reads or writes exactly count bytes; a short read or write fails with its own error text.
  bool Read(void* buffer, uint32_t count);
  bool Write(const void* buffer, uint32_t count);
  uint64_t Size() const;
  // Where the hole of a sparse file that offset at lies in ends, as far as the file system tells:
  // the first offset from at on where data may stand (the file's end when the hole runs to it);
  // at itself where data stands or the file system cannot tell. A hole reads as zero bytes. The
  // read position stays where it was.
  uint64_t HoleEnd(uint64_t at) const;
  // Moves the read position to at; false with its error text when it cannot.
  bool Seek(uint64_t at);
  // Ends a write: an atomic one is flushed to the disk, closed and renamed over the target, any
  // other closed. True only when the file is whole; a failed write, flush, close or rename fails.
  bool Commit();
  // An atomic write whose reader checks what it reads may skip the flush of the file and of its
  // folder at Commit: a crash can then leave it damaged, never under a half-made name. Its writer
  // flushes the folder once after a batch of them (SyncFolder).
  void SkipFlushOnCommit() { flush_ = false; }
  void Close();
  const std::string& ErrorText() const { return error_; }

 private:
  // The write is over (renamed, or its temporary removed): a stop's end may go on.
  void EndWrite();

  int fd_ = -1;
  int dir_ = -100;  // what name_ and temp_ are relative to (AT_FDCWD, or the held folder)
  bool atomic_ = false;
  bool failed_ = false;
  bool flush_ = true;
  bool writing_ = false;  // created for writing and not yet committed or closed (stop_signals.h)
  std::string path_, name_, temp_, error_;
};

// Flushes a folder's entries to the disk (folder ends in '/' or names the folder itself).
void SyncFolder(const std::string& folder);

// Reads a whole file, or its first limit bytes when it is longer (a reader asks for no more than
// its format can hold); nullopt when it cannot be read or is not a plain file, with error (when
// given) saying why.
std::optional<std::vector<uint8_t>> ReadAll(const std::string& path, uint32_t limit = UINT32_MAX,
                                            std::string* error = nullptr);
// Writes a whole file through a temporary file and a rename.
// An atomic write's temporary is the target's name, this mark and six random characters.
inline constexpr char kTemporaryMark[] = ".tmp-";
// True when name is a temporary of that pattern, with the name of the file it was for.
bool IsTemporaryOf(std::string_view name, std::string_view& target);
// Removes the plain files in the folder (ending in '/') that are temporaries of a target isOurs
// accepts, as a write cut off by a kill leaves them; the number removed. Nothing else is touched.
int RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view)>& isOurs);
// Whether a new file can be made in the folder (ending in '/'): a file of a new name is created
// exclusively, closed and removed; nothing already there is opened. When it cannot, error (when
// given) is the system's reason: ENOENT for a folder that is not there, ENAMETOOLONG for a name
// in the path longer than the file system takes.
bool CanCreateFileIn(const std::string& folder, int* error = nullptr);
// Removes the file only when it is a plain file (a link, a folder or a device of that name stays).
bool RemovePlainFile(const std::string& path);

bool WriteAllAtomic(const std::string& path, const void* data, size_t size, std::string* error = nullptr);

}  // namespace sys::fs
