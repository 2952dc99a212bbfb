// What the town's conversations share beyond the talk lines: several lines of one speaker, a mark
// that plays out over the next line, and the talk counters by which townsfolk take turns
// through their sets of lines.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "core/flag_id.h"
#include "scripts/talk_lines.h"

class Entity;
class EventRunner;

namespace town {

// The lines in turn, each over the same speaker (nothing when there is no speaker).
void Lines(EventRunner& runner, Entity* speaker, std::initializer_list<const char*> texts);
// A mark over the speaker that plays to its end while the next line is read, not before it.
void MarkOverNextLine(EventRunner& runner, Entity* speaker, talk::Mark mark);
// The heroine's line with a mark over her that plays out while it is read.
void HeroineSaysMarked(EventRunner& runner, talk::Mark mark, const char* text);
// The window closed, then a mark over the entity played to its end on a clear screen.
void MarkAfterWindow(EventRunner& runner, Entity* entity, talk::Mark mark);

// The heroine walks to the place and turns that way; when the walk has not ended after
// kWalkSteps logic steps (something in her way) she is put there.
inline constexpr int32_t kWalkSteps = 900;
void WalkHeroineTo(EventRunner& runner, int32_t x, int32_t y, int32_t facing);

// A talk counter after its lines: one more while it is below limit; a wrapping counter goes back
// to 0 once it reaches limit, so that the sets start over. A value outside the sets (above the
// limit) stays where it is, or goes back to 0 when the counter wraps.
void RaiseCounter(EventRunner& runner, FlagId flag, int32_t limit, bool wraps);

}  // namespace town
