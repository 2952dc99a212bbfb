// Which talk ids have a conversation: the examine key passes over an entity whose id no script
// knows, so a map check can tell who answers from where without playing any scene.
#pragma once
#include <cstdint>
#include <span>

#include "scripts/script_tables.h"

// True when the talk scene has a conversation for that id (also one that shows nothing at the
// time, such as the wardrobe before its reminder).
bool HasConversation(int32_t talkId);
// The same for the home town's and the lake village's own tables.
bool HasHomeTownConversation(int32_t talkId);
bool HasLakeVillageConversation(int32_t talkId);

// The talk tables by name, for the checks over all of them: an id stands in one table only, and
// on a map.
struct TalkTable {
  const char* name;
  std::span<const TalkRow> rows;
};
std::span<const TalkTable> TalkTables();
// The rows of the home town's and the lake village's own tables.
std::span<const TalkRow> HomeTownTalkRows();
std::span<const TalkRow> LakeVillageTalkRows();
