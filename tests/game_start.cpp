// Every test program that links the game starts as the game does: the director answering the
// world's requests, the story registered with it and the game's own play-loop hooks installed. A fixture that stands in for the world
// puts its own hooks in their place and the game's back when it goes.
//
// Every test also starts with a user-data folder of the process's own, empty: an empty path
// would mean the folder the tests are run from, and a fixture that forgot its own folder would
// leave saves there (in the checkout, when run from it). A fixture that wants a folder of its own
// still sets one in its SetUp, after this.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/game_globals.h"
#include "scene/events/director_requests.h"
#include "scripts/dispatchers.h"
#include "shell/play_loop_hooks.h"
#include "temp_folder.h"

namespace {

class TestUserFolder : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const ::testing::UnitTest&) override {
    folder_ = MakeTempFolder("tesari_test_user");
    if (folder_.empty()) {
      std::fprintf(stderr, "cannot make a temporary user-data folder for the tests\n");
      std::abort();
    }
  }
  // Set before the fixture is made, so that its SetUp may choose another.
  void OnTestStart(const ::testing::TestInfo&) override {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) std::filesystem::remove_all(entry, ec);
    gg.g_UserDataPath = folder_.string() + "/";
  }
  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::filesystem::path folder_;
};

const bool g_gameStarted = [] {
  InstallDirectorRequests();
  story::InstallStory();
  SetHooks(&GameHooks());
  // The listeners own what they are given. Only events touch the game's globals: they come when
  // the tests run, long after every static object of the game is made.
  ::testing::UnitTest::GetInstance()->listeners().Append(new TestUserFolder);
  return true;
}();

}  // namespace
