/*
 * Exercises DataStream in its read, write and resource modes, with 1 as the success result and 0
 * as failure. Each file test gets its own temporary folder and checks results through sys::fs, so
 * a stream is not judged by its own account of what it wrote. The central rule is that written
 * bytes stay out of sight under the target name until Commit or Close, and that a failed write
 * keeps them out for good. The resource test has no folder and compares the stream with the
 * embedded bytes directly.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"

#include "platform/data_stream.h"
#include "platform/sys/files.h"
#include "platform/sys/resources.h"

namespace {

class StreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = MakeTempFolder("tesari_stream").string();
    // A fatal failure here makes gtest skip the test body, so no test builds paths from an empty
    // folder name.
    ASSERT_FALSE(dir.empty());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Path(const char* name) const { return dir + "/" + name; }
  // An unreadable file comes back as an empty vector, the same as an empty file; tests that care
  // about the difference must compare against non-empty contents or call Exists.
  std::vector<uint8_t> Contents(const std::string& path) const {
    auto bytes = sys::fs::ReadAll(path);
    return bytes ? *bytes : std::vector<uint8_t>{};
  }
  std::string dir;
};

// A call that does not fit the stream's mode returns 1 and leaves the caller's buffer alone, so
// success does not prove that bytes moved. The 9s in the buffer expose an unwanted read.
TEST_F(StreamTest, ModesThatDoNotMatchDoNothingAndSucceed) {
  DataStream closed;
  uint8_t buffer[4] = {9, 9, 9, 9};
  EXPECT_EQ(closed.Read(buffer, 4), 1);
  EXPECT_EQ(closed.Write(buffer, 4), 1);
  EXPECT_EQ(buffer[0], 9);
  // Closing a stream that never opened leaves descriptor 0 alone.
  EXPECT_EQ(closed.Close(), 0);
  // F_GETFD yields -1 for a closed descriptor, so this relies on the test process having
  // descriptor 0 open from the start.
  EXPECT_NE(fcntl(0, F_GETFD), -1);

  DataStream writer;
  ASSERT_EQ(writer.CreateForWrite(Path("w.dat").c_str()), 1);
  EXPECT_EQ(writer.mode, 3u);
  EXPECT_EQ(writer.Read(buffer, 4), 1);
  EXPECT_EQ(buffer[0], 9);
  EXPECT_EQ(writer.Write("abc", 3), 1);
  // The writer has to close before the reader opens: without a Commit, the name w.dat only appears
  // at this point.
  writer.Close();

  DataStream reader;
  ASSERT_EQ(reader.OpenForRead(Path("w.dat").c_str()), 1);
  EXPECT_EQ(reader.Write("zzz", 3), 1);
  EXPECT_EQ(reader.Read(buffer, 3), 1);  // to the exact end
  EXPECT_EQ(buffer[2], 'c');
  EXPECT_STREQ(reader.errorText, "");
  EXPECT_EQ(reader.Read(buffer, 1), 0);  // one byte more
  EXPECT_STRNE(reader.errorText, "");
  reader.Close();
  // The mismatched write through the reader reported success, so only the contents show that it
  // changed nothing.
  EXPECT_EQ(Contents(Path("w.dat")), (std::vector<uint8_t>{'a', 'b', 'c'}));

  DataStream missing;
  EXPECT_EQ(missing.OpenForRead(Path("none.dat").c_str()), 0);
  EXPECT_STRNE(missing.errorText, "");
  EXPECT_EQ(missing.mode, 0u);
  // The folder "no" does not exist, so creation fails and the mode stays 0, as after the failed
  // open.
  EXPECT_EQ(missing.CreateForWrite(Path("no/folder.dat").c_str()), 0);
  EXPECT_EQ(missing.mode, 0u);
}

TEST_F(StreamTest, PathsAreUsedAsGiven) {
  DataStream writer;
  const std::string path = Path("usr\\save.dat");  // one name with a back-slash in it
  ASSERT_EQ(writer.CreateForWrite(path.c_str()), 1);
  EXPECT_EQ(writer.Write("x", 1), 1);
  EXPECT_EQ(writer.Commit(), 1);
  writer.Close();
  EXPECT_TRUE(sys::fs::Exists(path));
  // Turning the back-slash into a separator would put the file here, under a folder usr.
  EXPECT_FALSE(sys::fs::Exists(Path("usr/save.dat")));
}

TEST_F(StreamTest, FailedWriteLeavesTheOldFileByteForByte) {
  const std::vector<uint8_t> old = {'o', 'l', 'd', 0, 1, 2, 3};
  ASSERT_TRUE(sys::fs::WriteAllAtomic(Path("system.dat"), old.data(), old.size()));

  // A file-size limit makes the second write fail half-way (EFBIG instead of the signal).
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // SIGXFSZ ends the process by default, so it must be ignored before the limit is lowered.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit drops, which lets the saved value be put back later. The first 3000 bytes
  // fit in 4096; the second block would reach 6000.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  DataStream writer;
  ASSERT_EQ(writer.CreateForWrite(Path("system.dat").c_str()), 1);
  std::vector<uint8_t> block(3000, 'n');
  EXPECT_EQ(writer.Write(block.data(), 3000), 1);
  EXPECT_EQ(writer.Write(block.data(), 3000), 0);
  EXPECT_STRNE(writer.errorText, "");
  EXPECT_EQ(writer.Write("x", 1), 0);  // once failed, the file can no longer be whole
  EXPECT_EQ(writer.Commit(), 0);
  writer.Close();
  // Limit and signal handler belong to the whole process, so both are restored before later tests
  // write files.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(Contents(Path("system.dat")), old);
  // Nothing left beside it: the temporary went with the failure.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);

  // Without a Commit, Close puts a whole file in place.
  DataStream again;
  ASSERT_EQ(again.CreateForWrite(Path("system.dat").c_str()), 1);
  EXPECT_EQ(again.Write("new", 3), 1);
  EXPECT_EQ(Contents(Path("system.dat")), old);  // not before the close
  again.Close();
  EXPECT_EQ(Contents(Path("system.dat")), (std::vector<uint8_t>{'n', 'e', 'w'}));
}

TEST(ResourceStreamTest, ReadsConsecutiveBytesAndStopsAtTheEnd) {
  const sys::ResourceEntry* data = nullptr;
  // The id must fit the uint16_t taken by OpenResource, and 8 bytes are the least that the two
  // reads of 4 below need.
  for (const auto& e : sys::AllResources())
    if (std::string(e.type) == "DATA" && e.id <= 0xFFFF && e.Size() >= 8) {
      data = &e;
      break;
    }
  ASSERT_NE(data, nullptr) << "no DATA resource embedded";
  DataStream stream;
  ASSERT_EQ(stream.OpenResource(static_cast<uint16_t>(data->id)), 1);
  EXPECT_EQ(stream.mode, 1u);
  uint8_t a[4], b[4];
  ASSERT_EQ(stream.Read(a, 4), 1);
  ASSERT_EQ(stream.Read(b, 4), 1);
  EXPECT_EQ(0, std::memcmp(a, data->begin, 4));
  EXPECT_EQ(0, std::memcmp(b, data->begin + 4, 4));
  // A resource of exactly 8 bytes leaves an empty vector here, and the zero-length read that
  // follows must still return 1.
  std::vector<uint8_t> rest(data->Size() - 8);
  EXPECT_EQ(stream.Read(rest.data(), static_cast<uint32_t>(rest.size())), 1);
  EXPECT_EQ(stream.Read(a, 1), 0);  // past the end of the resource
  stream.Close();

  DataStream none;
  EXPECT_EQ(none.OpenResource(1), 0);
  // This failure leaves the error text empty, unlike a failed file open, which has to set it.
  EXPECT_STREQ(none.errorText, "");
}

}  // namespace

