// The include check the build runs before the game's libraries (tools/layer_includes.py --check):
// a file may include its own floor and the floors below it, never one above, in the order
// core, world, actors, render, scene, shell, scripts, runner over the platform.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kRoot = TESARI_SOURCE_ROOT;

struct CheckRun {
  int status = -1;
  std::string errors;
};

// Runs the check over a tree, its error output kept in the folder given.
CheckRun RunCheck(const fs::path& src, const fs::path& folder) {
  const fs::path errors = folder / "errors.txt";
  const std::string command = std::string(TESARI_PYTHON) + " " + kRoot + "/tools/layer_includes.py --check " +
                              src.string() + " > /dev/null 2> " + errors.string();
  CheckRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(errors);
  run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

// A tree of one file that includes one header.
void WriteFile(const fs::path& src, const std::string& file, const std::string& header) {
  fs::create_directories((src / file).parent_path());
  std::ofstream(src / file) << "// a file\n#include \"" << header << "\"\n";
}

TEST(Floors, AnIncludeIsRefusedOnlyWhenItReachesAHigherFloor) {
  struct Case {
    const char* file;
    const char* header;
    bool refused;
  };
  const Case cases[] = {
      {"world/area.cpp", "actors/player.h", true},       // the world holds the actors' pools only as entities
      {"world/area.cpp", "render/blend_tables.h", true},
      {"actors/player.cpp", "render/costume_colours.h", true},
      {"core/random.cpp", "world/entity.h", true},
      {"scene/shop/inn.cpp", "shell/game.h", true},
      {"render/hud.cpp", "actors/player.h", false},      // the renderer draws the actors
      {"actors/player.cpp", "world/entity.h", false},
      {"world/area.cpp", "core/game_globals.h", false},
      {"core/random.cpp", "platform/gdi.h", false},
      {"scripts/talk.cpp", "scene/events/event_runner.h", false},
      {"runner/main.cpp", "scripts/dispatchers.h", false},
      {"world/area.cpp", "world/entity.h", false},
      {"world/area.cpp", "texts/fatal.h", false},        // not a floor: the generated text tables
  };
  const fs::path folder = MakeTempFolder("floors");
  ASSERT_FALSE(folder.empty());
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " includes " + c.header);
    const fs::path tree = folder / std::to_string(n++);
    WriteFile(tree / "src", c.file, c.header);
    const CheckRun run = RunCheck(tree / "src", tree);
    EXPECT_EQ(run.status, c.refused ? 1 : 0);
    // A refusal names the file, the line and the header.
    if (c.refused) {
      EXPECT_NE(run.errors.find(std::string(c.file) + ":2:"), std::string::npos) << run.errors;
      EXPECT_NE(run.errors.find(c.header), std::string::npos) << run.errors;
    }
  }
  fs::remove_all(folder);
}

TEST(Floors, TheGameItselfHasNoIncludeAgainstTheOrder) {
  const fs::path folder = MakeTempFolder("floors_game");
  ASSERT_FALSE(folder.empty());
  const CheckRun run = RunCheck(kRoot + "/src", folder);
  EXPECT_EQ(run.status, 0) << run.errors;
  fs::remove_all(folder);
}

}  // namespace
