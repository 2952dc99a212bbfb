/*
 * Gives the fuzz targets their process-wide state and their way of reporting a broken promise. The
 * folder and the catalogue are each set up on first use and kept for later inputs, with the shared
 * game globals pointing at them. A target calls UserFolder or EnsureCatalogue before game code
 * that needs those globals; PutFile calls UserFolder itself. Failed checks and failed set-up alike
 * end in Fail, which does not return.
 */
#include "fuzz_support.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "scene/events/director_requests.h"
#include "scene/events/event_runner.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "temp_folder.h"
#include "world/area.h"

namespace fuzz {

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::fflush(stderr);
  abort();
}

const std::string& UserFolder() {
  // Every input writes files and the writers sync them: in memory (when the machine has a
  // memory file system) that costs next to nothing.
  static const std::string* folder = [] {
    std::error_code ec;
    std::filesystem::path p;
    if (std::filesystem::is_directory("/dev/shm", ec)) {
      std::string pattern = "/dev/shm/tesari_fuzz_XXXXXX";
      // mkdtemp replaces the X's in place, so pattern then holds the real path; if it fails, p
      // stays empty and the ordinary temporary folder is tried.
      if (mkdtemp(pattern.data())) p = pattern;
    }
    if (p.empty()) p = MakeTempFolder("tesari_fuzz");
    if (p.empty()) Fail("no temporary folder");
    auto* path = new std::string(p.string() + "/");  // never freed: the exit handler reads it
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(*folder, ignored);
    });
    return path;
  }();
  // Set on every call, not just the first, so a path changed in between is put right.
  gg.g_UserDataPath = *folder;
  return *folder;
}

void PutFile(const std::string& name, std::span<const uint8_t> bytes) {
  std::ofstream out(UserFolder() + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("cannot write an input file");
}

void ExpectPlayable(const core::ProgressRecord& p) {
  Expect(FindArea(p.areaId) != nullptr, "accepted progress with an area outside the catalogue");
  Expect(p.selectedSpirit >= 0 && p.selectedSpirit <= 3, "accepted progress with a selected spirit outside 0-3");
  Expect(p.costume >= 1 && p.costume <= 12, "accepted progress with a costume outside 1-12");
  Expect(p.hpMax >= 1 && p.hp >= 1 && p.hp <= p.hpMax, "accepted progress with hit points outside 1..hpMax");
}

void EnsureCatalogue() {
  // The static initialiser runs once per process; game and runner are static too, because the
  // globals keep their addresses.
  static const bool built = [] {
    static Game game;
    static EventRunner runner;
    InstallDirectorRequests();
    gg.g_Game = &game;
    gg.g_EventRunner = &runner;
    if (!BuildAreaCatalog()) Fail("the catalogue does not build");
    return true;
  }();
  (void)built;
}

}  // namespace fuzz
