// The shared actions play the sounds their kinds' rows name: each kind of the stages that uses
// one plays what the game has always played there, and a kind that names other sounds plays
// those instead.
#include <string>
#include <vector>

#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "platform/wave_sound.h"
#include "characters_fixture.h"

namespace chars_test {
namespace {

// The field of the character's record the action reads its sound from.
enum class From { kAction, kShot, kCry };

struct Heard {
  From from;
  int slot;
  int plays;
  int32_t pitch;
};

struct Case {
  Kind kind;
  std::vector<Heard> heard;
};

// What the actions play for the kinds of the stages.
const Case kCases[] = {
    {Kind::kToad, {{From::kAction, kSoundHiss, 1, 6000}}},
    {Kind::kLakeEye, {{From::kShot, kSoundLaser, 1, 0}}},
    {Kind::kDarkEye, {{From::kShot, kSoundLaser, 1, 0}}},
    {Kind::kWisp, {{From::kShot, kSoundLaser, 1, 0}}},
    {Kind::kDarkWisp, {{From::kShot, kSoundLaser, 1, 0}}},
    {Kind::kSporePlant, {{From::kShot, kSoundPop, 1, 0}}},
    {Kind::kMushroom, {{From::kShot, kSoundPop, 1, 0}}},
    {Kind::kDarkMushroom, {{From::kShot, kSoundPop, 3, 0}}},
    {Kind::kBomberGoblin, {{From::kShot, kSoundBombThrow, 1, 0}}},
    {Kind::kDrake, {{From::kAction, kSoundRoar, 1, 0}}},
    {Kind::kShadowDrake, {{From::kAction, kSoundRoar, 1, 0}, {From::kShot, kSoundMagicBolt, 3, 0}}},
    {Kind::kPouncerGoblin, {{From::kCry, kSoundScreech, 1, 0}}},
    {Kind::kShadowBeetle, {{From::kCry, kSoundWail, 1, -1000}}},
    {Kind::kBat, {{From::kCry, kSoundSquelch, 1, 0}}},
    {Kind::kShadowBat, {{From::kCry, kSoundSquelch, 1, 0}}},
};

// Every sound an action of the table plays: none but the case's own may be heard.
constexpr int kActionSlots[] = {kSoundHiss,    kSoundLaser, kSoundPop,     kSoundBombThrow, kSoundRoar,
                                kSoundMagicBolt, kSoundScreech, kSoundWail, kSoundSquelch};

constexpr int16_t kCopies = 1000;  // more than any case plays: the list's index counts the plays
constexpr uint32_t kRate = 10000;  // so that the frequency shows the pitch as it was given

// A sound list that counts its plays, and remembers the pitch of the last one heard.
struct CountingList {
  WaveSound sound;
  SoundList list;

  CountingList() {
    sound.baseFrequency = kRate;
    list.count = kCopies;
    list.preload = 1;  // never released with an area's sounds
    list.buffers = new WaveSound*[kCopies];
    for (int16_t i = 0; i < kCopies; ++i) list.buffers[i] = &sound;
  }
  ~CountingList() {
    delete[] list.buffers;
    list.buffers = nullptr;
  }
  int Plays() const { return list.nextIndex; }
  int32_t Pitch() const { return static_cast<int32_t>(sound.Frequency()) - 10000; }
};

class ActionSoundsTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    for (int slot = 0; slot < kUsedSoundSlots; ++slot) {
      saved_[slot] = gg.g_SoundSlots[slot];
      gg.g_SoundSlots[slot] = &slots_[slot].list;
    }
  }
  void TearDown() override {
    CharacterTest::TearDown();
    for (int slot = 0; slot < kUsedSoundSlots; ++slot) gg.g_SoundSlots[slot] = saved_[slot];
  }

  // The kind's action from its start until it is over, with her close ahead and both in earshot.
  static Character* Act(Kind kind, CountingList* others = nullptr, int32_t pitch = 0) {
    Character* c = SpawnCharacter(0, kind, 0, 3200, kFloorY, 1, nullptr, 1);
    if (!c) return nullptr;
    if (others) {
      c->actionSound = &others[0].list;
      c->shotSound = &others[1].list;
      c->crySound = &others[2].list;
      c->actionPitch = c->cryPitch = pitch;
    }
    c->SetAction(Action::kMain);
    for (int i = 0; i < 600 && c->active && c->state == Action::kMain; ++i) c->Update();
    EXPECT_FALSE(c->state == Action::kMain) << "the action does not end";
    return c;
  }

  int PlaysOf(int slot) const { return slots_[slot].Plays(); }
  void Reset() {
    for (CountingList& s : slots_) s.list.nextIndex = 0;
  }

  CountingList slots_[kUsedSoundSlots];
  SoundList* saved_[kUsedSoundSlots] = {};
};

TEST_F(ActionSoundsTest, EachKindsActionPlaysItsRowsSounds) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(std::to_string(Id(k.kind)));
    Reset();
    PutHeroine(3200 + 1200, kFloorY);
    Character* c = Act(k.kind);
    ASSERT_NE(c, nullptr);
    for (int slot : kActionSlots) {
      int plays = 0;
      int32_t pitch = 0;
      for (const Heard& h : k.heard)
        if (h.slot == slot) plays = h.plays, pitch = h.pitch;
      EXPECT_EQ(PlaysOf(slot), plays) << "sound slot " << slot;
      if (plays > 0) {
        EXPECT_EQ(slots_[slot].Pitch(), pitch) << "sound slot " << slot;
      }
    }
    c->Remove();
  }
}

// A new kind that shares an action names its own sounds in its row; set-up puts them in the
// record, and the action plays what the record holds, at the pitch it holds.
TEST_F(ActionSoundsTest, TheActionPlaysTheSoundsTheRecordHolds) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(std::to_string(Id(k.kind)));
    Reset();
    PutHeroine(3200 + 1200, kFloorY);
    CountingList others[3];
    Character* c = Act(k.kind, others, 2500);
    ASSERT_NE(c, nullptr);
    for (int slot : kActionSlots) EXPECT_EQ(PlaysOf(slot), 0) << "sound slot " << slot;
    for (const Heard& h : k.heard) {
      const CountingList& other = others[static_cast<int>(h.from)];
      EXPECT_EQ(other.Plays(), h.plays);
      // The shots' sounds keep their own pitch; the action's sound and the cry take the record's.
      EXPECT_EQ(other.Pitch(), h.from == From::kShot ? 0 : 2500);
    }
    c->Remove();
  }
}

}  // namespace
}  // namespace chars_test
