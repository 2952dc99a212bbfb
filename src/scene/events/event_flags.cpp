/*
 * Holds the story flags and their kept values, with each flag write going through one helper that
 * reports real changes to the story observer. Set may record a kept value, which ApplyKept later
 * writes back.
 */
#include "scene/events/event_flags.h"

#include "core/story_observer.h"

namespace {

// Every change of a flag goes through here, so that a watcher sees each one.
void Write(int32_t* flags, int32_t id, int32_t value) {
  const int32_t from = flags[id];
  flags[id] = value;
  if (from != value) Story().OnFlagChanged(id, from, value);
}

}  // namespace

void EventFlags::Clear(int32_t clearKept) {
  for (int32_t i = 0; i < kEventFlagCount; ++i) Write(flags, i, 0);
  if (clearKept)
    for (KeptFlagValue& k : kept) k.valid = 0;
}

void EventFlags::Set(int32_t id, int32_t value, int32_t keep) {
  if (!InRange(id)) return;
  Write(flags, id, value);
  // Without keep an earlier kept value stands: Set(5, 2, 1) and then Set(5, 3, 0) leaves 3 in the
  // flag, and ApplyKept brings back 2.
  if (keep) kept[id] = {1, value};
}

int32_t EventFlags::Get(int32_t id) const { return InRange(id) ? flags[id] : 0; }

void EventFlags::MarkOpen(int32_t id) {
  if (InRange(id) && flags[id] == 0) Write(flags, id, 1);
}

void EventFlags::MarkDone(int32_t id) {
  if (InRange(id)) Write(flags, id, 2);
}

void EventFlags::ApplyKept() {
  for (int32_t i = 0; i < kEventFlagCount; ++i)
    if (kept[i].valid) Write(flags, i, kept[i].value);
}
