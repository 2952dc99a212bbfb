// The story's 512 event flags (0 new, 1 open, 2 done, or a counter) and, beside each, the value
// kept for a retry: a flag written with keep is set back to that value when the session restarts
// from its retry point, so that progress is not undone by a game over.
#pragma once
#include <cstdint>

#include "core/flag_id.h"

inline constexpr int32_t kEventFlagCount = 512;

struct KeptFlagValue {
  int32_t valid = 0;
  int32_t value = 0;
};

struct EventFlags {
  // Every flag to 0; with clearKept also every kept value invalid.
  void Clear(int32_t clearKept);
  // flag := value; keep non-zero also records it as the kept value. An id outside 0-511 is ignored.
  void Set(int32_t id, int32_t value, int32_t keep);
  // 0 for an id outside 0-511.
  int32_t Get(int32_t id) const;
  // 0 -> 1; any other value stays (a done errand never reopens).
  void MarkOpen(int32_t id);
  void MarkDone(int32_t id);
  // Copies every valid kept value back into its flag (after a retry point or a recording loads).
  void ApplyKept();

  static bool InRange(int32_t id) { return id >= 0 && id < kEventFlagCount; }

  int32_t flags[kEventFlagCount] = {};
  KeptFlagValue kept[kEventFlagCount] = {};
};
