/*
 * Builds the strings the diary list shows for a slot from its file time and progress record.
 * EntryText joins the label, date, spirits and place into a row, while SubText picks the
 * description by mode. Missing data arrives as a null pointer and gives a shorter text. The
 * formats live in texts::title, so their conversions must match the order and types of the
 * arguments passed here.
 */
#include "scene/title/diary_texts.h"

#include <cstdio>
#include <cstring>

#include "core/game_globals.h"
#include "texts/title.h"
#include "world/area.h"
#include "world/stage_record.h"

namespace diary {

namespace {

// Text beyond 511 bytes is cut. The arguments go to a C variadic function, so strings must be
// passed as c_str().
template <class... A>
std::string Format(const char* format, A... args) {
  char text[512];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

}  // namespace

std::string SlotLabel(int32_t slot) {
  if (slot == 8) return texts::title::TOWN_LABEL;
  return Format(texts::title::DIARY_LABEL, slot);
}

std::string SpiritLetters(const core::ProgressRecord& progress) {
  std::string letters;
  for (int i = 0; i < core::kUsedSpiritSlots; ++i) {
    switch (progress.spirits[i].kind) {
      case core::kWindSpirit: letters += texts::title::SPIRIT_WIND; break;
      case core::kFireSpirit: letters += texts::title::SPIRIT_FIRE; break;
      case core::kWaterSpirit: letters += texts::title::SPIRIT_WATER; break;
      case core::kEarthSpirit: letters += texts::title::SPIRIT_EARTH; break;
      case 0: letters += texts::title::SPIRIT_NONE; break;
      default: break;
    }
  }
  return letters;
}

std::string PlaceText(int32_t areaId) {
  const Area* area = FindArea(areaId);
  if (!area) return {};
  // The length is bounded by the array, so a name that fills it without a terminator is still read
  // correctly.
  const std::string own(area->name, strnlen(area->name, sizeof area->name));
  if (!own.empty()) return own;
  std::string text = texts::title::STAGE;
  if (area->group) text.append(area->group->name, strnlen(area->group->name, sizeof area->group->name));
  return text;
}

std::string EntryText(int32_t slot, const std::tm* written, const core::ProgressRecord* summary) {
  const std::string label = SlotLabel(slot);
  if (!written) return Format(texts::title::ENTRY_ABSENT, label.c_str());
  const std::string spirits = summary ? SpiritLetters(*summary) : std::string();
  const std::string place = summary ? PlaceText(summary->areaId) : std::string();
  // std::tm counts years from 1900 and months from 0: March 2024 is held as 124 and 2.
  return Format(texts::title::ENTRY_PRESENT, label.c_str(), written->tm_year + 1900, written->tm_mon + 1,
                written->tm_mday, written->tm_hour, written->tm_min, spirits.c_str(), place.c_str());
}

std::string SubText(Mode mode, int32_t slot, bool present) {
  const std::string label = SlotLabel(slot);
  switch (mode) {
    case Mode::kLoad:
      // Tested before slot 8, so a missing town save also reads as no data.
      if (!present) return texts::title::NO_DATA;
      if (slot == 8) return texts::title::TOWN_LOAD_SUB;
      return Format(texts::title::LOAD_SUB, label.c_str());
    case Mode::kWrite: return Format(texts::title::WRITE_SUB, label.c_str());
    case Mode::kCopy: return Format(texts::title::COPY_SUB, label.c_str());
    default: return {};
  }
}

}  // namespace diary
