// Saved games: the summary reader and the loader on any bytes, then an accepted game written
// again by the writer and loaded back must be the same game.
#include <algorithm>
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

  // The diary list's summary: taken exactly when the version is one the loader knows, whatever
  // follows it, and then the file's record as far as the file holds it, the buffer beyond as it was.
  fuzz::PutFile(save::SaveFileName(SaveKind::kStory, save::kStorySaveSlot), bytes);
  core::ProgressRecord summary;
  std::memset(static_cast<void*>(&summary), 0x5A, sizeof summary);
  const core::ProgressRecord blank = summary;
  const int32_t summarised = ReadSaveSummary(SaveKind::kStory, save::kStorySaveSlot, summary);
  const uint32_t version = size >= 4 ? U32At(data) : 0;
  const bool known = size >= 4 && (version == fmt::kSaveVersion || version == fmt::kOldSaveVersion);
  fuzz::Expect(summarised == (known ? 1 : 0), "the summary does not go by the version");
  const size_t recordAt = version == fmt::kSaveVersion ? 4 + 4 * fmt::kSaveHeaderWords : 4;
  const size_t held = known && size > recordAt ? std::min(size - recordAt, core::kProgressRecordSize) : 0;
  const auto* got = reinterpret_cast<const uint8_t*>(&summary);
  fuzz::Expect(held == 0 || std::memcmp(got, data + recordAt, held) == 0, "the summary is not the file's record");
  fuzz::Expect(std::memcmp(got + held, reinterpret_cast<const uint8_t*>(&blank) + held,
                           core::kProgressRecordSize - held) == 0,
               "the summary wrote past what the file holds");

  gg.g_EventRunner->ClearFlags(1);
  gg.g_Progress = core::NewGameProgress(2);
  int32_t header = -1;
  const bool loaded = save::ApplySaveBytes(bytes, &header);
  if (!loaded) return 0;
  fuzz::Expect(held == core::kProgressRecordSize, "a file without its whole record loads");
  // The loaded record is the summary brought into range, each spirit slot keeping its kind.
  core::ProgressRecord ranged = summary;
  fuzz::Expect(save::ValidateProgress(ranged), "a loaded record has an area outside the catalogue");
  fuzz::Expect(std::memcmp(&ranged, &gg.g_Progress, core::kProgressRecordSize) == 0,
               "the loaded record is not the summary brought into range");
  for (int i = 0; i < core::kUsedSpiritSlots; ++i)
    fuzz::Expect(gg.g_Progress.spirits[i].kind == summary.spirits[i].kind, "a spirit slot lost its kind");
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
