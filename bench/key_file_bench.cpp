// The start-up's read of a binding file of many records: one that claims 2^31 records in a sparse
// file of a few blocks (its holes passed over unread), and 64 MiB of records written out, every
// byte of them read.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_globals.h"
#include "scene/keys/key_config.h"

namespace {

constexpr size_t kHeader = 40, kRecord = 24;

void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A binding file of `count` records of which only the first `written` are on the disk, the jump's
// key in the last of them; the rest is a hole.
std::string MakeFile(const std::string& folder, uint32_t count, uint32_t written) {
  std::vector<uint8_t> bytes(kHeader + kRecord * written, 0);
  PutU32(bytes, 0, kKeyConfigFormat);
  PutU32(bytes, 4, count);
  for (uint32_t r = 0; r < written; ++r) {
    PutU32(bytes, kHeader + kRecord * r, 0x10);
    PutU32(bytes, kHeader + kRecord * r + 4, r + 1 == written ? static_cast<uint32_t>(BindingId::kJump) : 4242);
  }
  const std::string path = folder + "keyconf1.dat";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const bool ok = fd >= 0 && write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                  ftruncate(fd, static_cast<off_t>(kHeader + uint64_t{kRecord} * count)) == 0;
  if (fd >= 0) close(fd);
  return ok ? path : std::string();
}

void LoadFile(benchmark::State& state, uint32_t count, uint32_t written) {
  char tmpl[] = "/tmp/key-file-bench-XXXXXX";
  if (!mkdtemp(tmpl)) {
    state.SkipWithError("no folder");
    return;
  }
  const std::string folder = std::string(tmpl) + "/";
  const std::string path = MakeFile(folder, count, written);
  if (path.empty()) state.SkipWithError("the file cannot be written");
  for (auto _ : state) {
    KeyConfigScreen screen;
    BuildKeyboardScreen(screen, gg);
    screen.path = path;
    if (screen.Load() != 1 || screen.GetBindingCode(BindingId::kJump) != 0x10) state.SkipWithError("not taken");
  }
  if (written == count) state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kRecord * written);
  std::filesystem::remove_all(folder);
}

void BM_SparseBindingFile(benchmark::State& state) { LoadFile(state, 1u << 31, 6); }
BENCHMARK(BM_SparseBindingFile)->Unit(benchmark::kMicrosecond);

void BM_DenseBindingFile(benchmark::State& state) { LoadFile(state, (64u << 20) / kRecord, (64u << 20) / kRecord); }
BENCHMARK(BM_DenseBindingFile)->Unit(benchmark::kMillisecond);

}  // namespace
