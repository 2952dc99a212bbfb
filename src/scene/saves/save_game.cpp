/*
 * Copies the running game into a fmt::SaveFile, has fmt::WriteSave turn that into bytes and stores
 * them on disk. CaptureSave only reads the game's globals and knows nothing of the byte layout.
 * SaveGame builds path and bytes before it opens the stream, and tells the story observer last.
 */
#include "scene/saves/save_game.h"

#include "platform/data_stream.h"
#include "scene/events/event_runner.h"
#include "core/story_observer.h"
#include "core/fatal.h"
#include "core/game_globals.h"
#include "texts/score.h"
#include "world/area.h"
#include "world/stage_record.h"

namespace save {

namespace {

// Counts are signed 16-bit values; a negative one becomes 0 here, which also keeps the cast to
// size_t in Placements from turning it into a huge reserve.
int Clamp(int16_t n, int max) { return n < 0 ? 0 : n > max ? max : n; }

template <class P>
std::vector<fmt::SavedPlacement> Placements(const P* placements, int count) {
  std::vector<fmt::SavedPlacement> out;
  out.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const P& p = placements[i];
    out.push_back({p.kind, p.id, p.x, p.y, p.state});
  }
  return out;
}

}  // namespace

fmt::SaveFile CaptureSave(int32_t headerValue) {
  fmt::SaveFile save;
  save.header = headerValue;
  save.progress = core::ProgressToBytes(gg.g_Progress);
  const EventRunner* runner = gg.g_EventRunner;
  save.flags.resize(kEventFlagCount);
  // Without a runner the list keeps its full length, with each flag 0.
  for (int i = 0; i < kEventFlagCount; ++i) save.flags[i] = runner ? runner->Flags().flags[i] : 0;
  for (const Area* area : gg.g_Areas) {
    // Only areas with a non-zero id whose group keeps state get a block; empty slots of g_Areas
    // are passed over.
    if (!area || !area->group || !area->group->keepState || area->areaId == 0) continue;
    fmt::SavedArea& saved = save.areas.emplace_back();
    saved.areaId = area->areaId;
    saved.characters = Placements(area->characters, Clamp(area->characterCount, Area::kMaxCharacters));
    saved.gimmicks = Placements(area->gimmicks, Clamp(area->gimmickCount, Area::kMaxGimmicks));
    saved.items = Placements(area->items, Clamp(area->itemCount, Area::kMaxItems));
  }
  return save;
}

std::vector<uint8_t> BuildSaveBytes(int32_t headerValue) { return fmt::WriteSave(CaptureSave(headerValue)); }

}  // namespace save

void SaveGame(SaveKind kind, int32_t slot, int32_t headerValue) {
  const std::string path = save::BuildSavePath(kind, slot);
  const std::vector<uint8_t> bytes = save::BuildSaveBytes(headerValue);
  DataStream stream;
  // The bytes go to a temporary file that replaces the old save only when all of it was written.
  const bool ok = !path.empty() && stream.CreateForWrite(path.c_str()) &&
                  stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) && stream.Commit();
  stream.Reset();
  if (!ok) ExitWithFatal(texts::score::CANNOT_WRITE, path.empty() ? "no file for this save" : stream.errorText);
  Story().OnSave(save::SaveFileName(kind, slot));
}
