// Saved games and demonstrations read into the running game. Everything is parsed into
// temporaries first and checked against the bytes that are there; the game changes only when
// the file is good enough to play from.
#include "scene/saves/save_load.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/formats/byte_io.h"
#include "platform/sys/files.h"
#include "platform/sys/resources.h"
#include "scene/events/event_flags.h"
#include "core/scene_requests.h"
#include "core/fatal.h"
#include "core/game_globals.h"
#include "texts/fatal.h"
#include "world/area.h"
#include "world/stage_record.h"

namespace save {

namespace {

// The loader moves data between the game's arrays and the format's on the assumption that their
// sizes agree, so a limit changed on one side alone must stop the build.
static_assert(core::kProgressRecordSize == fmt::kSaveProgressSize);
static_assert(kEventFlagCount == fmt::kSavedFlagCount);
static_assert(Area::kMaxCharacters == fmt::kMaxSavedCharacters && Area::kMaxItems == fmt::kMaxSavedItems &&
              Area::kMaxGimmicks == fmt::kMaxSavedGimmicks);

// The areas of the game's catalogue.
class CatalogueAreas : public fmt::SaveAreaCatalogue {
 public:
  bool Knows(int32_t areaId) const override { return FindArea(areaId) != nullptr; }
};

// Records carry no index: a record finds its placement by kind, id and position together. A
// placement moved by even one unit no longer matches and keeps the state it has, and a record
// without a match changes nothing.
template <class P>
void ApplyRecords(const std::vector<fmt::SavedPlacement>& records, P* placements, int count) {
  for (const fmt::SavedPlacement& r : records)
    for (int i = 0; i < count; ++i) {
      P& p = placements[i];
      if (p.kind == r.kind && p.id == r.id && p.x == r.x && p.y == r.y) p.state = r.state;
    }
}

int ClampCount(int16_t n, int max) { return n < 0 ? 0 : n > max ? max : n; }

void ApplyAreaBlocks(const std::vector<fmt::SavedArea>& blocks) {
  for (const fmt::SavedArea& b : blocks) {
    Area* area = FindArea(b.areaId);
    if (!area || !area->group || !area->group->keepState) continue;
    ApplyRecords(b.characters, area->characters, ClampCount(area->characterCount, Area::kMaxCharacters));
    ApplyRecords(b.gimmicks, area->gimmicks, ClampCount(area->gimmickCount, Area::kMaxGimmicks));
    ApplyRecords(b.items, area->items, ClampCount(area->itemCount, Area::kMaxItems));
  }
}

int32_t Within(int32_t v, int32_t low, int32_t high) { return v < low ? low : v > high ? high : v; }

}  // namespace

// The area is checked before anything is changed, so a refused record comes back untouched.
bool ValidateProgress(core::ProgressRecord& p) {
  if (!FindArea(p.areaId)) return false;
  // A choice outside its list falls back to a fixed default, not to the nearest end: costume 13
  // becomes 1 and difficulty 0 becomes 2.
  if (p.selectedSpirit < 0 || p.selectedSpirit > 3) p.selectedSpirit = 0;
  for (int i = 0; i < core::kUsedSpiritSlots; ++i) {
    core::SpiritSlot& s = p.spirits[i];
    s.level = Within(s.level, 0, kMaxSpiritLevel);
    s.ringBonus = Within(s.ringBonus, 0, kMaxEquipmentValue);
    s.companionOut = Within(s.companionOut, 0, 1);
    s.state = Within(s.state, 0, 3);
    s.gauge = Within(s.gauge, 0, kMaxSpiritGauge);
  }
  if (p.costume < 1 || p.costume > 12) p.costume = 1;
  if (p.difficulty < 1 || p.difficulty > 3) p.difficulty = 2;
  p.score = Within(p.score, 0, INT32_MAX);
  p.money = Within(p.money, 0, INT32_MAX);
  // Each maximum is settled before the value it bounds. With hpMax 2000 and hp 1500, hpMax becomes
  // 999 and then hp 999; in the other order hp would stay 1500.
  p.hpMax = Within(p.hpMax, 1, kMaxHitPoints);
  p.hp = Within(p.hp, 1, p.hpMax);
  p.mpMax = Within(p.mpMax, 0, kMaxMagic);
  p.mp = Within(p.mp, 0, p.mpMax);
  p.summonChargeRate = Within(p.summonChargeRate, 0, kMaxChargeRate);
  p.spellChargeRate = Within(p.spellChargeRate, 0, kMaxChargeRate);
  p.stompDamage = Within(p.stompDamage, 0, kMaxEquipmentValue);
  p.wandLevel = Within(p.wandLevel, 0, kMaxEquipmentValue);
  for (int32_t* speed : {&p.runSpeedMax, &p.runSpeedMid, &p.runSpeedLow}) *speed = Within(*speed, 0, kMaxRunSpeed);
  return true;
}

// Works on a local copy and moves it into out at the end, so neither a broken layout nor an
// unplayable record leaves out half filled. Range corrections go to read.progress;
// read.file.progress keeps the stored bytes.
bool ReadPlayableSave(std::span<const uint8_t> bytes, PlayableSave& out, std::string* error) {
  PlayableSave read;
  if (!fmt::ReadSave(bytes, read.file, CatalogueAreas{}, error)) return false;
  core::ProgressFromBytes(read.file.progress, read.progress);
  if (!ValidateProgress(read.progress)) {
    if (error) *error = "area not in the catalogue";
    return false;
  }
  out = std::move(read);
  return true;
}

std::optional<std::vector<uint8_t>> ReadSaveFileBytes(SaveKind kind, int32_t slot, std::string* error) {
  const std::string path = BuildSavePath(kind, slot);
  if (path.empty()) {
    if (error) *error = "no such kind of save";
    return std::nullopt;
  }
  // One byte more than the largest save, so that a longer file is seen and refused.
  auto bytes = sys::fs::ReadAll(path, fmt::kMaxSaveSize + 1);
  if (!bytes || bytes->size() > fmt::kMaxSaveSize) {
    if (error) *error = bytes ? "longer than any save" : "cannot be read";
    return std::nullopt;
  }
  return bytes;
}

bool ReadPlayableSaveFile(SaveKind kind, int32_t slot, PlayableSave& out, std::string* error) {
  const auto bytes = ReadSaveFileBytes(kind, slot, error);
  return bytes && ReadPlayableSave(*bytes, out, error);
}

namespace {

// Has no way to fail or to undo, so callers pass only a save that ReadPlayableSave accepted.
void ApplyPlayableSave(const PlayableSave& save, int32_t* headerWord) {
  gg.g_Progress = save.progress;
  // Starts at zero and is sent whole, so flags set in the running game do not survive the load: a
  // file with 100 flags clears 100 to 511. The file's list must not be longer than this array.
  int32_t flags[kEventFlagCount] = {};
  std::copy(save.file.flags.begin(), save.file.flags.end(), flags);
  RestoreEventFlags(flags, kEventFlagCount);
  ApplyAreaBlocks(save.file.areas);
  if (headerWord) *headerWord = save.file.header;
}

}  // namespace

bool ApplySaveBytes(std::span<const uint8_t> bytes, int32_t* headerWord, std::string* error) {
  PlayableSave save;
  if (!ReadPlayableSave(bytes, save, error)) return false;
  ApplyPlayableSave(save, headerWord);
  return true;
}

bool LoadSavedGame(SaveKind kind, int32_t slot, int32_t* headerWord) {
  PlayableSave save;
  if (!ReadPlayableSaveFile(kind, slot, save)) return false;
  ApplyPlayableSave(save, headerWord);
  return true;
}

// Pairs delete[] with the new[] in ApplyDemoBytes. Pointer and counters are reset together, so a
// second call finds nothing to free.
void FreeReplay() {
  delete[] gg.g_ReplayRecords;
  gg.g_ReplayRecords = nullptr;
  gg.g_ReplayNext = 0;
  gg.g_ReplayCount = 0;
}

bool ApplyDemoBytes(std::span<const uint8_t> bytes, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  // Must come before the count check, whose subtraction of the header size would wrap on a shorter
  // input.
  if (bytes.size() < fmt::kDemoHeaderSize) return fail("shorter than its header");
  fmt::ByteReader in(bytes.subspan(fmt::kDemoProgressSize));
  const uint32_t count = in.U32();
  // Dividing the space left avoids the overflow that count times the record size could have. With
  // 100 bytes left and records of, say, 8 bytes, 12 is the largest count taken.
  if (count > (bytes.size() - fmt::kDemoHeaderSize) / fmt::kReplayRecordSize) return fail("count beyond its size");
  core::ProgressRecord progress;
  core::ProgressFromBytes(bytes, progress);
  if (!ValidateProgress(progress)) return fail("area not in the catalogue");
  // Past the last check, so a refused demonstration leaves the current progress and replay list
  // alone.
  FreeReplay();
  gg.g_Progress = progress;
  gg.g_ReplayRecords = new ReplayRecord[count ? count : 1];
  if (count) std::memcpy(gg.g_ReplayRecords, bytes.data() + fmt::kDemoHeaderSize, count * fmt::kReplayRecordSize);
  gg.g_ReplayCount = static_cast<int32_t>(count);
  gg.g_ReplayNext = 0;
  return true;
}

void LoadDemo(int32_t n) {
  sys::ResourceView view;
  // A span is built only once the resource was found and has data.
  if (!sys::FindResource("DATA", static_cast<uint16_t>(9100 + n), view) || !view.data ||
      !ApplyDemoBytes({view.data, view.size}))
    ExitWithFatal(texts::fatal::MISSING_FILE);
}

}  // namespace save
