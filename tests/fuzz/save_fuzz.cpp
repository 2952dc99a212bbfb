// Saved games: the summary reader and the loader on any bytes, then an accepted game written
// again by the writer and loaded back must be the same game.
#include <cstring>

#include "fuzz_support.h"
#include "scene/events/event_flags.h"
#include "scene/events/event_runner.h"
#include "platform/formats/save_format.h"
#include "scene/saves/save_game.h"
#include "core/game_globals.h"
#include "scene/saves/save_load.h"

namespace {

uint32_t U32At(const uint8_t* b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::UserFolder();
  fuzz::EnsureCatalogue();
  const auto bytes = fuzz::Bytes(data, size);

  // The diary list's summary: taken exactly when the loader takes the file, and then the record
  // as the load brought it into range.
  fuzz::PutFile(save::SaveFileName(SaveKind::kStory, save::kStorySaveSlot), bytes);
  core::ProgressRecord summary;
  const int32_t summarised = ReadSaveSummary(SaveKind::kStory, save::kStorySaveSlot, summary);

  gg.g_EventRunner->ClearFlags(1);
  gg.g_Progress = core::NewGameProgress(2);
  int32_t header = -1;
  const bool loaded = save::ApplySaveBytes(bytes, &header);
  fuzz::Expect(loaded == (summarised == 1) || size > fmt::kMaxSaveSize, "the summary and the loader disagree");
  if (!loaded) return 0;
  const size_t recordAt = U32At(data) == fmt::kSaveVersion ? 4 + 4 * fmt::kSaveHeaderWords : 4;
  if (summarised)
    fuzz::Expect(std::memcmp(&summary, &gg.g_Progress, core::kProgressRecordSize) == 0,
                 "the summary is not the loaded record");
  fuzz::ExpectPlayable(gg.g_Progress);

  // The flags: the file's first 512, the rest dropped.
  const size_t countAt = recordAt + core::kProgressRecordSize;
  const uint32_t count = U32At(data + countAt);
  for (uint32_t i = 0; i < count && i < static_cast<uint32_t>(kEventFlagCount); ++i)
    fuzz::Expect(gg.g_EventRunner->GetFlag(static_cast<FlagId>(i)) ==
                     static_cast<int32_t>(U32At(data + countAt + 4 + 4 * i)),
                 "a flag not as the file has it");

  // Written again and read back: the same game.
  const std::vector<uint8_t> before = save::BuildSaveBytes(header);
  SaveGame(SaveKind::kDiary, 1, header);
  gg.g_EventRunner->ClearFlags(1);
  gg.g_Progress = core::NewGameProgress(1);
  int32_t again = -1;
  fuzz::Expect(save::LoadSavedGame(SaveKind::kDiary, 1, &again), "a written save does not load");
  fuzz::Expect(again == header, "the header word changed on the way");
  fuzz::Expect(save::BuildSaveBytes(header) == before, "a written save loads as another game");
  return 0;
}
