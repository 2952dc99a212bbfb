/*
 * Holds live event flags beside kept copies, which outlast a plain Clear until ApplyKept writes
 * them back; ids out of range change nothing.
 */
#include "scene/event_flags.h"

void EventFlags::Clear(int32_t clearKept) {
  for (int32_t& f : flags) f = 0;
  if (clearKept)
    for (KeptFlagValue& k : kept) k.valid = 0;
}

void EventFlags::Set(int32_t id, int32_t value, int32_t keep) {
  if (!InRange(id)) return;
  flags[id] = value;
  if (keep) kept[id] = {1, value};
}

int32_t EventFlags::Get(int32_t id) const { return InRange(id) ? flags[id] : 0; }

// Only a flag still at 0 becomes 1, so MarkDone's 2 is not undone.
void EventFlags::MarkOpen(int32_t id) {
  if (InRange(id) && flags[id] == 0) flags[id] = 1;
}

void EventFlags::MarkDone(int32_t id) {
  if (InRange(id)) flags[id] = 2;
}

void EventFlags::ApplyKept() {
  for (int32_t i = 0; i < kEventFlagCount; ++i)
    if (kept[i].valid) flags[i] = kept[i].value;
}
