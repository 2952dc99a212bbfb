/*
 * Serialises the running game into the bytes of a saved game and writes them out. SaveGame builds
 * the path and the whole image in memory before it opens the stream. The parts of the image follow
 * each other without offsets or a total length, so a reader depends on their exact order.
 */
#include "scene/save_game.h"

#include <cstdio>
#include <cstring>

#include "platform/data_stream.h"
#include "scene/event_runner.h"
#include "core/story_observer.h"
#include "core/fatal.h"
#include "core/game_globals.h"
#include "shell/save_load.h"
#include "texts/score.h"
#include "world/area.h"
#include "world/stage_record.h"

namespace save {

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  // Lowest byte first, whatever the machine: 120 goes out as 78 00 00 00 in hexadecimal.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

template <class P>
void PutRecords(std::vector<uint8_t>& out, const P* placements, int count) {
  for (int i = 0; i < count; ++i) {
    const P& p = placements[i];
    for (int32_t v : {p.kind, p.id, p.x, p.y, p.state}) PutU32(out, static_cast<uint32_t>(v));
    // Five words fill 20 bytes; zeros pad the record to its fixed size, 28 of them at 48 bytes a
    // record.
    out.insert(out.end(), kPlacementRecordSize - 20, 0);
  }
}

// A count outside its array would run the loops past the placements: -1 gives 0, and anything
// above max gives max.
int Clamp(int16_t n, int max) { return n < 0 ? 0 : n > max ? max : n; }

}  // namespace

std::string SaveFileName(int32_t kind, int32_t slot) {
  char name[32];
  switch (kind) {
    case 1: return "saves.tdx";
    case 2: std::snprintf(name, sizeof name, "save%02d.tdx", slot); return name;
    case 3: std::snprintf(name, sizeof name, "savef%d.tdx", slot); return name;
    case 4: std::snprintf(name, sizeof name, "demo%02d.tdx", slot); return name;
    default: return {};
  }
}

std::string BuildSavePath(int32_t kind, int32_t slot) {
  const std::string name = SaveFileName(kind, slot);
  return name.empty() ? name : gg.g_UserDataPath + name;
}

void WritePlacementStates(const Area& area, std::vector<uint8_t>& out) {
  const int c = Clamp(area.characterCount, Area::kMaxCharacters);
  const int g = Clamp(area.gimmickCount, Area::kMaxGimmicks);
  const int i = Clamp(area.itemCount, Area::kMaxItems);
  PutU32(out, static_cast<uint32_t>(c));
  PutU32(out, static_cast<uint32_t>(i));
  PutU32(out, static_cast<uint32_t>(g));
  // The records go characters, gimmicks, items although the counts above go characters, items,
  // gimmicks; a reader needs both orders.
  PutRecords(out, area.characters, c);
  PutRecords(out, area.gimmicks, g);
  PutRecords(out, area.items, i);
}

std::vector<uint8_t> BuildSaveBytes(int32_t headerValue) {
  std::vector<uint8_t> out;
  out.reserve(64 * 1024);
  PutU32(out, kSaveVersion);
  PutU32(out, static_cast<uint32_t>(headerValue));
  for (int i = 1; i < kHeaderWords; ++i) PutU32(out, 0);
  const auto progress = shell::ProgressToBytes(gg.g_Progress);
  out.insert(out.end(), progress.begin(), progress.end());
  PutU32(out, kEventFlagCount);
  const EventRunner* runner = gg.g_EventRunner;
  for (int i = 0; i < kEventFlagCount; ++i)
    PutU32(out, static_cast<uint32_t>(runner ? runner->eventFlags.flags[i] : 0));
  for (const Area* area : gg.g_Areas) {
    // An area with id 0 is left out because the 0 word after the loop marks the end of the list.
    if (!area || !area->group || !area->group->keepState || area->areaId == 0) continue;
    PutU32(out, static_cast<uint32_t>(area->areaId));
    WritePlacementStates(*area, out);
  }
  PutU32(out, 0);
  return out;
}

}  // namespace save

void SaveGame(int32_t kind, int32_t slot, int32_t headerValue) {
  const std::string path = save::BuildSavePath(kind, slot);
  const std::vector<uint8_t> bytes = save::BuildSaveBytes(headerValue);
  DataStream stream;
  // The bytes go to a temporary file that replaces the old save only when all of it was written.
  const bool ok = !path.empty() && stream.CreateForWrite(path.c_str()) &&
                  stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) && stream.Commit();
  stream.Reset();
  // An empty path also ends here, so OnSave below hears only of a save that was committed.
  if (!ok) ExitWithFatal(texts::score::CANNOT_WRITE);
  Story().OnSave(save::SaveFileName(kind, slot));
}
