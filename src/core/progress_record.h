// The progress of a game: stored whole in saved games and at the start of every built-in
// demonstration, so its layout is a file format and is checked byte for byte below.
#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace core {

// One spirit's place in the progress record; the used slots are fixed per spirit
// (wind 0, water 1, fire 2, earth 3). Slot 1's state and gauge are the heroine's light.
struct SpiritSlot {
  int32_t kind = 0;  // 7010-7050, 0 none
  int32_t level = 0;
  int32_t ringBonus = 0;
  int32_t companionOut = 0;  // 1 while its companion is out
  int32_t state = 0;         // 0-3
  int32_t gauge = 0;         // 0 for states 0 and 1, 1000 for 2 and 3
};

inline constexpr int kSpiritSlots = 32;
inline constexpr int kUsedSpiritSlots = 4;
inline constexpr int kInventorySlots = 128;
inline constexpr int32_t kWindSpirit = 7010;
inline constexpr int32_t kFireSpirit = 7020;
inline constexpr int32_t kWaterSpirit = 7030;
inline constexpr int32_t kEarthSpirit = 7040;
// The dark spirit: the rival witch's companion, never one of the heroine's.
inline constexpr int32_t kDarkSpirit = 7050;

struct ProgressRecord {
  int32_t score = 0;
  int32_t money = 0;  // in copper coins
  int32_t areaId = 0;
  int32_t hpMax = 0;
  int32_t hp = 0;
  int32_t summonChargeRate = 0;
  int32_t spellChargeRate = 0;
  int32_t mp = 0;
  int32_t mpMax = 0;
  SpiritSlot spirits[kSpiritSlots] = {};
  int16_t selectedSpirit = 0;  // 0-3
  uint8_t unused0[2] = {};
  int32_t inventory[kInventorySlots] = {};  // equipment ids, 0 empty
  int32_t stompDamage = 0;                  // read as a 16-bit value
  int32_t runSpeedMax = 0;
  int32_t runSpeedMid = 0;
  int32_t runSpeedLow = 0;
  int32_t costume = 0;  // 1-12
  int32_t difficulty = 0;  // 1 easy, 2 normal, 3 hard
  int32_t wandLevel = 0;
  int32_t unused1[32] = {};
};

inline constexpr size_t kProgressRecordSize = 1476;

static_assert(sizeof(SpiritSlot) == 24);
static_assert(sizeof(ProgressRecord) == kProgressRecordSize);
static_assert(offsetof(ProgressRecord, areaId) == 8);
static_assert(offsetof(ProgressRecord, mpMax) == 32);
static_assert(offsetof(ProgressRecord, spirits) == 36);
static_assert(offsetof(ProgressRecord, selectedSpirit) == 804);
static_assert(offsetof(ProgressRecord, inventory) == 808);
static_assert(offsetof(ProgressRecord, stompDamage) == 1320);
static_assert(offsetof(ProgressRecord, costume) == 1336);
static_assert(offsetof(ProgressRecord, difficulty) == 1340);
static_assert(offsetof(ProgressRecord, wandLevel) == 1344);
static_assert(offsetof(ProgressRecord, unused1) == 1348);
// The record is copied to and from files as it lies in memory.
static_assert(std::endian::native == std::endian::little);

inline constexpr int32_t kNewGameAreaId = 900101;

// Writes the new-game values into p. The unused spirit slots 4-31 are left as they are.
inline void FillNewGameProgress(ProgressRecord& p, int32_t difficulty) {
  p.score = 0;
  p.money = 0;
  p.areaId = kNewGameAreaId;
  p.hpMax = difficulty == 1 ? 5 : difficulty == 2 ? 4 : 3;
  p.hp = p.hpMax;
  p.summonChargeRate = 50;
  p.spellChargeRate = 50;
  p.mp = 0;
  p.mpMax = 80000;
  for (int i = 0; i < kUsedSpiritSlots; ++i) p.spirits[i] = SpiritSlot{0, 1, 0, 0, 0, 0};
  p.selectedSpirit = 0;
  p.unused0[0] = p.unused0[1] = 0;
  for (int32_t& item : p.inventory) item = 0;
  p.stompDamage = 2;
  p.runSpeedMax = 400;
  p.runSpeedMid = 350;
  p.runSpeedLow = 250;
  p.costume = 1;
  p.difficulty = difficulty;
  p.wandLevel = 0;
  for (int32_t& v : p.unused1) v = 0;
}

inline ProgressRecord NewGameProgress(int32_t difficulty) {
  ProgressRecord p;
  FillNewGameProgress(p, difficulty);
  return p;
}

inline std::array<uint8_t, kProgressRecordSize> ProgressToBytes(const ProgressRecord& p) {
  std::array<uint8_t, kProgressRecordSize> out{};
  std::memcpy(out.data(), &p, kProgressRecordSize);
  return out;
}

// False (and p unchanged) when fewer than 1476 bytes are given.
inline bool ProgressFromBytes(std::span<const uint8_t> bytes, ProgressRecord& p) {
  if (bytes.size() < kProgressRecordSize) return false;
  std::memcpy(&p, bytes.data(), kProgressRecordSize);
  return true;
}

// The record's first bytes, as many as are given (up to 1476), over p's; the rest of p as it was:
// a record cut short keeps what it has.
inline void ProgressPrefixFromBytes(std::span<const uint8_t> bytes, ProgressRecord& p) {
  if (!bytes.empty()) std::memcpy(&p, bytes.data(), std::min(bytes.size(), kProgressRecordSize));
}

}  // namespace core
