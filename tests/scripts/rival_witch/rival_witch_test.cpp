// The rival witch's room on the scene host, with a floor at y 7040 as the room's map has it:
// what each state of her fight's flag plays, the meeting with her dark spirit and the plate that
// gives her away, the quick set-up of a retry, the return with the story save, and the rescue
// with the teacher arriving, also when no glow can be made for him.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "actors/character.h"
#include "actors/companion.h"
#include "core/progress_record.h"
#include "scene/room_scene_fixture.h"
#include "scene/saves/save_game.h"
#include "scene/events/scene_kinds.h"
#include "scripts/dispatchers.h"
#include "shell/game.h"
#include "user_folder.h"
#include "texts/rival_witch.h"
#include "world/effect.h"
#include "world/entity_pools.h"
#include "world/world_ground.h"
#include "scripts/story_flags.h"

namespace {

namespace t = texts::rival_witch;
constexpr chars::Kind kRival = chars::Kind::kRivalWitch, kDarkWitch = chars::Kind::kDarkWitch,
                      kTeacherKind = chars::Kind::kAdult;
constexpr int32_t kWind = core::kWindSpirit;

// The tests play the script on a bare, flat room built here. Several of them call TearDown and
// SetUp again in mid-test to get a fresh room for each case, so whatever a case could leave behind
// has to be put back in SetUp.
class RivalWitchTest : public RoomSceneTest {
 protected:
  // In cells of 320: row 22 puts the floor at 22 * 320 = 7040, and the room measures 10240 by
  // 8320.
  static constexpr int32_t kCols = 32, kRows = 26, kFloor = 22;
  int32_t AreaId() const override { return 50601; }

  void SetUp() override {
    RoomSceneTest::SetUp();
    ASSERT_TRUE(dir.Make("tesari_rival_witch"));
    ground::ClearMap();
    // Rows 22 to 25 are solid in each column, so she has ground under her wherever the scene walks
    // her.
    for (int c = 0; c < kCols; ++c)
      for (int r = kFloor; r < kRows; ++r) gg.g_MapGrid[c][r][0].block = 1;
    // The size is given in cells and again in tenths, and the two must agree. The camera gets its
    // limits from the second, so it is set after them.
    area->cols = kCols;
    area->rows = kRows;
    area->width = kCols * 320;
    area->height = kRows * 320;
    camera.SetScrollLimits(area->width, area->height);
    friendHeld = SpawnCharacter(50603, chars::Kind::kChild, 56, 4480, kFloor * 320, 0, "vez", 1);
    ASSERT_NE(friendHeld, nullptr);
    // Relocate takes the top of her box, so her height comes off the floor's y to stand her feet
    // on it.
    heroine->Relocate(960, kFloor * 320 - heroine->height, 1, 0);
    heroine->AddSpirit(kWind);
    runner->ClearFlags(1);
    gg.ClearTransition();
    // The boss, the plates and the triggers outlive a single case. A boss or an armed trigger left
    // by the case before would be counted as this one's.
    gg.g_Boss = nullptr;
    plates.clear();
    for (BossTrigger& b : game->bossTriggers) b = BossTrigger{};
  }
  void TearDown() override {
    gg.g_Boss = nullptr;
    RoomSceneTest::TearDown();
  }
  // Every plate shown, with its line.
  void OnWorldStep() override {
    // A plate is taken when a step has made the list of lines grow, one plate for one step. With
    // one new line a step, plates[i] is the plate of said[i], and the tests read the two lists by
    // the same index.
    const size_t before = said.size();
    RoomSceneTest::OnWorldStep();
    if (said.size() > before) plates.push_back(runner->Windows().message.name);
  }
  static Character* Find(chars::Kind kind) {
    for (Character* c : gg.g_CharacterPool)
      if (c && c->active && c->kind == kind) return c;
    return nullptr;
  }
  static Companion* DarkSpirit() {
    for (Companion* c : gg.g_CompanionPool)
      if (c && c->active && c->kind == core::kDarkSpirit) return c;
    return nullptr;
  }
  // Counts the active companions whose Heroine() is not null. The dark spirit belongs to the rival
  // and gives null there, so it is left out.
  static int CountActiveOwnSpirits() {
    int n = 0;
    for (Companion* c : gg.g_CompanionPool) n += c && c->active && c->Heroine();
    return n;
  }
  int ArmedTriggers() const {
    int n = 0;
    for (const BossTrigger& b : game->bossTriggers) n += b.armed;
    return n;
  }
  // The index of a text among the lines said, or -1.
  int IndexOf(const char* text) const {
    // The first match wins if a line is said twice. The index also serves for the plates.
    for (size_t i = 0; i < said.size(); ++i)
      if (said[i].text == text) return static_cast<int>(i);
    return -1;
  }
  // Made in SetUp before a script runs, since the story save is read back from this folder.
  UserFolder dir;
  Character* friendHeld = nullptr;
  std::vector<std::string> plates;
};

TEST_F(RivalWitchTest, TheFightsFlagChoosesWhatTheRoomPlays) {
  // The flag's state, whether they have met and onEntry go in; the rest is what must come out. The
  // request is in the order RequestTransition takes it: exit number, area, a third value, kind.
  // Zeros mean that no request was made.
  struct Case {
    const char* what;
    int32_t state, met, onEntry;
    bool meeting, fight, rescue;
    int32_t stateAfter, metAfter;
    int32_t request[4];
  };
  // The rows follow the story. Leaving with state 0 gives 1 and asks for this same room, 50601,
  // with kind 4. Entering with 1 gives 2 and asks for 900101 with kind 5. Leaving with 2 plays the
  // rescue and changes neither flag.
  const Case cases[] = {
      {"first entry: the meeting and the fight", 0, 0, 1, true, true, false, 0, 1, {0, 0, 0, 0}},
      {"a retry: the quick set-up and the fight", 0, 1, 1, false, true, false, 0, 1, {0, 0, 0, 0}},
      {"beaten", 0, 1, 0, false, false, false, 1, 1, {0, 50601, 0, 4}},
      {"entered again: the way home", 1, 1, 1, false, false, false, 2, 1, {0, 900101, 0, 5}},
      {"beaten, left again: nothing", 1, 1, 0, false, false, false, 1, 1, {0, 0, 0, 0}},
      {"restored into the room: only the way home", 2, 1, 1, false, false, false, 2, 1, {0, 900101, 0, 5}},
      {"the way home taken: the rescue", 2, 1, 0, false, false, true, 2, 1, {0, 0, 0, 0}},
      {"a state the story never reaches", 3, 1, 1, false, false, false, 3, 1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // Set after SetUp, which clears the flags.
    runner->SetFlag(flags::kRivalFight, c.state, 0);
    runner->SetFlag(flags::kRivalMet, c.met, 0);
    story::RunRivalWitchScript(*runner, c.onEntry);
    EXPECT_EQ(runner->GetFlag(flags::kRivalFight), c.stateAfter);
    EXPECT_EQ(runner->GetFlag(flags::kRivalMet), c.metAfter);
    // One line stands for the whole meeting and one for the whole rescue, looked for in every
    // case, so a scene played at the wrong time fails too.
    EXPECT_EQ(IndexOf(t::MEET_RIVAL_WHAT_ARE_YOU_DOING) >= 0, c.meeting);
    EXPECT_EQ(IndexOf(t::RESCUE_TEACHER_THAT_IS_ENOUGH) >= 0, c.rescue);
    EXPECT_EQ(ArmedTriggers(), c.fight ? 11 : 0);
    // Both ways into the fight, with the meeting or by the quick set-up, must end in the same
    // state: same boss, same id, her spirit at her side.
    if (c.fight) {
      ASSERT_NE(gg.g_Boss, nullptr);
      EXPECT_EQ(gg.g_Boss->kind, kRival);
      EXPECT_EQ(gg.g_Boss->id, 5001);
      Companion* spirit = DarkSpirit();
      ASSERT_NE(spirit, nullptr);
      EXPECT_EQ(spirit->owner, gg.g_Boss) << "the dark spirit follows her";
      EXPECT_EQ(spirit->Heroine(), nullptr);
      EXPECT_EQ(heroine->bossFraming, 1);
    }
    EXPECT_EQ(gg.g_TransitionRequest.exitNumber, c.request[0]);
    EXPECT_EQ(gg.g_TransitionRequest.areaId, c.request[1]);
    EXPECT_EQ(gg.g_TransitionRequest.kind, c.request[3]);
  }
}

TEST_F(RivalWitchTest, TheMeetingGivesHerAwayAsAnApprentice) {
  story::RunRivalWitchScript(*runner, 1);
  Character* rival = Find(kRival);
  ASSERT_NE(rival, nullptr);
  const int named = IndexOf(t::MEET_RIVAL_NAMES_HERSELF),
            giveaway = IndexOf(t::MEET_DARK_SPIRIT_ONLY_AN_APPRENTICE),
            snap = IndexOf(t::MEET_RIVAL_HOLD_YOUR_TONGUE);
  // Once the first index is known to be 0 or more, each strict comparison proves both that the
  // next line was said and that it came later, as a missing line gives -1.
  ASSERT_GE(named, 0);
  ASSERT_GT(giveaway, named);
  ASSERT_GT(snap, giveaway);
  // Her plate goes from unknown to witch and, once the dark spirit has given her away, to
  // apprentice. Her own name must end as the last of these.
  EXPECT_EQ(plates[IndexOf(t::MEET_RIVAL_WHAT_ARE_YOU_DOING)], t::UNKNOWN) << "a stranger until she names herself";
  EXPECT_EQ(plates[named], t::UNKNOWN);
  EXPECT_EQ(plates[IndexOf(t::MEET_RIVAL_NAMES_SERVANT)], t::WITCH);
  EXPECT_EQ(plates[IndexOf(t::MEET_DARK_SPIRIT_KEEP_OUT)], t::UNKNOWN);
  EXPECT_EQ(plates[snap], t::APPRENTICE);
  EXPECT_EQ(said[IndexOf(t::MEET_WIND_THAT_CHILD)].speaker->kind, kWind);
  EXPECT_EQ(said[IndexOf(t::MEET_DARK_SPIRIT_SKELETONS_BROUGHT_HER)].speaker, DarkSpirit());
  EXPECT_EQ(std::string(rival->name), t::APPRENTICE);
  // Within half a cell of x 8000, where she takes her place for the fight.
  EXPECT_NEAR(rival->x, 8000, 160);
  EXPECT_EQ(rival->y + rival->height, 7040) << "on the arena's floor";
  // Her captive hangs over the floor while she begs to be let down, and after.
  EXPECT_LT(friendHeld->y + friendHeld->height, 7040 - 640);
  EXPECT_EQ(friendHeld->heldAloft, 1);
  // The meeting is kept: a retry skips it.
  runner->SetFlag(flags::kRivalMet, 0, 0);
  // The flag was put to 0 just before, so the 1 read next can come only from the kept flags.
  runner->ApplyKeptFlags();
  EXPECT_EQ(runner->GetFlag(flags::kRivalMet), 1);
}

TEST_F(RivalWitchTest, TheReturnWritesTheStorySaveWithTheWayHome) {
  // State 1 on entry is the return after the fight. The other flags start at values unlike the
  // expected ones, so that each change shows: 3 to 0, 4 to 5, 1 to 2.
  runner->SetFlag(flags::kRivalFight, 1, 0);
  runner->SetFlag(flags::kTeacherAway, 3, 0);
  runner->SetFlag(flags::kChapter, 4, 0);
  runner->SetFlag(flags::kStageLabyrinth, 1, 0);
  story::RunRivalWitchScript(*runner, 1);
  EXPECT_EQ(runner->GetFlag(flags::kTeacherAway), 0);
  EXPECT_EQ(runner->GetFlag(flags::kChapter), 5);
  EXPECT_EQ(runner->GetFlag(flags::kStageLabyrinth), 2);
  EXPECT_TRUE(said.empty()) << "nothing is shown";
  // The file is the game as it stands now, with the way home set up: version 120, header 9.
  std::ifstream in(dir / "savef1.tdx", std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Stops here if the file is missing or too short, before single bytes are read. The version is
  // two bytes, low byte first: 120, then 0.
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(bytes[0] | bytes[1] << 8, 120);
  EXPECT_EQ(bytes[4], 9);
  EXPECT_EQ(runner->GetFlag(flags::kRivalFight), 2);
  // The expected bytes are built after the script has ended. If the script changed a saved value
  // after writing the file, the two would differ, so the save has to be its last change to the
  // game.
  EXPECT_EQ(bytes, save::BuildSaveBytes(9));
}

TEST_F(RivalWitchTest, TheRescueBringsTheDarkWitchAndTheTeacherEvenWithoutHisGlow) {
  for (bool effectsFull : {false, true}) {
    SCOPED_TRACE(effectsFull ? "no effect record left for the glow" : "the teacher glows in");
    TearDown();
    SetUp();
    runner->SetFlag(flags::kRivalFight, 2, 0);
    // The same request the entry with state 1 makes, put here by hand because the rescue plays
    // while she is already on her way out. The script must leave it as it is.
    gg.RequestTransition(0, 900101, 0, 5);
    // Uses up the effect records: the loop ends when SpawnEffect returns null, so the script finds
    // none free for the glow. The teacher must still come and speak.
    if (effectsFull)
      while (SpawnEffect(EffectKind::kLightGlow, 320, 320, 0, 0)) {
      }
    story::RunRivalWitchScript(*runner, 0);
    EXPECT_EQ(gg.g_TransitionRequest.areaId, 900101) << "the way home is still pending";
    EXPECT_EQ(gg.g_TransitionRequest.kind, 5);
    const int halt = IndexOf(t::RESCUE_TEACHER_THAT_IS_ENOUGH);
    ASSERT_GE(halt, 0);
    EXPECT_EQ(said[halt].text, "\x82\xbb\x82\xb1\x82\xdc\x82\xc5\x82\xb6\x82\xe1\x81\x49");  // his fixed words
    EXPECT_EQ(plates[halt], t::TEACHER);
    // AsCharacter takes a pointer that is not const, while the line keeps its speaker as const;
    // nothing is changed through it.
    EXPECT_EQ(AsCharacter(const_cast<Entity*>(said[halt].speaker))->kind, kTeacherKind);
    const Character* witch = Find(kDarkWitch);
    ASSERT_NE(witch, nullptr);
    // Compared by pointer, so the line must come from the very witch found in the pool, not just
    // from one of her kind.
    EXPECT_EQ(said[IndexOf(t::RESCUE_DARK_WITCH_NO_DARK_POWER)].speaker, witch);
    EXPECT_EQ(said.back().text, t::RESCUE_RIVAL_WAIT_MISTRESS);
    EXPECT_EQ(CountActiveOwnSpirits(), 0) << "her spirits were sent home";
  }
}

}  // namespace
