// The saves the game writes stay byte for byte what earlier builds wrote: the stored file is the
// automatic save an earlier build wrote at the end of the first chapter (the route of group 1-5
// played on hard with the wind spirit). Loaded into the real catalogue and written again it must
// come out the same.
//
// The file holds the placements of the areas that keep their state as their maps had them. After
// a deliberate change of one of those maps the test says so and skips; run it with
// TESARI_REFRESH_SAVES=1 in the environment to write the file again from the new maps, and commit
// it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/formats/save_format.h"
#include "scene/saves/save_game.h"
#include "scripts/default_map_fixture.h"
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
bool SamePlaces(const std::vector<fmt::SavedPlacement>& saved, const P* placements, int16_t count) {
  if (count < 0 || saved.size() != static_cast<size_t>(count)) return false;
  for (size_t i = 0; i < saved.size(); ++i) {
    const P& p = placements[i];
    if (saved[i].kind != p.kind || saved[i].id != p.id || saved[i].x != p.x || saved[i].y != p.y) return false;
  }
  return true;
}

// Whether the areas that keep their state still have the placements the file was written from.
bool MapsAsWhenWritten(const fmt::SaveFile& file) {
  size_t kept = 0;
  for (const Area* area : gg.g_Areas)
    if (area && area->group && area->group->keepState && area->areaId != 0) ++kept;
  if (kept != file.areas.size()) return false;
  for (const fmt::SavedArea& saved : file.areas) {
    const Area* area = FindArea(saved.areaId);
    if (!area || !SamePlaces(saved.characters, area->characters, area->characterCount) ||
        !SamePlaces(saved.gimmicks, area->gimmicks, area->gimmickCount) ||
        !SamePlaces(saved.items, area->items, area->itemCount))
      return false;
  }
  return true;
}

TEST_F(StoredSaveTest, LoadedAndWrittenAgainItIsTheSameFile) {
  const std::vector<uint8_t> stored = ReadBytes(kStored);
  ASSERT_GT(stored.size(), 4000u);
  // The file as a record: ten areas' blocks, and the record writes the same bytes back.
  fmt::SaveFile file;
  ASSERT_TRUE(fmt::ReadSave(stored, file, fmt::SaveAreaCatalogue{}));
  EXPECT_EQ(file.areas.size(), 10u);
  EXPECT_EQ(fmt::WriteSave(file), stored);

  int32_t header = -1;
  ASSERT_TRUE(save::ApplySaveBytes(stored, &header));
  EXPECT_EQ(header, save::kAutoSaveHeader);
  EXPECT_EQ(gg.g_Progress.difficulty, 3);
  if (std::getenv("TESARI_REFRESH_SAVES")) {
    const std::vector<uint8_t> again = save::BuildSaveBytes(header);
    std::ofstream(kStored, std::ios::binary).write(reinterpret_cast<const char*>(again.data()),
                                                   static_cast<std::streamsize>(again.size()));
    GTEST_SKIP() << "rewrote " << kStored;
  }
  if (!MapsAsWhenWritten(file)) GTEST_SKIP() << "the kept areas' maps changed since " << kStored << " was written";
  EXPECT_EQ(save::BuildSaveBytes(header), stored);
}

}  // namespace
