#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/sys/files.h"

namespace {

namespace fs = sys::fs;

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tesari-files-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { std::system(("rm -rf " + dir_).c_str()); }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string Slurp(const std::string& path) const {
    auto bytes = fs::ReadAll(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
  }
  int FilesInDir() const {
    return std::atoi(Run("ls -A " + dir_ + " | wc -l").c_str());
  }
  static std::string Run(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
      char buf[256];
      while (fgets(buf, sizeof buf, p)) out += buf;
      pclose(p);
    }
    return out;
  }
  std::string dir_;
};

TEST_F(Files, BackslashPathsReachTheSameFile) {
  EXPECT_EQ(fs::NativePath("usr\\save01.tdx"), "usr/save01.tdx");
  ASSERT_TRUE(fs::WriteAllAtomic(Path("a.dat"), "xyz", 3));
  std::string game = dir_ + "\\a.dat";
  EXPECT_TRUE(fs::Exists(game));
  EXPECT_EQ(Slurp(game), "xyz");
  EXPECT_TRUE(fs::IsDirectory(dir_));
  EXPECT_FALSE(fs::IsDirectory(game));
}

TEST_F(Files, AtomicWriteThatFailsLeavesTheOldFileAlone) {
  ASSERT_TRUE(fs::WriteAllAtomic(Path("system.dat"), "old contents", 12));
  {
    fs::File f;
    ASSERT_TRUE(f.Create(Path("system.dat"), true));
    ASSERT_TRUE(f.Write("new", 3));
    // Dropped without Commit (an error half way through a save): the temporary goes away.
  }
  EXPECT_EQ(Slurp(Path("system.dat")), "old contents");
  EXPECT_EQ(FilesInDir(), 1);

  fs::File f;
  ASSERT_TRUE(f.Create(Path("system.dat"), true));
  ASSERT_TRUE(f.Write("new!", 4));
  EXPECT_EQ(Slurp(Path("system.dat")), "old contents");  // nothing visible before the commit
  ASSERT_TRUE(f.Commit());
  EXPECT_EQ(Slurp(Path("system.dat")), "new!");
  EXPECT_EQ(FilesInDir(), 1);
}

TEST_F(Files, WriteOnAFullDeviceFailsWithItsTextAndCommitRefuses) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  fs::File f;
  ASSERT_TRUE(f.Create("/dev/full", false));
  char block[4096] = {};
  EXPECT_FALSE(f.Write(block, sizeof block) && f.Commit());
  EXPECT_FALSE(f.ErrorText().empty());
  EXPECT_FALSE(f.Commit());
}

TEST_F(Files, CreateInAMissingFolderFails) {
  std::string error;
  EXPECT_FALSE(fs::WriteAllAtomic(Path("no/such/file"), "x", 1, &error));
  EXPECT_NE(error.find("no/such/file"), std::string::npos) << error;
}

TEST_F(Files, ShortReadSaysHowMuchCame) {
  ASSERT_TRUE(fs::WriteAllAtomic(Path("short.dat"), "12345", 5));
  fs::File f;
  ASSERT_TRUE(f.OpenRead(Path("short.dat")));
  EXPECT_EQ(f.Size(), 5u);
  char buf[8];
  EXPECT_FALSE(f.Read(buf, 8));
  EXPECT_NE(f.ErrorText().find("5 of 8"), std::string::npos) << f.ErrorText();
  fs::File missing;
  EXPECT_FALSE(missing.OpenRead(Path("none")));
  EXPECT_FALSE(missing.ErrorText().empty());
  EXPECT_FALSE(fs::ReadAll(Path("none")).has_value());
}

TEST_F(Files, RenameCopyRemoveAndTimes) {
  ASSERT_TRUE(fs::WriteAllAtomic(Path("a"), "one", 3));
  ASSERT_TRUE(fs::WriteAllAtomic(Path("b"), "two", 3));
  EXPECT_TRUE(fs::Rename(Path("a"), Path("b")));  // replaces the target
  EXPECT_FALSE(fs::Exists(Path("a")));
  EXPECT_EQ(Slurp(Path("b")), "one");
  EXPECT_TRUE(fs::Copy(Path("b"), Path("c")));
  EXPECT_EQ(Slurp(Path("c")), "one");
  EXPECT_FALSE(fs::Copy(Path("none"), Path("d")));
  EXPECT_FALSE(fs::Exists(Path("d")));

  // Last-write time in local time: set a known time stamp and read it back.
  std::tm when{};
  when.tm_year = 2003 - 1900; when.tm_mon = 4; when.tm_mday = 17;
  when.tm_hour = 13; when.tm_min = 45; when.tm_sec = 10; when.tm_isdst = -1;
  std::time_t t = std::mktime(&when);
  struct timespec times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, Path("c").c_str(), times, 0), 0);
  auto got = fs::LastWriteTime(Path("c"));
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->tm_year, 103);
  EXPECT_EQ(got->tm_mon, 4);
  EXPECT_EQ(got->tm_mday, 17);
  EXPECT_EQ(got->tm_hour, 13);
  EXPECT_EQ(got->tm_min, 45);
  EXPECT_FALSE(fs::LastWriteTime(Path("none")).has_value());

  EXPECT_TRUE(fs::Remove(Path("c")));
  EXPECT_FALSE(fs::Remove(Path("c")));
}

TEST(Folders, ProgramAndCurrentFoldersEndInASlash) {
  std::string program = fs::ProgramFolder();
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(program.back(), '/');
  EXPECT_TRUE(fs::IsDirectory(program));
  EXPECT_EQ(fs::CurrentFolder().back(), '/');
}

}  // namespace
