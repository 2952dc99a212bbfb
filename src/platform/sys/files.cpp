#include "platform/sys/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/sys/file_faults.h"
#include "platform/sys/stop_signals.h"

namespace sys::fs {

static_assert(kMaxPathLength + 1 == PATH_MAX);
static_assert(AT_FDCWD == -100, "File's dir_ starts as the current folder");
namespace {

std::string ErrnoText(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// True (errno set as the system would) when the fault hook makes this operation fail.
bool Injected(FileOp op, const std::string& path, int error) {
  if (!FileFaults().Fails(op, path)) return false;
  errno = error;
  return true;
}

// The user-data folder held open (HoldFolder): its path as given and made absolute, each ending
// in '/', and the handle on it.
struct HeldFolder {
  std::string given, absolute;
  int fd = -1;
};
HeldFolder g_held;

// Where a path is reached: relative to the held folder when it lies in it, else as given.
struct At {
  int dir = AT_FDCWD;
  std::string name;  // relative to dir; "." for the held folder itself
};

At Locate(const std::string& path) {
  if (g_held.fd >= 0) {
    for (const std::string* prefix : {&g_held.given, &g_held.absolute}) {
      if (prefix->empty() || path.compare(0, prefix->size(), *prefix) != 0) continue;
      const std::string rest = path.substr(prefix->size());
      return {g_held.fd, rest.empty() ? "." : rest};
    }
  }
  return {AT_FDCWD, path};
}

// Flushes the folder named relative to dir ("." for dir itself) to the disk. Where it cannot be
// opened or flushed there is nothing better to do: the new file is already in place.
void SyncFolderAt(int dir, const std::string& folder) {
  if (folder == "." && dir != AT_FDCWD) {
    fsync(dir);
    return;
  }
  const int fd = openat(dir, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The rename itself is only lasting once the folder's entry is on the disk too.
void SyncFolderOf(const At& at) {
  const size_t slash = at.name.rfind('/');
  SyncFolderAt(at.dir, slash == std::string::npos ? "." : at.name.substr(0, slash + 1));
}

// Creates a file of a new name in dir: the name's last six characters ("XXXXXX") become random
// letters and digits until one is new, as mkstemp does, but relative to a folder's handle.
int CreateUnique(int dir, std::string& name, int flags) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr size_t kSuffix = 6;
  if (name.size() < kSuffix) {
    errno = EINVAL;
    return -1;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    uint8_t noise[kSuffix];
    if (getrandom(noise, sizeof noise, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof noise)) {
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      uint64_t mix = static_cast<uint64_t>(now.tv_nsec) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(getpid());
      for (uint8_t& byte : noise) byte = static_cast<uint8_t>(mix >>= 8);
    }
    for (size_t i = 0; i < kSuffix; ++i) name[name.size() - kSuffix + i] = kLetters[noise[i] % (sizeof kLetters - 1)];
    const int fd = openat(dir, name.c_str(), flags | O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

std::string CurrentFolder() {
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer)) return {};
  std::string folder = buffer;
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string ProgramFolder() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  std::string path(buffer, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool HoldFolder(const std::string& folder, int handle) {
  const int fd = openat(handle, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  if (g_held.fd >= 0) close(g_held.fd);
  g_held.fd = fd;
  g_held.given = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  g_held.absolute = g_held.given.empty() || g_held.given[0] == '/' ? g_held.given : CurrentFolder() + g_held.given;
  return true;
}

void LetGoOfFolder(const std::string& folder) {
  if (g_held.fd < 0 || g_held.given != (folder.empty() || folder.back() == '/' ? folder : folder + "/")) return;
  close(g_held.fd);
  g_held = HeldFolder{};
}

bool Exists(const std::string& path) {
  const At at = Locate(path);
  struct stat st;
  return fstatat(at.dir, at.name.c_str(), &st, 0) == 0;
}

bool Remove(const std::string& path) {
  const At at = Locate(path);
  return unlinkat(at.dir, at.name.c_str(), 0) == 0;
}

std::optional<std::tm> LastWriteTime(const std::string& path) {
  const At at = Locate(path);
  struct stat st;
  if (fstatat(at.dir, at.name.c_str(), &st, 0) != 0) return std::nullopt;
  std::tm local{};
  if (!localtime_r(&st.st_mtime, &local)) return std::nullopt;
  return local;
}

File::~File() { Close(); }

bool File::OpenRead(const std::string& path) {
  Close();
  path_ = path;
  atomic_ = false;
  failed_ = false;
  error_.clear();
  // Opened without waiting, so that a FIFO or a device under a user file's name cannot hold the
  // game in open(); anything but a plain file is then refused like a damaged one.
  const At at = Locate(path_);
  fd_ = openat(at.dir, at.name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    error_ = ErrnoText("cannot open", path_);
    return false;
  }
  struct stat st;
  if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    error_ = "not a regular file: " + path_;
    Close();
    return false;
  }
  const int flags = fcntl(fd_, F_GETFL);
  if (flags >= 0) fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
  return true;
}

namespace {

// A missing target, a plain file or a link (the link itself is replaced, not what it names).
bool ReplaceableByRename(const At& at) {
  struct stat st {};
  if (fstatat(at.dir, at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return true;
  return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode);
}

}  // namespace

bool File::Create(const std::string& path, bool atomic) {
  Close();
  path_ = path;
  atomic_ = atomic;
  failed_ = false;
  error_.clear();
  temp_.clear();
  if (Injected(FileOp::kCreate, path_, EACCES)) {
    error_ = ErrnoText("cannot create", path_);
    return false;
  }
  const At at = Locate(path_);
  dir_ = at.dir;
  name_ = at.name;
  // Marked before anything is made, so that a stop's end never falls between the temporary's
  // creation and its rename or removal.
  NoteWriteBegun();
  writing_ = true;
  if (atomic && !ReplaceableByRename(at)) {
    // A rename would put a plain file in place of a device, a pipe or a folder (as root even
    // /dev/null): such a target is refused instead of replaced.
    error_ = "cannot replace " + path_ + ": not a regular file";
    EndWrite();
    return false;
  }
  if (atomic) {
    // The temporary sits beside the target so that the rename stays on one file system.
    temp_ = name_ + kTemporaryMark + "XXXXXX";
    fd_ = CreateUnique(dir_, temp_, 0);
    if (fd_ >= 0) fchmod(fd_, 0644);
  } else {
    fd_ = openat(dir_, name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
  if (fd_ < 0) {
    error_ = ErrnoText("cannot create", path_);
    temp_.clear();
    EndWrite();
  }
  return fd_ >= 0;
}

void File::EndWrite() {
  if (!writing_) return;
  writing_ = false;
  NoteWriteEnded();
}

bool File::Read(void* buffer, uint32_t count) {
  if (fd_ < 0) {
    error_ = "read from a file that is not open";
    return false;
  }
  auto* p = static_cast<uint8_t*>(buffer);
  uint32_t done = 0;
  while (done < count) {
    ssize_t n = read(fd_, p + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error_ = ErrnoText("cannot read", path_);
      return false;
    }
    if (n == 0) {
      error_ = "short read from " + path_ + ": " + std::to_string(done) + " of " +
               std::to_string(count) + " bytes";
      return false;
    }
    done += static_cast<uint32_t>(n);
  }
  return true;
}

bool File::Write(const void* buffer, uint32_t count) {
  if (fd_ < 0) {
    error_ = "write to a file that is not open";
    return false;
  }
  if (failed_) {
    error_ = "write after a failed write to " + path_;
    return false;
  }
  const auto* p = static_cast<const uint8_t*>(buffer);
  if (Injected(FileOp::kWrite, path_, ENOSPC)) {
    failed_ = true;
    error_ = ErrnoText("cannot write", path_);
    return false;
  }
  // A short write stores the first half and then meets a full disk.
  const bool shortWrite = FileFaults().Fails(FileOp::kShort, path_);
  const uint32_t stored = shortWrite ? count / 2 : count;
  uint32_t done = 0;
  while (done < stored) {
    ssize_t n = write(fd_, p + done, stored - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      error_ = n < 0 ? ErrnoText("cannot write", path_)
                     : "short write to " + path_ + ": " + std::to_string(done) + " of " +
                           std::to_string(count) + " bytes";
      return false;
    }
    done += static_cast<uint32_t>(n);
  }
  if (shortWrite) {
    failed_ = true;
    error_ = "short write to " + path_ + ": " + std::to_string(done) + " of " + std::to_string(count) +
             " bytes";
    return false;
  }
  return true;
}

uint64_t File::Size() const {
  struct stat st;
  if (fd_ < 0 || fstat(fd_, &st) != 0) return 0;
  return static_cast<uint64_t>(st.st_size);
}

uint64_t File::HoleEnd(uint64_t at) const {
  if (fd_ < 0 || at > static_cast<uint64_t>(INT64_MAX)) return at;
  const off_t here = lseek(fd_, 0, SEEK_CUR);
  if (here < 0) return at;
  uint64_t end = at;
  const off_t data = lseek(fd_, static_cast<off_t>(at), SEEK_DATA);
  if (data >= 0)
    end = std::max(at, static_cast<uint64_t>(data));
  else if (errno == ENXIO)  // no data from at to the end: a hole runs to it (or at is past it)
    end = std::max(at, Size());
  lseek(fd_, here, SEEK_SET);
  return end;
}

bool File::Seek(uint64_t at) {
  if (fd_ < 0 || at > static_cast<uint64_t>(INT64_MAX) || lseek(fd_, static_cast<off_t>(at), SEEK_SET) < 0) {
    error_ = fd_ < 0 ? "seek in a file that is not open" : ErrnoText("cannot seek in", path_);
    return false;
  }
  return true;
}

bool File::Commit() {
  if (fd_ < 0) {
    if (error_.empty()) error_ = "commit of a file that is not open";
    return false;
  }
  if (failed_) {
    Close();
    return false;
  }
  // The data reaches the disk before the name points at it: a power loss just after the rename
  // must not leave the new name holding a file the disk never got.
  if (atomic_ && flush_ && (Injected(FileOp::kSync, path_, EIO) || fsync(fd_) != 0)) {
    error_ = ErrnoText("cannot flush", path_);
    Close();
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  const bool closeFault = Injected(FileOp::kClose, path_, EIO);
  if (close(fd) != 0 || closeFault) {
    if (closeFault) errno = EIO;
    error_ = ErrnoText("cannot close", path_);
    if (!temp_.empty()) unlinkat(dir_, temp_.c_str(), 0);
    temp_.clear();
    EndWrite();
    return false;
  }
  if (!atomic_) {
    EndWrite();
    return true;
  }
  if (Injected(FileOp::kRename, path_, EACCES) || renameat(dir_, temp_.c_str(), dir_, name_.c_str()) != 0) {
    error_ = ErrnoText("cannot replace", path_);
    unlinkat(dir_, temp_.c_str(), 0);
    temp_.clear();
    EndWrite();
    return false;
  }
  temp_.clear();
  if (flush_) SyncFolderOf({dir_, name_});
  EndWrite();
  return true;
}

void SyncFolder(const std::string& folder) {
  const At at = Locate(folder.empty() || folder.back() == '/' ? folder : folder + "/");
  SyncFolderAt(at.dir, at.name.empty() ? "." : at.name);
}

void File::Close() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    unlinkat(dir_, temp_.c_str(), 0);
    temp_.clear();
  }
  EndWrite();
}

std::optional<std::vector<uint8_t>> ReadAll(const std::string& path, uint32_t limit, std::string* error) {
  File file;
  const auto failed = [&] {
    if (error) *error = file.ErrorText();
    return std::nullopt;
  };
  if (!file.OpenRead(path)) return failed();
  const uint64_t size = std::min<uint64_t>(file.Size(), limit);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (size > 0 && !file.Read(bytes.data(), static_cast<uint32_t>(size))) return failed();
  return bytes;
}

bool CanCreateFileIn(const std::string& folder, int* error) {
  int ignored = 0;
  int& reason = error ? *error : ignored;
  reason = 0;
  const std::string target = folder + "test.tmp";
  const WriteUnderWay writing;  // a stop's end waits for the test file's removal
  if (Injected(FileOp::kCreate, target, EACCES)) {
    reason = errno;
    return false;
  }
  // A new name of the writer's temporary pattern, created exclusively and without following a
  // link: nothing already in the folder is opened, emptied or removed by the test.
  At at = Locate(folder + "test" + kTemporaryMark + "XXXXXX");
  const int fd = CreateUnique(at.dir, at.name, O_NOFOLLOW);
  if (fd < 0) {
    reason = errno;
    return false;
  }
  const bool closeFault = Injected(FileOp::kClose, target, EIO);
  const bool closed = close(fd) == 0 && !closeFault;
  if (!closed) reason = closeFault ? EIO : errno;
  // Removed even when the close failed: the test leaves nothing behind either way.
  if (unlinkat(at.dir, at.name.c_str(), 0) != 0) {
    if (closed) reason = errno;
    return false;
  }
  return closed;
}

namespace {

bool RemovePlainFileAt(int dir, const char* name) {
  struct stat st;
  return fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && unlinkat(dir, name, 0) == 0;
}

}  // namespace

bool RemovePlainFile(const std::string& path) {
  const At at = Locate(path);
  return RemovePlainFileAt(at.dir, at.name.c_str());
}

bool IsTemporaryOf(std::string_view name, std::string_view& target) {
  const std::string_view mark = kTemporaryMark;
  constexpr size_t kSuffix = 6;  // what mkstemp puts in place of "XXXXXX"
  if (name.size() <= mark.size() + kSuffix) return false;
  const size_t at = name.size() - kSuffix - mark.size();
  if (name.substr(at, mark.size()) != mark) return false;
  for (char c : name.substr(name.size() - kSuffix))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  target = name.substr(0, at);
  return true;
}

int RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view)>& isOurs) {
  const At at = Locate(folder.empty() ? "./" : folder);
  const int fd = openat(at.dir, at.name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
  if (!dir) {
    if (fd >= 0) close(fd);
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    std::string_view target;
    if (!IsTemporaryOf(entry->d_name, target) || !isOurs(target)) continue;
    // Only plain files: a link or a folder of that name is not something the writer left.
    if (RemovePlainFileAt(fd, entry->d_name)) ++removed;
  }
  closedir(dir);
  return removed;
}

bool WriteAllAtomic(const std::string& path, const void* data, size_t size, std::string* error) {
  File file;
  bool ok = size <= UINT32_MAX && file.Create(path, true) &&
            (size == 0 || file.Write(data, static_cast<uint32_t>(size))) && file.Commit();
  if (!ok && error) *error = size > UINT32_MAX ? "file too large: " + path : file.ErrorText();
  return ok;
}

}  // namespace sys::fs
