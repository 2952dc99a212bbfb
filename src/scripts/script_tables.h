// The shapes of the scripts' tables. Every story moment and conversation is a free function of
// its place's file; the dispatchers the game calls find it by the area or talk id in a constexpr
// table beside them. Adding a moment is one function and one row.
#pragma once
#include <cstdint>
#include <span>

#include "core/flag_id.h"

class Entity;
class EventRunner;

// A moment of the story played on the director: it runs its lines and waits and returns.
using StoryScene = void (*)(EventRunner& runner);
// A conversation with the talk target (the entity examined).
using Conversation = void (*)(EventRunner& runner, Entity* target);

// How the area-entry script brings a room in around its moment.
enum class EntryStaging : uint8_t {
  kAlways,             // the area fades in with its tune, then the moment, on every entry
  kOnceAfterFadeIn,    // the area fades in with its tune, then the moment once (flag, kept)
  kOnceAfterFadeInUnkept,  // as kOnceAfterFadeIn, the flag written without keep
  kOnceThenAreaTune,    // the area fades in silently, the moment once (flag, kept), then its tune
  kOnceInsteadOfEntry,  // the moment brings the area in itself, once (flag, kept); later a plain entry
  kWhole,               // the moment is the whole entry: it brings the area in and moves the story
};

struct AreaEntryRow {
  int32_t areaId;
  EntryStaging staging;
  FlagId flag;  // the once-only flag of the Once stagings; none ({}) otherwise
  StoryScene scene;
};

// An area's exit moment: it runs before the play loop acts on the pending request, which it may
// leave, replace or clear.
struct AreaExitRow {
  int32_t areaId;
  StoryScene scene;
};

struct TalkRow {
  int32_t talkId;
  Conversation conversation;
};

struct TouchRow {
  int32_t eventId;
  StoryScene scene;
};

// The row with that id, or null. The tables are short; a straight search keeps them in the order
// that reads best.
template <typename Row, typename Key>
const Row* FindRow(std::span<const Row> rows, Key Row::*key, int32_t id) {
  for (const Row& row : rows)
    if (row.*key == id) return &row;
  return nullptr;
}

// The conversation of the target's talk id, when the table has a row for it: true once it has
// run, false (nothing shown) when the id is not the table's or there is no target.
bool PlayConversation(std::span<const TalkRow> rows, EventRunner& runner, Entity* target);
