// The saves the game writes stay byte for byte what earlier builds wrote: the stored file is the
// automatic save an earlier build wrote at the end of the first chapter (the route of group 1-5
// played on hard with the wind spirit). Loaded into the real catalogue and written again it must
// come out the same.
//
// The file holds the placements of the areas that keep their state as their maps had them, so
// after a deliberate change of one of those maps the file no longer matches them and the test
// fails, naming the placement. Run it with TESARI_REFRESH_SAVES=1 in the environment to write the
// file again from the new maps (a moved placement starts afresh), and commit it; the refresh
// keeps the file's layout, progress and flags as they were, so it cannot hide a change of the
// writer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/formats/save_format.h"
#include "scene/saves/save_game.h"
#include "assets/maps/default_map_fixture.h"
#include "core/game_globals.h"
#include "scene/saves/save_load.h"
#include "world/area.h"
#include "world/stage_record.h"

namespace {

const std::filesystem::path kStored = std::filesystem::path(SAVES_DIR) / "first_chapter_end.tdx";

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real catalogue: every area's placements as its map has them.
using StoredSaveTest = DefaultMapTest;

template <class P>
std::string PlacesChange(const char* what, const std::vector<fmt::SavedPlacement>& saved, const P* placements,
                         int16_t count) {
  const size_t n = count < 0 ? 0 : static_cast<size_t>(count);
  for (size_t i = 0; i < saved.size() || i < n; ++i) {
    if (i >= n) return std::string(what) + " " + std::to_string(saved[i].id) + " is no longer placed";
    const P& p = placements[i];
    if (i >= saved.size()) return std::string(what) + " " + std::to_string(p.id) + " is new";
    if (saved[i].kind != p.kind || saved[i].id != p.id || saved[i].x != p.x || saved[i].y != p.y)
      return std::string(what) + " " + std::to_string(saved[i].id) + " at (" + std::to_string(saved[i].x) + ", " +
             std::to_string(saved[i].y) + ") is now " + std::to_string(p.id) + " at (" + std::to_string(p.x) + ", " +
             std::to_string(p.y) + ")";
  }
  return {};
}

// How the areas that keep their state differ from the placements the file was written from ("" when
// they do not).
std::string MapsChange(const fmt::SaveFile& file) {
  size_t kept = 0;
  for (const Area* area : gg.g_Areas)
    if (area && area->group && area->group->keepState && area->areaId != 0) ++kept;
  if (kept != file.areas.size())
    return std::to_string(kept) + " areas keep their state, the file holds " + std::to_string(file.areas.size());
  for (const fmt::SavedArea& saved : file.areas) {
    const Area* area = FindArea(saved.areaId);
    if (!area) return "area " + std::to_string(saved.areaId) + " is gone";
    std::string change = PlacesChange("character", saved.characters, area->characters, area->characterCount);
    if (change.empty()) change = PlacesChange("gimmick", saved.gimmicks, area->gimmicks, area->gimmickCount);
    if (change.empty()) change = PlacesChange("item", saved.items, area->items, area->itemCount);
    if (!change.empty()) return "area " + std::to_string(saved.areaId) + ": " + change;
  }
  return {};
}

TEST_F(StoredSaveTest, LoadedAndWrittenAgainItIsTheSameFile) {
  const std::vector<uint8_t> stored = ReadBytes(kStored);
  ASSERT_GT(stored.size(), 4000u);
  // The file as a record: the blocks of the areas that keep their state (as many as the catalogue
  // has, which MapsChange holds it to below, so that a new such area asks for the refresh), and
  // the record writes the same bytes back.
  fmt::SaveFile file;
  ASSERT_TRUE(fmt::ReadSave(stored, file, fmt::SaveAreaCatalogue{}));
  EXPECT_FALSE(file.areas.empty());
  ASSERT_EQ(fmt::WriteSave(file), stored);

  int32_t header = -1;
  ASSERT_TRUE(save::ApplySaveBytes(stored, &header));
  EXPECT_EQ(header, save::kAutoSaveHeader);
  EXPECT_EQ(gg.g_Progress.difficulty, 3);
  const std::vector<uint8_t> again = save::BuildSaveBytes(header);
  if (std::getenv("TESARI_REFRESH_SAVES")) {
    // Only the kept areas' blocks may come out otherwise.
    fmt::SaveFile rewritten;
    ASSERT_TRUE(fmt::ReadSave(again, rewritten, fmt::SaveAreaCatalogue{}));
    ASSERT_EQ(rewritten.version, file.version);
    ASSERT_EQ(rewritten.header, file.header);
    ASSERT_EQ(rewritten.progress, file.progress);
    ASSERT_EQ(rewritten.flags, file.flags);
    std::ofstream(kStored, std::ios::binary).write(reinterpret_cast<const char*>(again.data()),
                                                   static_cast<std::streamsize>(again.size()));
    GTEST_SKIP() << "rewrote " << kStored;
  }
  const std::string change = MapsChange(file);
  ASSERT_EQ(change, "") << "the kept areas' maps changed since " << kStored << " was written; write it again "
                        << "with TESARI_REFRESH_SAVES=1 build/tests/scene/saves/scene_save_bytes_test and commit it";
  EXPECT_EQ(again, stored);
}

}  // namespace
