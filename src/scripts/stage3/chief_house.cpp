// The village chief's house: his request that she meet the fire spirit in the volcano, and, once
// the Salamander is beaten, his thanks, the fire spirit's true pact before the villagers' eyes
// and the end of the chapter.
#include <cstdint>

#include "actors/character.h"
#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage3/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "core/game_globals.h"
#include "core/transition_request.h"
#include "texts/stage3.h"
#include "world/entity_pools.h"

namespace stage3 {

namespace {
namespace t = texts::stage3;
using story::Facing;

// Plays one of two talks as she comes into the house, chosen by the fire quest flag, and moves
// that flag on so that neither talk comes twice. At 0 the chief makes his request; once the boss
// is beaten he gives his thanks, the stage is marked done and she is sent to the teacher's house.
// With any other value she simply walks in. The speakers are looked up by id as each talk starts,
// and a lookup may find nobody.
constexpr int32_t kChief = 2201, kGirl = 2202, kVillager = 2203;

Character* Find(int32_t id) { return AsCharacter(FindEntityById(id)); }

// The chief's tune keeps playing after his request.
void ChiefRequest(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kGirlSpeaker = talk::Who::kFirst;
  // The speaker numbers are places in the list given to Play: here the girl is first and the chief
  // second. ChiefThanks numbers the chief first, so lines can't be moved between the two without
  // renumbering.
  constexpr talk::Who kChiefSpeaker = talk::Who::kSecond;
  Player* heroine = GetPlayer();
  Character* chief = Find(kChief);
  Character* girl = Find(kGirl);
  steps::StartSceneTune(kTuneMeeting);
  if (heroine && chief) heroine->FaceToward(*chief);
  static constexpr talk::Line kGirlLines[] = {
      {kGirlSpeaker, t::GIRL_BROUGHT_THE_WITCH},
      {kChiefSpeaker, t::CHIEF_SO_YOUNG},
      {kChiefSpeaker, t::CHIEF_LISTEN},
      {.who = kHeroine, .text = t::HEROINE_UM, .mark = talk::kFlyingDrops},
      {kChiefSpeaker, t::CHIEF_EARTHQUAKES},
      {kChiefSpeaker, t::CHIEF_THE_FIRE_SPIRIT},
  };
  talk::Play(runner, kGirlLines, {girl, chief});
  talk::PlayMark(runner, heroine, talk::kSurprise);
  static constexpr talk::Line kChiefLines[] = {
      {kChiefSpeaker, t::CHIEF_SPIRIT_ANGRY},
      {kChiefSpeaker, t::CHIEF_NOT_DEAD},
      {kChiefSpeaker, t::CHIEF_ERUPTION},
      {kChiefSpeaker, t::CHIEF_SACRIFICE},
      {kChiefSpeaker, t::CHIEF_NOT_IN_MY_TIME},
      {kHeroine, t::HEROINE_REFUSE},
      {kChiefSpeaker, t::CHIEF_ASK_A_WITCH},
      {kChiefSpeaker, t::CHIEF_LEARN_WHY},
      {kChiefSpeaker, t::CHIEF_WILL_YOU},
      {kHeroine, t::HEROINE_ACCEPT},
      {kGirlSpeaker, t::GIRL_VOLCANO_TO_THE_RIGHT},
      {kHeroine, t::HEROINE_THANK_YOU},
  };
  talk::Play(runner, kChiefLines, {girl, chief});
  talk::CloseWindow(runner);
}

// One of the household cries out at the sight of the fire spirit.
void CriesOut(EventRunner& runner, Character* who, const char* text) {
  // The mark is left up on return, so all three cries show together; ChiefThanks must drop each of
  // them afterwards.
  talk::HoldMark(who, talk::kFlyingDrops);
  talk::Say(runner, who, text);
}

void ChiefThanks(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kChiefSpeaker = talk::Who::kFirst;
  constexpr talk::Who kVudo = talk::Who::kSecond;
  Player* heroine = GetPlayer();
  Character* chief = Find(kChief);
  Character* girl = Find(kGirl);
  Character* villager = Find(kVillager);
  if (heroine && chief) heroine->FaceToward(*chief);
  static constexpr talk::Line kChiefLines[] = {
      {kChiefSpeaker, t::CHIEF_SALAMANDER},
      {kChiefSpeaker, t::CHIEF_MISUNDERSTANDING},
      {kChiefSpeaker, t::CHIEF_REWARD},
      {kHeroine, t::HEROINE_NO_REWARD},
  };
  talk::Play(runner, kChiefLines, {chief});

  story::CalledSpirit vudo = story::CallSpirit(runner, story::kFireSpirit, 320, -320, Facing::kHer);
  talk::Say(runner, vudo.spirit, t::SILENCE);
  // The fire spirit may not have come, so her question to him, like the longer exchange below,
  // depends on his being there. The household's cries and the pact's announcement don't.
  if (vudo.spirit) talk::HeroineSays(runner, t::HEROINE_WHATS_WRONG);
  CriesOut(runner, girl, t::GIRL_FIRE_SPIRIT);
  CriesOut(runner, chief, t::CHIEF_BEFORE_US);
  CriesOut(runner, villager, t::VILLAGER_THE_REAL_ONE);
  for (Character* who : {girl, chief, villager}) talk::DropMark(who);
  talk::Say(runner, vudo.spirit, t::VUDO_DECIDED);
  if (vudo.spirit) {
    static constexpr talk::Line kChiefThanksLines[] = {
        {kHeroine, t::HEROINE_WHY},
        {kVudo, t::VUDO_DID_NOT_NOTICE},
        {kVudo, t::VUDO_GROW_STRONGER},
        {kHeroine, t::HEROINE_DELIGHTED},
        {.who = kHeroine, .text = t::HEROINE_COUNT_ON_YOU, .mark = talk::kHeart},
        {kVudo, t::VUDO_AWKWARD},
    };
    // The empty first place keeps the spirit second, where kVudo points; the chief has no line in
    // this part.
    talk::Play(runner, kChiefThanksLines, {nullptr, vudo.spirit});
  }
  talk::CloseWindow(runner);
  story::SendAway(vudo);
  story::Announce(runner, t::FIRE_SPIRIT_TRUE_PACT);
}

}  // namespace

void EnterChiefHouse(EventRunner& runner) {
  const int32_t quest = runner.GetFlag(flags::kFireQuest);
  if (quest == 0) {
    runner.FadeInArea(0);
    ChiefRequest(runner);
    // Besides ending the request, a value other than 0 stops EnterVillageStreet from playing the
    // arrival and sending her here again.
    runner.SetFlag(flags::kFireQuest, flags::kFireQuestAsked, 0);
  } else if (quest == flags::kFireQuestBossBeaten) {
    runner.FadeInArea(1);
    runner.SetFlag(flags::kChapter, runner.GetFlag(flags::kChapter) + 1, 0);
    runner.MarkFlagDone(flags::kStageVolcano);
    // The chapter, stage and quest flags are all written before the talk and before the transition
    // is requested. From here on the quest matches neither talk, so a later visit takes the plain
    // branch.
    runner.SetFlag(flags::kFireQuest, flags::kFireQuestThanked, 0);
    ChiefThanks(runner);
    gg.RequestTransition(0, steps::kTeacherHouse, 0, core::TransitionKind::kSaveAndLeave);
  } else {
    steps::EnterPlainly(runner);
  }
}

}  // namespace stage3
