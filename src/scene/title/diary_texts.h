// The texts of the diary list: a slot's label, its row (date, spirits, place) and the
// description the list shows under the cursor, by what the list is used for.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

#include "core/progress_record.h"

namespace diary {

// What the list is opened for.
enum class Mode : int32_t {
  kLoad = 1,   // from the title: start from a diary (slots 1-8)
  kWrite = 2,  // at the diary desk (slots 1-7)
  kCopy = 3,   // from the title: the automatic save copied into a diary (slots 1-7)
};

// The last slot a mode lists.
inline int32_t LastSlot(Mode mode) { return mode == Mode::kLoad ? 8 : 7; }

// "日記%d " for a diary, the town label for slot 8.
std::string SlotLabel(int32_t slot);
// One letter per used spirit slot of the record: wind, fire, water, earth or an empty mark;
// any other kind adds nothing.
std::string SpiritLetters(const core::ProgressRecord& progress);
// The area's own name, or the stage word and its group's name; empty for an unknown area.
std::string PlaceText(int32_t areaId);
// A slot's row: with written (the file's last-write time) the date, and with summary the spirits
// and the place (both empty without one: a file whose summary cannot be read); without written
// the row of an empty slot.
std::string EntryText(int32_t slot, const std::tm* written, const core::ProgressRecord* summary);
// The description of a slot in that mode (present: its file exists).
std::string SubText(Mode mode, int32_t slot, bool present);

}  // namespace diary
