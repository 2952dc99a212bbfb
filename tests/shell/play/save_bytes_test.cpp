// The saves the game writes stay byte for byte what earlier builds wrote: the stored file is the
// automatic save an earlier build wrote at the end of the first chapter (the route of group 1-5
// played on hard with the wind spirit). Loaded into the real catalogue and written again it must
// come out the same, and the same route played now must write it again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/formats/save_format.h"
#include "scene/save_game.h"
#include "shell/game_globals.h"
#include "shell/save_load.h"
#include "scripts/default_map_fixture.h"
#include "temp_folder.h"

namespace {

const std::filesystem::path kStored = std::filesystem::path(SAVES_DIR) / "first_chapter_end.tdx";

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real catalogue: every area's placements as its map has them.
using StoredSaveTest = DefaultMapTest;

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
  EXPECT_EQ(save::BuildSaveBytes(header), stored);
}

TEST(StoredSaveRun, TheSameRouteWritesTheSameFile) {
  const auto dir = MakeTempFolder("tesari_stored_save");
  const std::string command = std::string("\"") + TESARI_HEADLESS + "\" --user-dir \"" + dir.string() +
                              "/\" --area 10500 --difficulty 3 --spirits wind --route \"" + ROUTES_DIR +
                              "/1-5.route\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::vector<uint8_t> written = ReadBytes(dir / "saves.tdx");
  std::filesystem::remove_all(dir);
  EXPECT_EQ(written, ReadBytes(kStored));
}

}  // namespace
