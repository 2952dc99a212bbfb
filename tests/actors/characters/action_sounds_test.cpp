// The shared actions play the sounds their kinds' rows name: every kind whose row names one of
// them plays, from the start of the action to its end, the slots its row gives (at the row's
// pitch) and no other sound of the shared actions, and a record that holds other sounds plays
// those instead.
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "actors/character_kinds.h"
#include "actors/kind_behaviour.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "platform/wave_sound.h"
#include "characters_fixture.h"

namespace chars_test {
namespace {

// The field of the character's record (and of its kind's row) the action reads its sound from.
enum class From { kAction, kShot, kCry };

const char* FieldName(From from) {
  switch (from) {
    case From::kAction: return "actionSlot";
    case From::kShot: return "shotSlot";
    case From::kCry: return "crySlot";
  }
  return "?";
}

struct Heard {
  From from;
  int plays;  // times the action plays that field's sound, when the row names one
};

// What each shared action plays, by field: which sound and at what pitch is the kind's row's.
struct SharedAction {
  const char* name;
  chars::ActionStep step;
  std::vector<Heard> heard;
};

const SharedAction kSharedActions[] = {
    {"Spit", chars::MainAction<chars::Spit>, {{From::kAction, 1}}},
    {"AimedShot", chars::MainAction<chars::AimedShot>, {{From::kShot, 1}}},
    {"AimedAtTarget", chars::MainAction<chars::AimedAtTarget>, {{From::kShot, 1}}},
    {"DarkWispActions", chars::DarkWispActions, {{From::kShot, 1}}},
    {"UpwardFan", chars::MainAction<chars::UpwardFan>, {{From::kShot, 1}}},
    {"HomingVolley", chars::MainAction<chars::HomingVolley>, {{From::kShot, 3}}},
    {"Throw", chars::MainAction<chars::Throw>, {{From::kShot, 1}}},
    // The breath's orbs, where the row names their sound.
    {"Breath", chars::MainAction<chars::Breath>, {{From::kAction, 1}, {From::kShot, 3}}},
    {"Pounce", chars::MainAction<chars::Pounce>, {{From::kCry, 1}}},
    {"ShadowLeap", chars::MainThenMotion<chars::ShadowLeap>, {{From::kCry, 1}}},
    {"Call", chars::MainThenMotion<chars::Call>, {{From::kCry, 1}}},
};

const SharedAction* SharedActionOf(const chars::KindDef& row) {
  for (const SharedAction& a : kSharedActions)
    if (a.step == row.action) return &a;
  return nullptr;
}

int SlotOf(const chars::KindDef& row, From from) {
  switch (from) {
    case From::kAction: return row.actionSlot;
    case From::kShot: return row.shotSlot;
    case From::kCry: return row.crySlot;
  }
  return chars::kNoSlot;
}

// The pitch a field's sound plays at: the shots' keep their own.
int32_t PitchOf(const chars::KindDef& row, From from) {
  return from == From::kAction ? row.actionPitch : from == From::kCry ? row.cryPitch : 0;
}

// Every kind of the kind table whose action step is one of the shared actions above, with its row.
struct Sharer {
  Kind kind;
  const chars::KindDef* row;
  const SharedAction* action;
};

std::vector<Sharer> Sharers() {
  std::vector<Sharer> out;
  for (const chars::Body& body : chars::kBodies) {
    const chars::KindDef* row = chars::FindKind(Id(body.kind));
    if (!row) continue;
    if (const SharedAction* action = SharedActionOf(*row)) out.push_back({body.kind, row, action});
  }
  return out;
}

// Every slot a sharer's row gives a field one of the actions reads: none but a kind's own may be
// heard from its action.
std::set<int> SlotsTheActionsPlay() {
  std::set<int> slots;
  for (const Sharer& s : Sharers())
    for (From from : {From::kAction, From::kShot, From::kCry})
      if (SlotOf(*s.row, from) != chars::kNoSlot) slots.insert(SlotOf(*s.row, from));
  return slots;
}

// The kind's name as the kinds' header gives it ("kWisp"), for the failures; its number when the
// header cannot be read.
std::string KindName(Kind kind) {
  static const std::map<int32_t, std::string> names = [] {
    std::map<int32_t, std::string> m;
    std::ifstream in(std::string(TESARI_SOURCE_ROOT) + "/src/world/character_kind.h");
    const std::regex line(R"(^\s*(k\w+) = (\d+),)");
    std::smatch match;
    for (std::string text; std::getline(in, text);)
      if (std::regex_search(text, match, line)) m[std::stoi(match[2])] = match[1];
    return m;
  }();
  const auto it = names.find(Id(kind));
  const std::string number = std::to_string(Id(kind));
  return it == names.end() ? number : it->second + " (" + number + ")";
}

std::string Trace(const Sharer& s) { return "kind " + KindName(s.kind) + ", action " + s.action->name; }

constexpr int16_t kCopies = 1000;  // more than any action plays: the list's index counts the plays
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
      c->actionSound = &others[static_cast<int>(From::kAction)].list;
      c->shotSound = &others[static_cast<int>(From::kShot)].list;
      c->crySound = &others[static_cast<int>(From::kCry)].list;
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

// The stages' kinds that share an action are there to be heard, and each action of the table is
// some kind's.
TEST(SharedActionSounds, EveryActionOfTheTableIsAKindsOwn) {
  std::set<const SharedAction*> used;
  for (const Sharer& s : Sharers()) used.insert(s.action);
  for (const SharedAction& a : kSharedActions) EXPECT_TRUE(used.count(&a)) << a.name << " is no kind's action";
}

TEST_F(ActionSoundsTest, EachKindsActionPlaysItsRowsSounds) {
  const std::set<int> played = SlotsTheActionsPlay();
  for (const Sharer& s : Sharers()) {
    SCOPED_TRACE(Trace(s));
    Reset();
    PutHeroine(3200 + 1200, kFloorY);
    Character* c = Act(s.kind);
    ASSERT_NE(c, nullptr);
    // What the row makes the action play, slot by slot, and why.
    std::map<int, int> plays;
    std::map<int, int32_t> pitches;
    std::map<int, std::string> fields;
    for (const Heard& h : s.action->heard) {
      const int slot = SlotOf(*s.row, h.from);
      if (slot == chars::kNoSlot) continue;
      plays[slot] += h.plays;
      pitches[slot] = PitchOf(*s.row, h.from);
      fields[slot] += std::string(fields[slot].empty() ? "" : " and ") + FieldName(h.from);
    }
    for (int slot : played) {
      const std::string what = plays.count(slot) ? "the row's " + fields[slot] + " (slot " + std::to_string(slot) + ")"
                                                 : "slot " + std::to_string(slot) + ", which its row does not name";
      EXPECT_EQ(PlaysOf(slot), plays.count(slot) ? plays[slot] : 0) << what;
      if (plays.count(slot) && PlaysOf(slot) > 0) {
        EXPECT_EQ(slots_[slot].Pitch(), pitches[slot]) << what << " at the row's pitch";
      }
    }
    c->Remove();
  }
}

// A new kind that shares an action names its own sounds in its row; set-up puts them in the
// record, and the action plays what the record holds, at the pitch it holds.
TEST_F(ActionSoundsTest, TheActionPlaysTheSoundsTheRecordHolds) {
  const std::set<int> played = SlotsTheActionsPlay();
  for (const Sharer& s : Sharers()) {
    SCOPED_TRACE(Trace(s));
    Reset();
    PutHeroine(3200 + 1200, kFloorY);
    CountingList others[3];
    Character* c = Act(s.kind, others, 2500);
    ASSERT_NE(c, nullptr);
    for (int slot : played) EXPECT_EQ(PlaysOf(slot), 0) << "slot " << slot << " in place of the record's sound";
    for (const Heard& h : s.action->heard) {
      if (SlotOf(*s.row, h.from) == chars::kNoSlot) continue;  // the kind makes no such sound
      const CountingList& other = others[static_cast<int>(h.from)];
      EXPECT_EQ(other.Plays(), h.plays) << "the record's sound of " << FieldName(h.from);
      // The shots' sounds keep their own pitch; the action's sound and the cry take the record's.
      EXPECT_EQ(other.Pitch(), h.from == From::kShot ? 0 : 2500) << "the record's sound of " << FieldName(h.from);
    }
    c->Remove();
  }
}

}  // namespace
}  // namespace chars_test
