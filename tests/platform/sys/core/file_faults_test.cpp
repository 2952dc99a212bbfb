// The file service's fault hook: its command-line form, and the atomic write kept whole or
// absent under every failure and every kill.
#include <gtest/gtest.h>

#include "file_fault_run.h"
#include "temp_folder.h"

#include "platform/sys/file_faults.h"
#include "platform/sys/files.h"

namespace {

namespace fs = sys::fs;

// The operation and the count are the last two fields and the name is all that stands before them,
// so "a:b:short:3" names the file "a:b". The count starts at 1 and has to be a whole number with
// nothing after it: "0", an empty count and "2x" are refused, as is an empty name.
TEST(FileFaultText, ParsesNameOperationAndCountAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool ok;
    // What a refused text leaves out.
    const char* name = nullptr;
    fs::FileOp op{};
    int nth = 0;
  };
  const Case cases[] = {
      {"saves.tdx:write:2", true, "saves.tdx", fs::FileOp::kWrite, 2},
      {"w_cdt_nml_a.tmp:rename:1", true, "w_cdt_nml_a.tmp", fs::FileOp::kRename, 1},
      {"a:b:short:3", true, "a:b", fs::FileOp::kShort, 3},  // the name may hold a colon
      {"save01.tdx:sync:1", true, "save01.tdx", fs::FileOp::kSync, 1},
      {"saves.tdx:write:0", false}, {"saves.tdx:write:", false}, {"saves.tdx:write:2x", false},
      {"saves.tdx:erase:1", false}, {":write:1", false}, {"saves.tdx", false}, {"write:1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto fault = fs::ParseFileFault(c.text);
    ASSERT_EQ(fault.has_value(), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(fault->name, c.name);
    EXPECT_EQ(fault->op, c.op);
    EXPECT_EQ(fault->nth, c.nth);
  }
}

// Only a matching name and operation together move the count. The first write of a.dat is number
// 1, the write of b.dat and the sync are not counted, and the second write of a.dat fails. The
// third goes through again, so a fault strikes once. Names are compared without their folder,
// after a slash or a backslash.
TEST(FileFaultPlan, FailsOnlyTheNamedOperationOfTheNamedFile) {
  fs::FileFaultPlan plan({{"a.dat", fs::FileOp::kWrite, 2}});
  EXPECT_FALSE(plan.Fails(fs::FileOp::kWrite, "/x/a.dat"));
  EXPECT_FALSE(plan.Fails(fs::FileOp::kWrite, "/x/b.dat"));
  EXPECT_FALSE(plan.Fails(fs::FileOp::kSync, "/x/a.dat"));
  EXPECT_TRUE(plan.Fails(fs::FileOp::kWrite, "usr\\a.dat"));
  EXPECT_FALSE(plan.Fails(fs::FileOp::kWrite, "/x/a.dat"));
  EXPECT_EQ(plan.Failed(), 1);
}

class FileFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempFolder("tesari_file_faults");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  fault_run::Writer Writer(const char* name, std::function<bool()> write) {
    fault_run::Writer w;
    w.folder = dir_;
    w.file = name;
    // std::exit ends the process that calls run, so the result of the write travels as the exit
    // status: 0 for success, 5 for a failure the file service reported itself.
    w.run = [write] { std::exit(write() ? 0 : 5); };
    w.expectFailure = [](const fault_run::End& end) { EXPECT_EQ(end.status, 5); };
    w.readBack = [this, name] {
      auto bytes = fs::ReadAll(Path(name));
      // "none" keeps a missing file apart from one that is there but empty.
      return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("none");
    };
    return w;
  }
  std::filesystem::path dir_;
};

TEST_F(FileFaults, AnAtomicWriteInPiecesIsWholeOrAbsent) {
  for (bool old : {true, false}) {
    SCOPED_TRACE(old ? "over an old file" : "with none");
    // The first round leaves a file behind, and the second has to start without one.
    std::filesystem::remove(Path("f.dat"));
    if (old) { ASSERT_TRUE(fs::WriteAllAtomic(Path("f.dat"), "old contents", 12)); }
    fault_run::ExpectWholeOrNothing(Writer("f.dat", [this] {
      fs::File file;
      return file.Create(Path("f.dat"), true) && file.Write("first half, ", 12) &&
             file.Write("second half", 11) && file.Commit();
    }));
  }
}

// Created without the atomic flag, the file gets its bytes under its own name, so what the short
// write stored can be read back though Commit refuses: "abc", 3 of the 6 bytes.
TEST_F(FileFaults, AShortWriteStoresPartOfTheTemporaryAndFails) {
  fs::FileFaultPlan plan({{"f.dat", fs::FileOp::kShort, 1}});
  fs::SetFileFaultHook(&plan);
  fs::File file;
  ASSERT_TRUE(file.Create(Path("f.dat"), false));
  EXPECT_FALSE(file.Write("abcdef", 6));
  EXPECT_NE(file.ErrorText().find("short write"), std::string::npos);
  EXPECT_FALSE(file.Write("gh", 2));  // nothing more after a failed write
  EXPECT_FALSE(file.Commit());
  // The hook points at the local plan, so it is taken off before the plan goes out of scope.
  fs::SetFileFaultHook(nullptr);
  auto bytes = fs::ReadAll(Path("f.dat"));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "abc");
}

}  // namespace
