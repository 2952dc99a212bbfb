// The steps the villages' conversations share.
#include "scripts/villages/village_talk.h"

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scene/shop/inn.h"
#include "scene/events/scene_kinds.h"
#include "scripts/talk_lines.h"
#include "core/game_globals.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "platform/wave_sound.h"
#include "texts/hot_spring.h"
#include "world/entity_pools.h"

namespace villages {

namespace {
// Earthquake passes the swing to ShakeCamera as a pair, -160 and 160, so that one number sets both
// sides alike.
constexpr int32_t kQuakeSwing = 160, kQuakeSwings = 16, kQuakeSpeed = 40;
constexpr int32_t kSpiritRise = -80;
}  // namespace

// The talk is opened once, before the first line; an empty list leaves just the opening.
void Tell(EventRunner& r, Entity* speaker, std::initializer_list<const char*> lines) {
  talk::OpenTalk(r, speaker);
  for (const char* line : lines) talk::Say(r, speaker, line);
}

// The mark stays for as long as HeroineSays takes to return, so DropMark has to come after it.
void HeroineMarked(EventRunner& r, talk::Mark mark, const char* text) {
  Player* heroine = GetPlayer();
  talk::HoldMark(heroine, mark);
  talk::HeroineSays(r, text);
  talk::DropMark(heroine);
}

// The shake does not depend on the sound: with an empty slot or nothing from Next it runs
// silently. Stop must follow RunFrames, or the looping rumble would end before the frames have
// run.
void Earthquake(EventRunner& r) {
  SoundList* list = SoundSlot(gg.g_SoundSlots, kSoundQuake);
  WaveSound* rumble = list ? list->Next() : nullptr;
  if (rumble) rumble->PlayLoop();
  r.ShakeCamera(-kQuakeSwing, kQuakeSwing, 0, 0, kQuakeSwings, kQuakeSpeed, 0);
  r.RunFrames();
  if (rumble) rumble->Stop();
}

// A result other than the three cases ends the talk without an answer.
void AskToStay(EventRunner& r, Entity* keeper, int32_t price, int32_t bedX, const InnAnswers& a) {
  switch (Inn(r, keeper).AskStay(price)) {
    case ResultCode::kInnDeclined:
      talk::Say(r, keeper, a.declined);
      break;
    case ResultCode::kInnTooPoor:
      talk::Say(r, keeper, a.tooPoor);
      break;
    case ResultCode::kInnAccepted:
      talk::Say(r, keeper, a.accepted);
      Inn(r, keeper).RunNight(price, bedX);
      // The count of four is the size of InnAnswers::morning; change both together.
      for (int i = 0; i < 4; ++i) {
        if (i % 2 == 0) talk::HeroineSays(r, a.morning[i]);
        else talk::Say(r, keeper, a.morning[i]);
      }
      break;
    default:
      break;
  }
}

// The height is fixed at -80, negative being upwards; callers choose just the kind and the
// distance.
story::CalledSpirit CallSpirit(EventRunner& r, int32_t kind, int32_t offset) {
  return story::CallSpirit(r, kind, offset, kSpiritRise, story::Facing::kHerWay);
}

void Bookshelf(EventRunner& r, const char* title) { talk::NarrateFormat(r, texts::hot_spring::BOOKSHELF, title); }

}  // namespace villages
