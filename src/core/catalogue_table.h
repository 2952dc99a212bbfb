// The fixed world of the game: its stages, area groups and areas, one row per record in
// creation order. A new area is one more row: whatever counts them takes the table's size.
// Header-only and constexpr so that the asset tools and the checker read the very rows the game
// builds its catalogue from. Japanese names are not here: the stages' and the named areas'
// texts are the "catalogue" text table (see catalogue_names.h).
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/stage_flags.h"

namespace catalogue {

struct StageRow {
  int32_t number;       // 99 is the home town
  int32_t firstAreaId;  // where the stage starts
  FlagId unlockFlag;    // the stage flag that puts it on the stage select (none for the home town)
};

struct GroupRow {
  int32_t stage;          // stage number
  int32_t number;         // part number within the stage
  std::string_view name;  // own name, or empty for "%d-%d" of stage and number
  bool timed;
  bool keepState;  // placement states go into saved games
  int32_t timeLimit;  // logic steps (stored even where the group is untimed)
};

struct AreaRow {
  int32_t areaId;
  int32_t group;  // index into kGroups
  int32_t mapId;  // "DATA" map resource
  int32_t backgroundKind;
  int32_t midiId;  // 0: no tune
  int32_t paletteMode;
  int32_t gustMode;
  bool named;  // has a name in the "catalogue" text table (AREA_<id>)
};

inline constexpr auto kStages = std::to_array<StageRow>({
    {99, 900100, FlagId{}},
    {1, 10100, flags::kStageWindHill},
    {2, 20100, flags::kStageLake},
    {3, 30100, flags::kStageVolcano},
    {4, 40100, flags::kStageGnomes},
    {5, 50100, flags::kStageLabyrinth},
});

inline constexpr auto kGroups = std::to_array<GroupRow>({
    {99, 1, "", false, true, 0},  // 99-1
    {99, 2, "", false, false, 0},  // 99-2
    {1, 1, "", true, false, 18000},  // 1-1
    {1, 2, "", true, false, 18000},  // 1-2
    {1, 3, "", true, false, 18000},  // 1-3
    {1, 4, "", true, false, 18000},  // 1-4
    {1, 5, "", true, false, 18000},  // 1-5
    {1, 6, "1-2A", true, false, 18000},  // 1-2A
    {2, 1, "", true, false, 18000},  // 2-1
    {2, 2, "", true, false, 18000},  // 2-2
    {2, 3, "", true, false, 18000},  // 2-3
    {2, 4, "", true, false, 18000},  // 2-4
    {2, 5, "", true, false, 27000},  // 2-5
    {2, 6, "2-2A", true, false, 24000},  // 2-2A
    {3, 1, "", true, false, 18000},  // 3-1
    {3, 2, "", false, false, 18000},  // 3-2
    {3, 3, "", true, false, 30000},  // 3-3
    {3, 4, "", true, false, 27000},  // 3-4
    {3, 5, "", true, false, 18000},  // 3-5
    {4, 1, "", true, false, 24000},  // 4-1
    {4, 2, "", true, false, 30000},  // 4-2
    {4, 3, "", false, false, 0},  // 4-3
    {4, 4, "", true, false, 27000},  // 4-4
    {4, 5, "", true, false, 30000},  // 4-5
    {4, 6, "", true, false, 27000},  // 4-6
    {5, 1, "", true, false, 24000},  // 5-1
    {5, 2, "5-2A", true, false, 18000},  // 5-2A
    {5, 3, "", false, false, 18000},  // 5-3
    {5, 4, "", true, false, 60000},  // 5-4
    {5, 5, "", true, false, 42000},  // 5-5
    {5, 6, "", true, false, 27000},  // 5-6
    {5, 7, "5-2B", true, false, 30000},  // 5-2B
});

// Listed group by group, in the groups' order: an area's row stands among its group's rows.
inline constexpr auto kAreas = std::to_array<AreaRow>({
    {900100, 0, 10000, 0, 3011, 0, 0, true},
    {900101, 0, 10010, 5, 3011, 0, 0, true},
    {900102, 0, 10020, 5, 3011, 0, 0, true},
    {900103, 0, 10030, 5, 3011, 0, 0, true},
    {900104, 0, 10040, 5, 3011, 0, 0, true},
    {900105, 0, 10050, 5, 3011, 0, 0, true},
    {900106, 0, 10060, 5, 3011, 0, 0, true},
    {900107, 0, 10070, 5, 3011, 0, 0, true},
    {900108, 0, 10080, 8, 3011, 0, 0, false},
    {900109, 0, 10090, 5, 3011, 0, 0, true},
    {909900, 1, 10100, 0, 3901, 0, 0, false},
    {10100, 2, 11000, 3, 3001, 0, 0, false},
    {10101, 2, 11010, 3, 3001, 0, 0, false},
    {10200, 3, 11020, 3, 3001, 0, 0, false},
    {10201, 3, 11030, 8, 3402, 0, 0, false},
    {10300, 4, 11040, 3, 3001, 0, 0, false},
    {10301, 4, 11050, 3, 3031, 0, 0, false},
    {10400, 5, 11060, 3, 3002, 0, 0, false},
    {10401, 5, 11070, 3, 3002, 0, 0, false},
    {10402, 5, 11080, 8, 3021, 0, 0, false},
    {10500, 6, 11090, 3, 3002, 0, 1, false},
    {10501, 6, 11100, 3, 3002, 0, 1, false},
    {10502, 6, 11110, 3, 0, 7, 1, false},
    {10503, 6, 11120, 8, 3402, 0, 0, false},
    {10504, 6, 11130, 3, 3002, 0, 0, false},
    {10600, 7, 11140, 3, 3001, 0, 0, false},
    {10601, 7, 11150, 3, 3001, 0, 0, false},
    {20100, 8, 12000, 3, 3001, 0, 0, false},
    {20101, 8, 12010, 3, 3001, 0, 0, false},
    {20102, 8, 12020, 3, 3001, 0, 0, false},
    {20200, 9, 12030, 8, 3021, 0, 0, false},
    {20201, 9, 12040, 8, 3021, 0, 0, false},
    {20202, 9, 12050, 3, 3001, 0, 0, false},
    {20300, 10, 12060, 8, 3021, 0, 0, false},
    {20301, 10, 12070, 8, 3021, 0, 0, false},
    {20302, 10, 12072, 8, 3021, 0, 0, false},
    {20400, 11, 12080, 8, 3021, 0, 0, false},
    {20401, 11, 12090, 8, 3031, 0, 0, false},
    {20402, 11, 12100, 8, 0, 0, 0, false},
    {20500, 12, 12110, 8, 3023, 3, 0, false},
    {20501, 12, 12120, 8, 3023, 3, 0, false},
    {20502, 12, 12130, 8, 3023, 3, 0, false},
    {20503, 12, 12140, 8, 3402, 3, 0, false},
    {20504, 12, 12150, 8, 3023, 3, 0, false},
    {20505, 12, 12160, 8, 3023, 3, 0, false},
    {20600, 13, 12170, 3, 3001, 0, 0, false},
    {20601, 13, 12180, 8, 3021, 0, 0, false},
    {20602, 13, 12190, 8, 3021, 0, 0, false},
    {20603, 13, 12191, 3, 3001, 0, 0, false},
    {30100, 14, 13000, 3, 3001, 0, 0, false},
    {30101, 14, 13010, 3, 3001, 0, 0, false},
    {30102, 14, 13020, 3, 3023, 0, 0, false},
    {30103, 14, 13030, 8, 3021, 0, 0, false},
    {30200, 15, 13040, 0, 3012, 0, 0, true},
    {30201, 15, 13050, 5, 3012, 0, 0, false},
    {30202, 15, 13060, 5, 3012, 0, 0, true},
    {30203, 15, 13070, 5, 3012, 0, 0, false},
    {30204, 15, 13080, 5, 3012, 0, 0, false},
    {30205, 15, 13090, 5, 3012, 0, 0, true},
    {30206, 15, 13100, 9, 3012, 0, 0, false},
    {30207, 15, 13110, 5, 3012, 0, 0, false},
    {30300, 16, 13120, 3, 3001, 1, 0, false},
    {30301, 16, 13130, 9, 3021, 4, 0, false},
    {30302, 16, 13140, 9, 3021, 4, 0, false},
    {30303, 16, 13150, 9, 3021, 4, 0, false},
    {30304, 16, 13160, 9, 3021, 4, 0, false},
    {30305, 16, 13170, 3, 3002, 1, 0, false},
    {30306, 16, 13180, 9, 3402, 4, 0, false},
    {30307, 16, 13181, 9, 3021, 4, 0, false},
    {30400, 17, 13190, 9, 3024, 4, 0, false},
    {30401, 17, 13200, 9, 3024, 4, 0, false},
    {30402, 17, 13210, 9, 3024, 4, 0, false},
    {30403, 17, 13220, 9, 3024, 4, 0, false},
    {30404, 17, 13225, 9, 3024, 4, 0, false},
    {30500, 18, 13230, 9, 3024, 4, 0, false},
    {30501, 18, 13240, 9, 3031, 4, 0, false},
    {40100, 19, 14000, 4, 3002, 0, 0, false},
    {40101, 19, 14010, 8, 3021, 0, 0, false},
    {40102, 19, 14020, 8, 3021, 0, 0, false},
    {40103, 19, 14030, 4, 3002, 7, 0, false},
    {40200, 20, 14040, 8, 3021, 5, 0, false},
    {40201, 20, 14050, 8, 3021, 5, 0, false},
    {40202, 20, 14060, 8, 3021, 5, 0, false},
    {40203, 20, 14070, 9, 3021, 5, 0, false},
    {40204, 20, 14080, 8, 3021, 5, 0, false},
    {40300, 21, 14090, 8, 3012, 5, 0, false},
    {40301, 21, 14100, 8, 3012, 5, 0, false},
    {40302, 21, 14110, 8, 3012, 5, 0, false},
    {40303, 21, 14120, 8, 3012, 5, 0, false},
    {40304, 21, 14130, 8, 3012, 5, 0, false},
    {40305, 21, 14140, 8, 3012, 5, 0, true},
    {40306, 21, 14150, 8, 3012, 5, 0, false},
    {40307, 21, 14160, 8, 3012, 5, 0, false},
    {40308, 21, 14170, 8, 3012, 5, 0, false},
    {40309, 21, 14180, 8, 3012, 5, 0, false},
    {40310, 21, 14190, 8, 3012, 5, 0, false},
    {40400, 22, 14200, 6, 3022, 0, 0, false},
    {40401, 22, 14210, 6, 3022, 0, 0, false},
    {40402, 22, 14220, 6, 3022, 0, 0, false},
    {40403, 22, 14230, 6, 3022, 0, 0, false},
    {40404, 22, 14240, 6, 3022, 0, 0, false},
    {40405, 22, 14250, 6, 3022, 0, 0, false},
    {40406, 22, 14260, 8, 3402, 3, 0, false},
    {40407, 22, 14270, 6, 3022, 0, 0, false},
    {40500, 23, 14280, 6, 3022, 0, 0, false},
    {40501, 23, 14290, 6, 3022, 0, 0, false},
    {40502, 23, 14300, 6, 3022, 0, 0, false},
    {40503, 23, 14310, 6, 3022, 0, 0, false},
    {40504, 23, 14320, 6, 3022, 0, 0, false},
    {40600, 24, 14330, 6, 3022, 0, 0, false},
    {40601, 24, 14340, 8, 3031, 5, 0, false},
    {50100, 25, 15000, 3, 3001, 0, 0, false},
    {50101, 25, 15010, 3, 3001, 0, 0, false},
    {50102, 25, 15020, 3, 3001, 0, 0, false},
    {50103, 25, 15021, 8, 3021, 0, 0, false},
    {50104, 25, 15022, 8, 3023, 3, 0, false},
    {50200, 26, 15030, 4, 3002, 7, 0, false},
    {50201, 26, 15040, 4, 3002, 7, 0, false},
    {50202, 26, 15050, 3, 3002, 0, 0, false},
    {50203, 26, 15060, 4, 3002, 7, 0, false},
    {50300, 27, 15070, 1, 3012, 0, 0, true},
    {50301, 27, 15080, 5, 3012, 0, 0, false},
    {50302, 27, 15090, 5, 3012, 0, 0, false},
    {50303, 27, 15100, 5, 3012, 0, 0, true},
    {50304, 27, 15110, 5, 3012, 0, 0, false},
    {50305, 27, 15120, 8, 3012, 0, 0, false},
    {50306, 27, 15130, 1, 3012, 0, 0, false},
    {50307, 27, 15140, 8, 3402, 7, 0, false},
    {50400, 28, 15200, 7, 3022, 6, 0, false},
    {50401, 28, 15210, 7, 3022, 6, 0, false},
    {50402, 28, 15220, 7, 3022, 6, 0, false},
    {50403, 28, 15230, 7, 3022, 6, 0, false},
    {50404, 28, 15240, 7, 3022, 6, 0, false},
    {50500, 29, 15310, 7, 3022, 6, 0, false},
    {50501, 29, 15320, 7, 3022, 6, 0, false},
    {50502, 29, 15330, 7, 3012, 6, 0, true},
    {50503, 29, 15340, 7, 3406, 6, 0, true},
    {50504, 29, 15350, 8, 3022, 6, 0, false},
    {50505, 29, 15360, 7, 3022, 6, 0, false},
    {50600, 30, 15410, 7, 3022, 6, 0, false},
    {50601, 30, 15420, 7, 3031, 6, 0, false},
    {50700, 31, 15510, 8, 3021, 0, 0, false},
    {50701, 31, 15511, 9, 3021, 0, 0, false},
    {50702, 31, 15512, 9, 3021, 0, 0, false},
    {50703, 31, 15513, 3, 3001, 0, 0, false},
    {50704, 31, 15514, 8, 3021, 0, 0, false},
    {50705, 31, 15515, 8, 3021, 0, 0, false},
});

// Lookups by id; null when there is none.
constexpr const AreaRow* FindArea(int32_t areaId) {
  for (const AreaRow& a : kAreas)
    if (a.areaId == areaId) return &a;
  return nullptr;
}

constexpr const GroupRow& GroupOf(const AreaRow& a) { return kGroups[static_cast<size_t>(a.group)]; }

// Index of the area in kAreas.
constexpr int32_t AreaIndex(const AreaRow& a) { return static_cast<int32_t>(&a - kAreas.data()); }

// The first area of a group (areas are listed group by group).
constexpr const AreaRow* FirstAreaOfGroup(int32_t group) {
  for (const AreaRow& a : kAreas)
    if (a.group == group) return &a;
  return nullptr;
}

// The group's name as the game shows it: its own, or "%d-%d" of stage and number.
// Writes at most size - 1 bytes and a terminator; returns the length.
constexpr size_t FormatGroupName(const GroupRow& g, char* out, size_t size) {
  size_t n = 0;
  auto put = [&](char c) {
    if (n + 1 < size) out[n++] = c;
  };
  auto putNumber = [&](int32_t v) {
    char digits[12] = {};
    int count = 0;
    uint32_t u = v < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(v)) : static_cast<uint32_t>(v);
    if (v < 0) put('-');
    do {
      digits[count++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u != 0);
    while (count > 0) put(digits[--count]);
  };
  if (!g.name.empty()) {
    for (char c : g.name) put(c);
  } else {
    putNumber(g.stage);
    put('-');
    putNumber(g.number);
  }
  if (size > 0) out[n] = '\0';
  return n;
}

}  // namespace catalogue
