/*
 * Looks up the target's id in a talk table and runs the first matching row's conversation.
 */
#include "scripts/script_tables.h"

#include "world/entity.h"

bool PlayConversation(std::span<const TalkRow> rows, EventRunner& runner, Entity* target) {
  if (!target) return false;
  const TalkRow* row = FindRow<TalkRow>(rows, &TalkRow::talkId, target->id);
  if (!row) return false;
  row->conversation(runner, target);
  return true;
}
