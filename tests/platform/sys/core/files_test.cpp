#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "temp_folder.h"

#include "platform/sys/file_faults.h"
#include "platform/sys/files.h"

namespace {

namespace fs = sys::fs;

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempFolder("tesari_files").string();
    ASSERT_FALSE(dir_.empty());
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

TEST_F(Files, PathsAreUsedAsGivenWithABackslashPartOfTheName) {
  ASSERT_EQ(mkdir(Path("a").c_str(), 0755), 0);
  ASSERT_TRUE(fs::WriteAllAtomic(Path("a\\b.dat"), "xyz", 3));
  EXPECT_EQ(Slurp(Path("a\\b.dat")), "xyz");
  EXPECT_FALSE(fs::Exists(Path("a/b.dat")));
}

// What may stand under a user file's name besides a plain file: each is refused at once (no
// wait in open() for a writer that never comes), as a missing file is.
TEST_F(Files, OnlyAPlainFileOpensForReading) {
  ASSERT_TRUE(fs::WriteAllAtomic(Path("plain"), "ok", 2));
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
  ASSERT_EQ(mkdir(Path("folder").c_str(), 0755), 0);
  ASSERT_EQ(symlink(Path("plain").c_str(), Path("link").c_str()), 0);
  ASSERT_EQ(symlink(Path("gone").c_str(), Path("dangling").c_str()), 0);
  struct Case {
    const char* name;
    bool opens;
  };
  for (Case c : {Case{"plain", true}, Case{"link", true}, Case{"fifo", false}, Case{"folder", false},
                 Case{"dangling", false}}) {
    SCOPED_TRACE(c.name);
    const std::string path = Path(c.name);
    fs::File f;
    EXPECT_EQ(f.OpenRead(path), c.opens);
    EXPECT_EQ(fs::ReadAll(path).has_value(), c.opens);
    if (!c.opens) {
      EXPECT_FALSE(f.ErrorText().empty());
    }
  }
  // The plain file opened that way reads as any other: blocking was only for the open.
  fs::File f;
  ASSERT_TRUE(f.OpenRead(Path("plain")));
  char two[2];
  EXPECT_TRUE(f.Read(two, 2));
}

TEST_F(Files, ReadAllStopsAtItsLimit) {
  ASSERT_TRUE(fs::WriteAllAtomic(Path("long"), "0123456789", 10));
  EXPECT_EQ(Slurp(Path("long")), "0123456789");
  auto head = fs::ReadAll(Path("long"), 4);
  ASSERT_TRUE(head);
  EXPECT_EQ(std::string(head->begin(), head->end()), "0123");
  EXPECT_EQ(fs::ReadAll(Path("long"), 64)->size(), 10u);
}

// The write test makes a file of its own and touches nothing that is there: not a user's file,
// not the target of a link, and a folder or a dangling link of any name does not stop it.
TEST_F(Files, CanCreateFileInTouchesNothingAlreadyThere) {
  ASSERT_TRUE(fs::WriteAllAtomic(Path("target"), "keep", 4));
  ASSERT_TRUE(fs::WriteAllAtomic(Path("test.tmp"), "mine", 4));
  ASSERT_EQ(symlink(Path("target").c_str(), Path("test.tmp-link").c_str()), 0);
  EXPECT_TRUE(fs::CanCreateFileIn(dir_ + "/"));
  EXPECT_EQ(Slurp(Path("target")), "keep");
  EXPECT_EQ(Slurp(Path("test.tmp")), "mine");
  EXPECT_EQ(FilesInDir(), 3);

  std::system(("rm -f " + Path("test.tmp")).c_str());
  ASSERT_EQ(mkdir(Path("test.tmp").c_str(), 0755), 0);
  EXPECT_TRUE(fs::CanCreateFileIn(dir_ + "/"));
  std::system(("rm -rf " + Path("test.tmp")).c_str());
  ASSERT_EQ(symlink(Path("gone").c_str(), Path("test.tmp").c_str()), 0);
  EXPECT_TRUE(fs::CanCreateFileIn(dir_ + "/"));
  EXPECT_FALSE(fs::Exists(Path("gone")));
  EXPECT_EQ(FilesInDir(), 3);

  EXPECT_FALSE(fs::CanCreateFileIn(dir_ + "/missing/"));
  ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
  if (geteuid() != 0) {
    EXPECT_FALSE(fs::CanCreateFileIn(dir_ + "/"));
  }
  chmod(dir_.c_str(), 0755);
}

// A refusal says why, as the system said it: what the start-up tells the player rests on it.
TEST_F(Files, CanCreateFileInGivesTheReasonOfARefusal) {
  ASSERT_TRUE(fs::WriteAllAtomic(Path("plain"), "x", 1));
  const std::string longest(255, 'n'), tooLong(256, 'n');
  ASSERT_EQ(mkdir(Path(longest).c_str(), 0755), 0);
  struct Case {
    std::string folder;
    int error;
  };
  const Case cases[] = {
      {dir_ + "/", 0},
      {dir_ + "/" + longest + "/", 0},
      {dir_ + "/missing/", ENOENT},
      {dir_ + "/missing/deeper/", ENOENT},
      {dir_ + "/plain/", ENOTDIR},
      {dir_ + "/" + tooLong + "/", ENAMETOOLONG},
      {dir_ + "/" + tooLong + "/usr/", ENAMETOOLONG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    int error = -1;
    EXPECT_EQ(fs::CanCreateFileIn(c.folder, &error), c.error == 0);
    EXPECT_EQ(error, c.error) << std::strerror(error);
  }
  fs::FileFaultPlan plan({{"test.tmp", fs::FileOp::kCreate, 1}, {"test.tmp", fs::FileOp::kClose, 1}});
  fs::SetFileFaultHook(&plan);
  for (int error : {EACCES, EIO}) {
    int said = 0;
    EXPECT_FALSE(fs::CanCreateFileIn(dir_ + "/", &said));
    EXPECT_EQ(said, error);
  }
  fs::SetFileFaultHook(nullptr);
}

// Only a plain file goes: a link (and what it names) and a folder of the name stay.
TEST_F(Files, RemovePlainFileRemovesNothingElse) {
  ASSERT_TRUE(fs::WriteAllAtomic(Path("plain"), "x", 1));
  ASSERT_EQ(symlink(Path("plain").c_str(), Path("link").c_str()), 0);
  ASSERT_EQ(mkdir(Path("folder").c_str(), 0755), 0);
  EXPECT_FALSE(fs::RemovePlainFile(Path("link")));
  EXPECT_FALSE(fs::RemovePlainFile(Path("folder")));
  EXPECT_FALSE(fs::RemovePlainFile(Path("missing")));
  EXPECT_TRUE(fs::Exists(Path("link")));
  EXPECT_TRUE(IsFolder(Path("folder")));
  EXPECT_TRUE(fs::RemovePlainFile(Path("plain")));
  EXPECT_FALSE(fs::Exists(Path("plain")));
}

TEST_F(Files, TemporaryNamesAreTheTargetTheMarkAndSixCharacters) {
  struct Case {
    const char* name;
    const char* target;  // nullptr: not a temporary
  };
  for (Case c : {Case{"saves.tdx.tmp-a1B2c3", "saves.tdx"}, Case{"test.tmp-XXXXXX", "test"},
                 Case{"cdt_nml_sb1.tmp", nullptr}, Case{"saves.tdx.tmp-abc", nullptr},
                 Case{"saves.tdx.tmp-abcdefg", nullptr}, Case{"saves.tdx.tmp-ab/cde", nullptr},
                 Case{".tmp-abcdef", nullptr}}) {
    SCOPED_TRACE(c.name);
    std::string_view target;
    EXPECT_EQ(fs::IsTemporaryOf(c.name, target), c.target != nullptr);
    if (c.target) {
      EXPECT_EQ(target, c.target);
    }
  }
}

TEST_F(Files, StaleTemporariesOfAcceptedTargetsAreRemovedAndNothingElse) {
  for (const char* name : {"saves.tdx.tmp-Ab12Cd", "saves.tdx", "other.dat.tmp-Ab12Cd", "saves.tdx.tmp-"})
    ASSERT_TRUE(fs::WriteAllAtomic(Path(name), "x", 1));
  ASSERT_EQ(mkdir(Path("system.dat.tmp-Ab12Cd").c_str(), 0755), 0);
  ASSERT_EQ(symlink(Path("saves.tdx").c_str(), Path("saves.tdx.tmp-linked").c_str()), 0);
  const auto ours = [](std::string_view target) { return target == "saves.tdx" || target == "system.dat"; };
  EXPECT_EQ(fs::RemoveStaleTemporaries(dir_ + "/", ours), 1);
  EXPECT_FALSE(fs::Exists(Path("saves.tdx.tmp-Ab12Cd")));
  for (const char* kept : {"saves.tdx", "other.dat.tmp-Ab12Cd", "saves.tdx.tmp-", "system.dat.tmp-Ab12Cd",
                           "saves.tdx.tmp-linked"})
    EXPECT_TRUE(fs::Exists(Path(kept))) << kept;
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

TEST_F(Files, AtomicWriteRefusesToReplaceWhatIsNotAPlainFile) {
  // A rename over a pipe or a device would leave a plain file in its place (run as root, the
  // runner's "--state /dev/null" once replaced /dev/null itself).
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
  ASSERT_EQ(mkdir(Path("folder").c_str(), 0755), 0);
  for (const char* name : {"fifo", "folder"}) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(fs::WriteAllAtomic(Path(name), "x", 1, &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  }
  struct stat st {};
  ASSERT_EQ(lstat(Path("fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(FilesInDir(), 2);  // no temporary left beside them
  // A link is replaced as a link, as before: the file it named stays as it was.
  ASSERT_TRUE(fs::WriteAllAtomic(Path("named"), "old", 3));
  ASSERT_EQ(symlink(Path("named").c_str(), Path("link").c_str()), 0);
  EXPECT_TRUE(fs::WriteAllAtomic(Path("link"), "new", 3));
  EXPECT_EQ(Slurp(Path("named")), "old");
  EXPECT_EQ(Slurp(Path("link")), "new");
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

TEST_F(Files, RemoveAndTimes) {
  ASSERT_TRUE(fs::WriteAllAtomic(Path("c"), "one", 3));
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
  EXPECT_TRUE(IsFolder(program));
  EXPECT_EQ(fs::CurrentFolder().back(), '/');
}

}  // namespace
