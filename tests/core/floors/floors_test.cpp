// The include check the build runs before the game's libraries (tools/layer_includes.py --check):
// a file may include its own floor and the floors below it, never one above, in the order
// core, world, actors, render, scene, shell, scripts, then the programs (game, runner) over the
// platform.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// A tree of one file whose second line is the line given.
void WriteFile(const fs::path& src, const std::string& file, const std::string& line) {
  fs::create_directories((src / file).parent_path());
  std::ofstream(src / file) << "// a file\n" << line << "\n";
}

struct Case {
  std::string file, line;
  bool refused;
  std::string beside = {};  // a header written beside it too, when given
  std::string named = {};   // what a refusal names, when the line has no header in quotes
};

std::string Quoted(const std::string& header) { return "#include \"" + header + "\""; }

// Each case in a tree of its own; a refusal names the file, the line and the header.
void ExpectVerdicts(const char* prefix, const std::vector<Case>& cases) {
  const fs::path folder = MakeTempFolder(prefix);
  ASSERT_FALSE(folder.empty());
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + ": " + c.line);
    const fs::path tree = folder / std::to_string(n++);
    WriteFile(tree / "src", c.file, c.line);
    if (!c.beside.empty()) WriteFile(tree / "src", c.beside, "#pragma once");
    const CheckRun run = RunCheck(tree / "src", tree);
    EXPECT_EQ(run.status, c.refused ? 1 : 0) << run.errors;
    if (c.refused) {
      const size_t open = c.line.find_first_of("\"<"), close = c.line.find_last_of("\">");
      const std::string named = c.named.empty() ? c.line.substr(open + 1, close - open - 1) : c.named;
      EXPECT_NE(run.errors.find(c.file + ":2:"), std::string::npos) << run.errors;
      EXPECT_NE(run.errors.find(named), std::string::npos) << run.errors;
    }
  }
  fs::remove_all(folder);
}

TEST(Floors, AnIncludeIsRefusedOnlyWhenItReachesAHigherFloor) {
  ExpectVerdicts("floors", {
      {"world/area.cpp", Quoted("actors/player.h"), true},  // the world holds the actors' pools only as entities
      {"world/area.cpp", Quoted("render/blend_tables.h"), true},
      {"actors/player.cpp", Quoted("render/costume_colours.h"), true},
      {"core/random.cpp", Quoted("world/entity.h"), true},
      {"scene/shop/inn.cpp", Quoted("shell/game.h"), true},
      {"render/hud.cpp", Quoted("actors/player.h"), false},  // the renderer draws the actors
      {"actors/player.cpp", Quoted("world/entity.h"), false},
      {"world/area.cpp", Quoted("core/game_globals.h"), false},
      {"core/random.cpp", Quoted("platform/gdi.h"), false},
      {"scripts/talk.cpp", Quoted("scene/events/event_runner.h"), false},
      {"runner/main.cpp", Quoted("scripts/dispatchers.h"), false},
      {"game/main.cpp", Quoted("scripts/dispatchers.h"), false},
      {"game/main.cpp", Quoted("runner/options.h"), true},  // the window's game takes nothing of the runner's
      {"world/area.cpp", Quoted("world/entity.h"), false},
      {"world/area.cpp", Quoted("texts/fatal.h"), false},  // not a floor: the generated text tables
  });
}

// Every spelling the compiler takes with src/ on the include path is read as the compiler reads
// it; a path with ".." is refused wherever it leads, since it hides the floor it names.
TEST(Floors, EverySpellingOfAnIncludeIsReadAsTheCompilerFindsIt) {
  ExpectVerdicts("floors_spellings", {
      {"world/area.cpp", "#include <actors/player.h>", true},
      {"world/area.cpp", "#include \"../actors/player.h\"", true},
      {"world/area.cpp", "#include <../actors/player.h>", true},
      {"world/area.cpp", "#include \"world/../actors/player.h\"", true},
      {"world/area.cpp", "#include \"../core/game_globals.h\"", true},  // a lower floor, but by ".."
      {"world/area.cpp", "#include \"./../actors/player.h\"", true},
      {"world/area.cpp", "#  include   \"actors/player.h\"", true},
      {"world/area.cpp", "#include\"actors/player.h\"", true},
      {"world/area.cpp", "#include \"./actors/player.h\"", true},
      {"world/area.cpp", "#include <core/game_globals.h>", false},
      {"world/area.cpp", "#include <vector>", false},
      {"core/random.cpp", "#include <sys/wait.h>", false},
      {"world/area.cpp", "// #include \"actors/player.h\"", false},
      // "..." is looked for beside the file first, <...> only under src/.
      {"world/area.cpp", "#include \"actors/shape.h\"", false, "world/actors/shape.h"},
      {"world/area.cpp", "#include <actors/shape.h>", true, "world/actors/shape.h"},
  });
}

// The check reads a file as the preprocessor does before it looks for directives: a comment is a
// space, a backslash joins lines, "%:" is "#". An include by a macro names no floor a reader can
// see, so it is refused; SDL is refused everywhere but in its back end.
TEST(Floors, WhatThePreprocessorReadsIsWhatTheCheckReads) {
  ExpectVerdicts("floors_preprocessor", {
      {"world/area.cpp", "/**/ #include \"shell/game.h\"", true},
      {"world/area.cpp", "/* a comment\n over two lines */ #include \"shell/game.h\"", true},
      {"world/area.cpp", "#include \\\n  \"shell/game.h\"", true},
      {"world/area.cpp", "#inc\\\nlude \"shell/game.h\"", true},
      {"world/area.cpp", "%:include \"shell/game.h\"", true},
      {"world/area.cpp", "%: include_next <shell/game.h>", true},
      {"world/area.cpp", "#include MACRO", true, {}, "the macro MACRO"},
      {"world/area.cpp", "#include <SDL.h>", true},
      {"world/area.cpp", "#include <SDL2/SDL_video.h>", true},
      {"platform/sys/files.cpp", "#include \"SDL_timer.h\"", true},
      {"platform/sys/sdl/sdl_window.cpp", "#include <SDL.h>", false},
      // What the compiler does not read as a directive is not one here either.
      {"world/area.cpp", "// a comment \\\n#include \"shell/game.h\"", false},
      {"world/area.cpp", "/* #include \"shell/game.h\" */", false},
      {"world/area.cpp", "const char* k = R\"(\n#include \"shell/game.h\"\n)\";", false},
      {"world/area.cpp", "const char* k = \"/*\";\n#include \"core/random.h\"", false},
  });
}

// The compile command the build gives a source (from its compile_commands.json), or "" when the
// build has none for it.
std::string CompileCommandOf(const std::string& source) {
  const char* build = std::getenv("TESARI_BUILD_DIR");
  if (!build) return {};
  std::ifstream in(fs::path(build) / "compile_commands.json");
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t file = all.find("\"file\": \"" + kRoot + "/src/" + source + "\"");
  const std::string key = "\"command\": \"";
  const size_t command = file == std::string::npos ? file : all.rfind(key, file);
  if (command == std::string::npos) return {};
  const size_t start = command + key.size(), end = all.find("\",\n", start);
  return end == std::string::npos ? std::string{} : all.substr(start, end - start);
}

// SDL's include folder is on the SDL back end's compile lines alone: a floor's source that named
// an SDL header would not compile, whatever the include check says. (The packages the system
// layer links, fluidsynth among them, may name SDL's folder in their own flags.)
TEST(Floors, OnlyTheSdlBackEndFindsSdlsHeaders) {
  const fs::path folder = MakeTempFolder("floors_sdl");
  ASSERT_FALSE(folder.empty());
  const fs::path probe = folder / "probe.cpp";
  std::ofstream(probe) << "#include <SDL.h>\nint main() { return SDL_GetTicks() == 0 ? 0 : 1; }\n";
  const struct {
    std::string source;
    bool finds;
  } kSources[] = {
      {"platform/sys/sdl/sdl_window.cpp", true},
      {"platform/sys/midi_fluid.cpp", false},
      {"platform/sys/font_freetype.cpp", false},
      {"world/area.cpp", false},
      {"runner/main.cpp", false},
  };
  for (const auto& s : kSources) {
    SCOPED_TRACE(s.source);
    std::string command = CompileCommandOf(s.source);
    ASSERT_FALSE(command.empty()) << "no compile command for it in the build's compile_commands.json";
    // The same flags on the probe, checked for errors only: the source and its output go.
    const size_t output = command.find(" -o ");
    ASSERT_NE(output, std::string::npos) << command;
    command = command.substr(0, output) + " -fsyntax-only -x c++ " + probe.string() + " 2> " +
              (folder / "errors.txt").string();
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) && WEXITSTATUS(raw) == 0, s.finds) << command;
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
