// The sealed cave: no way out and no magic. Talking to a skeleton brings her to despair and a
// voice calls her; at the altar the voice tells her to break the stone over it, which only then
// can be hurt. Flag 265 keeps how far she has come; breaking the stone is the touch scene's.
#include <cstdint>

#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scripts/story_flags.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "scripts/villages/scenes.h"
#include "scripts/villages/village_talk.h"
#include "core/bgm.h"
#include "texts/sealed_cave.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::sealed_cave;

constexpr int32_t kVoiceColour = 0;
constexpr int32_t kSilence = 200;
// The combat side of the enemies: the stone can be hurt from then on.
constexpr int32_t kBreakableSide = 2;

void Voice(EventRunner& r, const char* text) {
  talk::SayUnseen(r, t::VOICE_PLATE, kVoiceColour, MessageWindow::kNarrationVoice, text);
}

// A remark of hers under a mark of flying drops.
void Startled(EventRunner& r, const char* text) { villages::HeroineMarked(r, talk::kFlyingDrops, text); }

void Face(int32_t facing) {
  if (Player* heroine = GetPlayer()) heroine->facing = facing;
}

void Despair(EventRunner& r, Entity* skeleton) {
  using enum talk::Who;
  talk::OpenTalk(r, skeleton);
  Face(0);
  static constexpr talk::Line kDespairLines[] = {
      {kHeroine, t::NO_WAY_OUT},
      {kHeroine, t::NEVER_GET_OUT},
      {kHeroine, t::NEVER_HOME},
  };
  talk::Play(r, kDespairLines);
  r.ShowMessageWindow(nullptr);
  PlayMusic(nullptr, 0);
  r.WaitFrames(kSilence);
  r.RunFrames();

  Voice(r, t::VOICE_CALLS);
  talk::PlayMark(r, GetPlayer(), talk::kSurprise);
  Voice(r, t::VOICE_CALLS_AGAIN);
  talk::HeroineSays(r, t::WHO_IS_THERE);
  Voice(r, t::VOICE_LITTLE_GIRL);
  Startled(r, t::SKELETON_TALKING);
  Voice(r, t::VOICE_OVER_HERE);
  Face(1);
  talk::HeroineThinks(r, t::FROM_THE_OTHER_SIDE);
  r.SetFlag(flags::kSealedCave, flags::kCaveVoiceCalled, 0);
}

void VoiceAtTheAltar(EventRunner& r, Entity* altar) {
  talk::OpenTalk(r, altar);
  talk::HeroineSays(r, t::VOICE_WAS_HERE);
  Voice(r, t::VOICE_AT_LAST);
  Voice(r, t::VOICE_BREAK);
  Startled(r, t::BREAK_THE_STONE);
  Voice(r, t::VOICE_YES);
  talk::HeroineThinks(r, t::STAMP_ON_IT);
  r.SetFlag(flags::kSealedCave, flags::kCaveStoneBreakable, 0);
  // Without its stone the cave has no way on; the flag still moves, so the story is not stuck on
  // this talk.
  if (Entity* stone = FindEntityById(villages::kSealingStone)) stone->SetSide(kBreakableSide);
}

}  // namespace

namespace villages {

void SealedCaveSkeleton(EventRunner& r, Entity* skeleton) {
  switch (r.GetFlag(flags::kSealedCave)) {
    case flags::kCaveArrived:
      Despair(r, skeleton);
      break;
    case flags::kCaveVoiceCalled:
      talk::OpenTalk(r, skeleton);
      talk::HeroineSays(r, t::NOT_THE_SKELETON);
      break;
    default:
      break;
  }
}

void SealedCaveAltar(EventRunner& r, Entity* altar) {
  switch (r.GetFlag(flags::kSealedCave)) {
    case flags::kCaveArrived: {
      talk::OpenTalk(r, altar);
      talk::HeroineSays(r, t::PRETTY_STONE);
      Player* heroine = GetPlayer();
      talk::HoldMark(heroine, talk::kPuzzled);
      const bool seenOne = r.GetFlag(flags::kStageLake) == flags::kStageReported;
      talk::HeroineSays(r, seenOne ? t::SEEN_SUCH_A_STONE : t::WHAT_IS_IT);
      talk::DropMark(heroine);
      break;
    }
    case flags::kCaveVoiceCalled:
      VoiceAtTheAltar(r, altar);
      break;
    case flags::kCaveStoneBreakable:
      talk::OpenTalk(r, altar);
      talk::HeroineThinks(r, t::STAMP_FROM_ABOVE);
      talk::HeroineThinks(r, t::WILL_TRY);
      break;
    default:
      break;
  }
}

void ShriekingSkeleton(EventRunner& r, Entity*) {
  if (r.GetFlag(flags::kSealedCave) == flags::kCaveArrived) Startled(r, t::SHRIEK);
}

void LostSkeleton(EventRunner& r, Entity*) {
  if (r.GetFlag(flags::kSealedCave) == flags::kCaveArrived) Startled(r, t::COULD_NOT_GET_OUT);
}

void DreadedSkeleton(EventRunner& r, Entity*) {
  if (r.GetFlag(flags::kSealedCave) == flags::kCaveArrived) Startled(r, t::NOT_LIKE_THEM);
}

}  // namespace villages
