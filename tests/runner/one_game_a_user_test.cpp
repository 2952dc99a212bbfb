// The window's game, one a user: a first game plays whatever its environment says of the user's
// folders (a home that is not there, a file, on a file system that takes no lock, the user-data
// folder itself, none at all, no entry in the user database), and a second of the same user,
// started from another folder (so that only the game's own lock can keep it out) with another
// home and runtime folder, is refused with 「すでに実行中です。」 and status 1.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "headless_output.h"
#include "no_flock.h"
#include "own_network.h"
#include "platform/sys/text.h"
#include "program_run.h"
#include "temp_folder.h"
#include "texts/startup.h"

namespace {

namespace fs = std::filesystem;
using program_run::Launch;
using program_run::ProgramRun;

class OneGameAUser : public ::testing::Test {
 protected:
  void SetUp() override {
    own_network::Enter();  // the lock is a name of the network namespace: the test's own
    work_ = MakeTempFolder("tesari_one_game");
    ASSERT_FALSE(work_.empty());
    for (const char* folder : {"a/usr", "b/usr", "runtime1", "runtime2", "home1", "home2"})
      fs::create_directories(work_ / folder);
    std::ofstream(work_ / "file") << "not a folder";
    // The programs get only the variables each case gives.
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR"}) {
      const char* value = std::getenv(name);
      kept_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : kept_)
      if (value) setenv(name.c_str(), value->c_str(), 1);
    fs::remove_all(work_);
  }

  // The window's game started in work_/where (its user-data folder where/usr/).
  Launch Game(const char* where, std::vector<std::string> env, const char* err) const {
    Launch launch;
    launch.args = through_;
    launch.args.push_back(program_);
    launch.cwd = work_ / where;
    launch.err = work_ / err;
    launch.env = std::move(env);
    launch.inChild = asUser_;
    launch.timeout = std::chrono::minutes(1);  // a second game let in would wait in its launcher
    return launch;
  }

  // The first game, started in a/ with first, reaches its launcher; a second in b/ with another
  // home and runtime folder meanwhile is refused; the first then ends as a stop signal asks.
  void SecondGameIsRefused(const std::vector<std::string>& first) {
    Launch held = Game("a", first, "first.err");
    held.pauseAt = "ipafont";  // the launcher's font, long after the locks
    ProgramRun running(held);
    ASSERT_TRUE(running.Started());
    const bool plays = !running.AwaitPause().empty();
    if (plays) {
      const std::vector<std::string> second = {"HOME=" + (work_ / "home2").string(),
                                               "XDG_RUNTIME_DIR=" + (work_ / "runtime2").string()};
      ProgramRun refused(Game("b", second, "second.err"));
      EXPECT_EQ(refused.AwaitEnd(), 1) << "a second game was let in: " << ReadText(work_ / "second.err");
      const std::string said = ReadText(work_ / "second.err");
      EXPECT_NE(said.find(sys::SjisToUtf8(texts::startup::ALREADY_RUNNING)), std::string::npos) << said;
    }
    const int ended = running.Stop();
    ASSERT_TRUE(plays) << "the first game did not start: " << ReadText(work_ / "first.err");
    EXPECT_NE(ended, 1) << ReadText(work_ / "first.err");
  }

  fs::path work_;
  std::string program_ = TESARI_GAME;
  std::function<bool()> asUser_;      // run in the child before the game
  std::vector<std::string> through_;  // the program the game is started behind
  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

TEST_F(OneGameAUser, WhateverTheEnvironmentSaysTheFirstPlaysAndASecondIsRefused) {
  const std::string usr = (work_ / "a" / "usr").string(), home1 = (work_ / "home1").string();
  std::vector<std::string> noFlock = no_flock::Environment(work_ / "home1", ENOLCK);
  noFlock.push_back("HOME=" + home1);
  struct Case {
    const char* what;
    std::vector<std::string> env;
  };
  const Case cases[] = {
      {"a runtime folder and a home of its own",
       {"XDG_RUNTIME_DIR=" + (work_ / "runtime1").string(), "HOME=" + home1}},
      {"a home that is not there", {"HOME=/nonexistent"}},
      {"a home that is a file", {"HOME=" + (work_ / "file").string()}},
      {"a home that takes no flock", noFlock},
      {"the user-data folder as its runtime folder", {"XDG_RUNTIME_DIR=" + usr}},
      {"the user-data folder as its home", {"HOME=" + usr}},
      {"usr/ as its runtime folder and its home", {"XDG_RUNTIME_DIR=usr/", "HOME=usr/"}},
      {"neither a home nor a runtime folder", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SecondGameIsRefused(c.env);
  }
}

// A user the user database does not know, with no home named: the game plays, and is the user's
// one game. As root the games run as such a user, from a copy of the game that user may run (the
// checkout may lie under folders they cannot pass); anyone else runs them in a user namespace of
// their own that maps them to such an id.
TEST_F(OneGameAUser, AUserTheSystemHasNoEntryForPlaysOneGame) {
  uid_t uid = 4242;
  while (getpwuid(uid) || getgrgid(uid)) ++uid;
  if (geteuid() == 0) {
    fs::create_directory(work_ / "bin");
    program_ = program_run::CopyForAnyUser(program_, work_ / "bin");
    ASSERT_FALSE(program_.empty());
    const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec;
    for (const fs::path& p : {work_, work_ / "bin"}) fs::permissions(p, open);
    for (const char* folder : {"a/usr", "b/usr", "runtime2", "home2"})
      ASSERT_EQ(chown((work_ / folder).c_str(), uid, uid), 0) << folder;
    asUser_ = [uid] { return setgroups(0, nullptr) == 0 && setgid(uid) == 0 && setuid(uid) == 0; };
  } else {
    const std::string id = std::to_string(uid);
    through_ = {program_run::OnPath("unshare"), "--user", "--map-user=" + id, "--map-group=" + id};
    const std::string probe = through_[0] + " --user --map-user=" + id + " --map-group=" + id + " true 2>/dev/null";
    if (through_[0].empty() || std::system(probe.c_str()) != 0)
      GTEST_SKIP() << "no user namespace of the test's own can be made to run as uid " << uid;
  }
  SecondGameIsRefused({});
}

}  // namespace
