// The heroine's small friend: first the promise to show her a spirit, then each spirit presented
// to the teacher comes out beside the heroine once, in slot order, for a short meeting; the
// friend takes most of them for animals. A spirit the heroine does not have says nothing: the
// others' lines still play and the spirit still counts as shown.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "scripts/town/scenes.h"
#include "scripts/town/town_lines.h"
#include "texts/town_friend.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::town_friend;

// Where the heroine stands to show a spirit, and where it comes out beside her.
constexpr int32_t kMeetX = 4640, kMeetY = 3200;
constexpr int32_t kAheadX = 320, kBelowY = 80;
constexpr int32_t kShyWait = 50;

// The spirit out beside the heroine: called up for the meeting, or walking over when it is out
// already; none when she does not have it.
story::CalledSpirit CallSpirit(EventRunner& r, Player& heroine, int32_t kind) {
  return story::CallSpirit(r, kind, kAheadX, kBelowY, heroine.facing);
}

void Wind(EventRunner& r, Entity* friendGirl, const story::CalledSpirit& s) {
  using enum talk::Who;
  constexpr talk::Who kFriendGirl = talk::Who::kFirst;
  constexpr talk::Who kS = talk::Who::kSecond;
  town::MarkOverNextLine(r, friendGirl, talk::kHeart);
  static constexpr talk::Line kCuteLines[] = {
      {kFriendGirl, t::CUTE_BUNNY},
      {kHeroine, t::NOT_A_BUNNY},
      {kFriendGirl, t::HELLO_VUVE},
      {kS, t::VUVE_HELLO},
      {kFriendGirl, t::BUNNY_TALKED},
  };
  talk::Play(r, kCuteLines, {friendGirl, s.spirit});
  story::SendAway(s);
}

void Water(EventRunner& r, Entity* friendGirl, const story::CalledSpirit& s) {
  using enum talk::Who;
  constexpr talk::Who kFriendGirl = talk::Who::kFirst;
  town::MarkOverNextLine(r, friendGirl, talk::kSong);
  static constexpr talk::Line kALines[] = {
      {kFriendGirl, t::A_FISH},
      {kHeroine, t::NOT_A_FISH},
      {kFriendGirl, t::LOVE_THE_LAKE},
  };
  talk::Play(r, kALines, {friendGirl});
  town::Lines(r, s.spirit, {t::RUR_KNOWS, t::RUR_SAFE, t::RUR_FISH});
  talk::Say(r, friendGirl, t::WILL_GO);
  story::SendAway(s);
}

// Praised, the fire spirit blushes; one that came out for the meeting runs off at once.
void Fire(EventRunner& r, Entity* friendGirl, const story::CalledSpirit& s) {
  talk::HeroineSays(r, t::THIS_IS_VUDO);
  town::MarkOverNextLine(r, friendGirl, talk::kSong);
  talk::Say(r, friendGirl, t::SO_COOL);
  talk::Say(r, s.spirit, t::SHY_SOUND);
  r.ShowMessageWindow(nullptr);
  if (s.spirit && !s.made) {
    talk::Say(r, friendGirl, t::WHATS_WRONG);
  } else {
    story::SendAway(s);
    r.WaitFrames(kShyWait);
    r.RunFrames();
    talk::Say(r, friendGirl, t::WHERE_DID_IT_GO);
  }
  talk::HeroineSays(r, t::VUDO_IS_SHY);
}

void Earth(EventRunner& r, Entity* friendGirl, const story::CalledSpirit& s) {
  using enum talk::Who;
  constexpr talk::Who kFriendGirl = talk::Who::kFirst;
  constexpr talk::Who kS = talk::Who::kSecond;
  static constexpr talk::Line kThisLines[] = {
      {kHeroine, t::THIS_IS_VEV},
      {kFriendGirl, t::LIKE_A_TANUKI},
      {kS, t::RUDE_CHILD},
      {kFriendGirl, t::HELLO_TANUKI},
      {kS, t::NO_TANUKI},
  };
  talk::Play(r, kThisLines, {friendGirl, s.spirit});
  story::SendAway(s);
}

struct Meeting {
  FlagId stageFlag, shownFlag;
  int32_t kind;
  void (*exchange)(EventRunner&, Entity*, const story::CalledSpirit&);
};
// In the order of the heroine's spirit slots.
constexpr Meeting kMeetings[] = {
    {flags::kStageWindHill, flags::kShownWindSpirit, story::kWindSpirit, Wind},
    {flags::kStageLake, flags::kShownWaterSpirit, story::kWaterSpirit, Water},
    {flags::kStageVolcano, flags::kShownFireSpirit, story::kFireSpirit, Fire},
    {flags::kStageGnomes, flags::kShownEarthSpirit, story::kEarthSpirit, Earth},
};

void Meet(EventRunner& r, Entity* friendGirl, const Meeting& m) {
  using enum talk::Who;
  constexpr talk::Who kFriendGirl = talk::Who::kFirst;
  Player* heroine = GetPlayer();
  if (heroine) {
    r.PanCameraToActor(friendGirl, 0, 0);
    town::WalkHeroineTo(r, kMeetX, kMeetY, 1);
  }
  talk::OpenTalk(r, friendGirl);
  if (r.GetFlag(flags::kFriendsSpirit) == 1) {
    static constexpr talk::Line kMadeLines[] = {
        {kHeroine, t::MADE_FRIENDS},
        {kFriendGirl, t::WANT_TO_SEE},
        {kHeroine, t::COME_OUT},
    };
    talk::Play(r, kMadeLines, {friendGirl});
    r.SetFlag(flags::kFriendsSpirit, 2, 0);
  } else {
    talk::HeroineSays(r, t::NEW_FRIEND);
    talk::Say(r, friendGirl, t::SHOW_SHOW);
  }
  r.ShowMessageWindow(nullptr);
  const story::CalledSpirit spirit = heroine ? CallSpirit(r, *heroine, m.kind) : story::CalledSpirit{};
  m.exchange(r, friendGirl, spirit);
  r.SetFlag(m.shownFlag, 1, 0);
}

}  // namespace

namespace town {

void Friend(EventRunner& r, Entity* friendGirl) {
  talk::OpenTalk(r, friendGirl);
  if (r.GetFlag(flags::kFriendsSpirit) == 0) {
    Lines(r, friendGirl, {t::HEARD_SPIRITS, t::SHOW_ME});
    talk::HeroineSays(r, t::ALL_RIGHT);
    talk::Say(r, friendGirl, t::PROMISE);
    r.SetFlag(flags::kFriendsSpirit, 1, 0);
    return;
  }
  for (const Meeting& m : kMeetings) {
    if (r.GetFlag(m.stageFlag) == flags::kStageReported && r.GetFlag(m.shownFlag) == 0) {
      Meet(r, friendGirl, m);
      return;
    }
  }
  talk::Say(r, friendGirl, t::PLAY_WITH_ME);
}

}  // namespace town
