// The wind hill's scenes as the area-entry and area-exit scenes play them: who says what under
// which plate, the spirits called and sent away, the little wind spirit who joins her, his
// mother's voice without a body, and what the scenes leave behind (flags, requests, the spirits
// she owns).
#include "scripts/story_scene_fixture.h"
#include "scripts/story_flags.h"

#include "texts/area_exit.h"
#include "texts/heroine.h"
#include "texts/stage1.h"

namespace {

namespace t = texts::stage1;
constexpr int32_t kWind = core::kWindSpirit, kWater = core::kWaterSpirit;
// The state of a spirit rising away. It still counts as active then, so FindActive finds it and
// the tests can tell by this state whether it was sent away.
constexpr int32_t kVanishing = 19;

using WindHillTest = StorySceneTest;

// A spirit she already has out is used for the remark and stays. One the scene had to call up is
// sent away again, so she ends with the spirits she had out before.
TEST_F(WindHillTest, DryCaveRemarkByTheWaterSpiritOnEveryEntry) {
  struct Case {
    const char* what;
    bool owned, out;
    int lines;
    bool sentAway;  // the spirit the scene called up rises away afterwards
  };
  const Case cases[] = {
      {"not owned: only the fade-in", false, false, 0, false},
      {"owned and out: it comes over and stays", true, true, 2, false},
      {"owned, not out: called up, then sent away", true, false, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The second entry must give the same lines as the first, which shows that no flag silences
    // this remark, unlike the once-only ones below.
    for (int entry = 0; entry < 2; ++entry) {
      Prepare(10201, c.owned ? std::vector<int32_t>{kWater} : std::vector<int32_t>{});
      Player* heroine = GetPlayer();
      Companion* out = nullptr;
      if (c.out) {
        // Set before the summon, so that a want of magic points cannot make it fail. Index 1 is
        // the water spirit; the wind spirit is 0.
        heroine->noDamage = 1;
        gg.g_Progress.mp = 1000000;
        out = heroine->SummonSpirit(1);
        ASSERT_NE(out, nullptr);
      }
      Enter();
      ASSERT_EQ(said.size(), static_cast<size_t>(c.lines));
      // Without the spirit nothing is said, and there is no first line to look at.
      if (c.lines) {
        EXPECT_EQ(said[0].text, Cells(t::DRY_CAVE_FORMED));
        EXPECT_EQ(said[1].text, Cells(t::DRY_CAVE_WATCH_STEP));
        EXPECT_EQ(said[0].plate, Cells(texts::heroine::WATER_SPIRIT));
        Companion* spirit = FindActive(kWater);
        ASSERT_NE(spirit, nullptr);
        EXPECT_EQ(said[0].speaker, spirit);
        // Exactly one, so the scene did not call up a second beside the one already out.
        EXPECT_EQ(CountActive(kWater), 1);
        // Compares two truths, so a spirit that stays when it should go fails as well as one that
        // goes when it should stay.
        EXPECT_EQ(spirit->state == kVanishing, c.sentAway);
        if (out) { EXPECT_EQ(spirit, out); }
      }
    }
  }
}

// The first entry plays the talk and keeps the flag; the second finds it set and goes straight to
// the fight. Both must end with the boss in place and her framing on.
TEST_F(WindHillTest, KingSlimeTalksOnlyOnTheFirstEntry) {
  Prepare(10301);
  Enter();
  ASSERT_NE(gg.g_Boss, nullptr);
  const Entity* slime = gg.g_Boss;
  const Said* first = Find(t::SLIME_MY_TERRITORY);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->speaker, slime);
  EXPECT_EQ(first->plate, Cells(t::UNKNOWN_SPEAKER)) << "she does not know it yet";
  ASSERT_NE(Find(t::SLIME_I_AM_KING), nullptr);
  EXPECT_EQ(Find(t::SLIME_I_AM_KING)->plate, Cells(t::UNKNOWN_SPEAKER));
  ASSERT_NE(Find(t::SLIME_LOOKS_HER_OVER), nullptr);
  EXPECT_EQ(Find(t::SLIME_LOOKS_HER_OVER)->plate, std::string(slime->name)) << "named from then on";
  ASSERT_NE(Find(t::HEROINE_SCREAM), nullptr);
  // The scream is looked for by its text above, and the very first line must be hers.
  EXPECT_EQ(said[0].speaker, GetPlayer());
  EXPECT_EQ(said[0].speakerMark, talk::kFlyingDrops) << "her fright shows as she screams";
  EXPECT_EQ(Find(t::HEROINE_WHAT)->speakerMark, talk::kPuzzled);
  EXPECT_EQ(Find(t::SLIME_EAT_HER_TODAY)->speakerMark, talk::kIdea);
  EXPECT_EQ(said.size(), 15u);
  EXPECT_EQ(runner->GetFlag(flags::kKingSlimeMet), 1);
  // Cleared by hand first, so that the 1 can come only from the kept flags. It also leaves the
  // flag set for the second entry below.
  runner->SetFlag(flags::kKingSlimeMet, 0, 0);
  runner->ApplyKeptFlags();
  EXPECT_EQ(runner->GetFlag(flags::kKingSlimeMet), 1) << "kept for a retry";
  EXPECT_EQ(GetPlayer()->bossFraming, 1);

  // Again: it drops in and the view shakes, but nobody talks.
  Prepare(10301);
  Enter();
  EXPECT_TRUE(said.empty());
  ASSERT_NE(gg.g_Boss, nullptr);
  // The drop is over by the time the entry scene returns: the slime is on the ground when the
  // fight begins.
  EXPECT_EQ(gg.g_Boss->airborne, 0);
  EXPECT_EQ(GetPlayer()->bossFraming, 1);
}

TEST_F(WindHillTest, OnceOnlyRemarksOnTheWayUp) {
  struct Case {
    const char* what;
    int32_t area, flag;
    std::vector<int32_t> spirits;
    std::vector<const char*> lines;
  };
  // The lesson without him has no lines, yet its flag must be set all the same: a first visit
  // without the wind spirit uses the lesson up.
  const Case cases[] = {
      {"flying lesson with the wind spirit", 10400, 200, {kWind},
       {t::FLY_MIND_CLIFFS, t::FLY_GATHER_COINS, t::FLY_WHAT_POWER, t::FLY_A_LITTLE, t::FLY_JUMP_AGAIN}},
      {"flying lesson without him", 10400, 200, {}, {}},
      {"the strong wind", 10500, 201, {}, {t::WIND_IS_STRONG, t::WIND_TOO_STRONG}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first two cases share flag 200. Left set by the first, it would silence the second
    // whatever spirits she owned, and the flag check would prove nothing.
    runner->ClearFlags(1);
    Prepare(c.area, c.spirits);
    Enter();
    ASSERT_EQ(said.size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(said[i].text, Cells(c.lines[i])) << i;
    EXPECT_EQ(runner->GetFlag(FlagId{c.flag}), 1);
    // The flags are not cleared here, so this is a second visit and must be silent.
    Prepare(c.area, c.spirits);
    Enter();
    EXPECT_TRUE(said.empty()) << "once only";
  }
  // The remark on the wind is hers, with her fright over the second line.
  runner->ClearFlags(1);
  Prepare(10500);
  Enter();
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[1].speaker, GetPlayer());
  EXPECT_EQ(said[1].speakerMark, talk::kFlyingDrops);
}

// Leaving the slime's area plays the banner, the talk with the freed spirit and the notice that he
// joins, then asks for 10400. With 14 lines in all, 12 are talk between banner and notice.
TEST_F(WindHillTest, TheLittleWindSpiritJoinsAfterTheKingSlime) {
  Prepare(10301);
  Leave(0, 0, 2);
  ExpectRequest(0, 10400, 0, 2);
  EXPECT_TRUE(Owns(kWind));
  EXPECT_EQ(GetPlayer()->GetCompanion(0), nullptr) << "she owns him but has none out";
  // The scene's own spirit, owned by nobody, came down where the fight had held him.
  Companion* child = nullptr;
  // Having no owner tells the scene's own spirit from one she has summoned.
  for (Companion* c : gg.g_CompanionPool)
    if (c && c->kind == kWind && !c->owner) child = c;
  ASSERT_NE(child, nullptr);
  // The ranges leave them about 800 apart, so she stops short of him.
  EXPECT_NEAR(child->x, 4000, 400);
  EXPECT_NEAR(GetPlayer()->x, 3200, 100) << "she walked over to him";
  const Said* unknown = Find(t::CHILD_NEARLY_EATEN);
  // His plate is unknown at first and carries his name by the time he tells of his mother.
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->speaker, child);
  EXPECT_EQ(unknown->plate, Cells(t::UNKNOWN_SPEAKER));
  ASSERT_NE(Find(t::CHILD_LOST_MOTHER), nullptr);
  EXPECT_EQ(Find(t::CHILD_LOST_MOTHER)->plate, Cells(texts::heroine::WIND_SPIRIT));
  EXPECT_EQ(Find(t::CHILD_DELIGHTED)->speakerMark, talk::kSong);
  const Said& notice = said.back();
  EXPECT_EQ(notice.text, Cells(texts::area_exit::WIND_SPIRIT_JOINS));
  // The notice belongs to nobody: it has neither a speaker nor a plate.
  EXPECT_EQ(notice.speaker, nullptr);
  EXPECT_TRUE(notice.plate.empty());
  EXPECT_EQ(said[0].text, Cells(texts::area_exit::KING_SLIME_DEFEATED)) << "the banner first";
  EXPECT_EQ(said.size(), 14u);
}

TEST_F(WindHillTest, WithNoCompanionRecordLeftTheWindSpiritStillJoins) {
  Prepare(10301);
  // Marks each companion record as taken, so the scene finds none free for the little spirit.
  // Joining must not hang on his being shown.
  for (Companion* c : gg.g_CompanionPool) c->active = 1;
  Leave(0, 0, 2);
  // Put back before the checks, because a failed ASSERT leaves the test at once and the records
  // would stay marked.
  for (Companion* c : gg.g_CompanionPool) c->active = 0;
  ExpectRequest(0, 10400, 0, 2);
  EXPECT_TRUE(Owns(kWind));
  ASSERT_EQ(said.size(), 2u) << "only the banner and the notice: nobody there to talk to";
  EXPECT_EQ(said[1].text, Cells(texts::area_exit::WIND_SPIRIT_JOINS));
}

// The mother's lines, the true pact and the end of the chapter do not depend on the wind spirit.
// Only his own lines do.
TEST_F(WindHillTest, HisMotherSpeaksWithoutABodyAndTheChapterEnds) {
  struct Case {
    const char* what;
    bool owned, out;
  };
  const Case cases[] = {{"wind spirit out", true, true}, {"wind spirit owned, not out", true, false},
                        {"no wind spirit: only his mother speaks", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runner->ClearFlags(1);
    // Chapter and stage both start at 1, so the 2 expected of each at the end is the scene's
    // doing. They are set anew for each case, as the case before raised them.
    runner->SetFlag(flags::kChapter, 1, 0);
    runner->SetFlag(flags::kStageWindHill, 1, 0);
    Prepare(10502, c.owned ? std::vector<int32_t>{kWind} : std::vector<int32_t>{});
    if (c.out) {
      GetPlayer()->noDamage = 1;
      gg.g_Progress.mp = 1000000;
      ASSERT_NE(GetPlayer()->SummonSpirit(0), nullptr);
    }
    Leave(99, 0, 2);
    int mother = 0;
    // Her lines are told by their plate, as there is no speaker to go by. Each must have the same
    // colour and voice, and there are 7 whether or not the wind spirit is there.
    for (const Said& s : said)
      if (s.plate == Cells(t::WIND_MOTHER)) {
        ++mother;
        EXPECT_EQ(s.speaker, nullptr);
        EXPECT_TRUE(s.fixed);
        EXPECT_TRUE(s.waits);
        EXPECT_EQ(s.colour, 0xFF8080u);
        EXPECT_EQ(s.voice, 3000);
      }
    EXPECT_EQ(mother, 7);
    const Companion* vuve = FindActive(kWind);
    // Without him his line must be missing, not spoken by somebody else or by nobody.
    EXPECT_EQ(Count(t::VUVE_SHE_IS_THE_WIND), c.owned ? 1 : 0);
    if (c.owned) {
      ASSERT_NE(vuve, nullptr);
      EXPECT_EQ(Find(t::VUVE_MOTHER_IS_HERE)->speaker, vuve);
      // Called up by the scene, he is sent away after it; already out, he stays.
      EXPECT_EQ(vuve->state == kVanishing, !c.out);
    }
    EXPECT_EQ(said.back().text, Cells(texts::area_exit::WIND_SPIRIT_TRUE_PACT));
    EXPECT_EQ(area->gustMode, 2) << "the gusts blow on without their sound";
    EXPECT_EQ(runner->GetFlag(flags::kChapter), 2);
    EXPECT_EQ(runner->GetFlag(flags::kStageWindHill), 2);
    ExpectRequest(0, 900101, 0, 2);
  }
}

}  // namespace
