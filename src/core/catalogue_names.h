// The CP932 names of the stages and of the named areas (the "catalogue" text table), for the
// game's catalogue set-up. Kept apart from catalogue_table.h so the tools need no text tables.
#pragma once
#include <cstdint>

#include "texts/catalogue.h"

namespace catalogue {

// The stage's name by stage number; "" for an unknown number.
inline const char* StageName(int32_t number) {
  switch (number) {
    case 99: return texts::catalogue::STAGE_99;
    case 1: return texts::catalogue::STAGE_1;
    case 2: return texts::catalogue::STAGE_2;
    case 3: return texts::catalogue::STAGE_3;
    case 4: return texts::catalogue::STAGE_4;
    case 5: return texts::catalogue::STAGE_5;
    default: return "";
  }
}

// The area's own name by area id; "" for an area without one.
inline const char* AreaName(int32_t areaId) {
  switch (areaId) {
    case 900100: return texts::catalogue::AREA_900100;
    case 900101: return texts::catalogue::AREA_900101;
    case 900102: return texts::catalogue::AREA_900102;
    case 900103: return texts::catalogue::AREA_900103;
    case 900104: return texts::catalogue::AREA_900104;
    case 900105: return texts::catalogue::AREA_900105;
    case 900106: return texts::catalogue::AREA_900106;
    case 900107: return texts::catalogue::AREA_900107;
    case 900109: return texts::catalogue::AREA_900109;
    case 30200: return texts::catalogue::AREA_30200;
    case 30202: return texts::catalogue::AREA_30202;
    case 30205: return texts::catalogue::AREA_30205;
    case 40305: return texts::catalogue::AREA_40305;
    case 50300: return texts::catalogue::AREA_50300;
    case 50303: return texts::catalogue::AREA_50303;
    case 50502: return texts::catalogue::AREA_50502;
    case 50503: return texts::catalogue::AREA_50503;
    default: return "";
  }
}

}  // namespace catalogue
