// The steps the villages' conversations share: a person's opening and lines, a line of the
// heroine under a held mark, the earthquake that shakes the hot-spring village, a bookshelf.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "scripts/story_spirits.h"
#include "scripts/talk_lines.h"

class Companion;
class Entity;
class EventRunner;

namespace villages {

// The usual opening with the speaker, then his lines one after the other.
void Tell(EventRunner& runner, Entity* speaker, std::initializer_list<const char*> lines);
// A line of the heroine with the mark held over her while she says it.
void HeroineMarked(EventRunner& runner, talk::Mark mark, const char* text);
// The ground rumbles (the rumble looping) and the view shakes sideways until the shake ends.
void Earthquake(EventRunner& runner);
// What an innkeeper answers to the heroine's choice; the morning talk goes heroine, keeper,
// heroine, keeper.
struct InnAnswers {
  const char* declined;
  const char* tooPoor;
  const char* accepted;  // before the night
  const char* morning[4];
};
// The stay asked (the keeper's question said before), the answer, and on yes the night at that
// price near bedX and the morning talk.
void AskToStay(EventRunner& runner, Entity* keeper, int32_t price, int32_t bedX, const InnAnswers& answers);
// A spirit of the heroine's called into a conversation, offset units ahead of her (behind for a
// negative offset) and a little higher, facing her way (story::CallSpirit); story::SendAway sends
// it off after.
story::CalledSpirit CallSpirit(EventRunner& runner, int32_t kind, int32_t offset);
// The narration of a book's title on the shelf.
void Bookshelf(EventRunner& runner, const char* title);

}  // namespace villages
