// The ending on the scene host, by when F9 is pressed: whether the epilogue follows, that every
// run ends, the staff roll scrolling and switched off, the F9 mark's time, the spirits that are
// owned and those left out, and the heroine's order left behind by F9 that must not hold the
// epilogue.
#include <string>
#include <vector>

#include "actors/companion.h"
#include "render/palette_modes.h"
#include "scene/room_scene_fixture.h"
#include "scene/events/scene_kinds.h"
#include "scene/overlays/scene_overlays.h"
#include "scene/overlays/staff_roll.h"
#include "core/hook_table.h"
#include "texts/ending.h"

namespace {

namespace t = texts::ending;
constexpr int32_t kWind = core::kWindSpirit, kFire = core::kFireSpirit, kWater = core::kWaterSpirit,
                  kEarth = core::kEarthSpirit;

enum class Skip : uint8_t {
  kNever,              // the whole ending plays
  kDuringTalk,         // F9 in the closing talk: no epilogue
  kAfterWalkOff,       // F9 once she has begun to walk off: the epilogue still plays
  kAfterWalkOffTwice,  // and again in the fade or the panel
  kSpiritsWalkTwice,   // F9 while the spirits walk off, and again on the panel
};

class EndingTest : public RoomSceneTest {
 protected:
  int32_t AreaId() const override { return 900100; }
  void SetUp() override {
    RoomSceneTest::SetUp();
    field = std::make_unique<Area>();
    *field = *area;
    field->areaId = 909900;
    field->width = 128 * 320;
    gg.g_Areas[1] = field.get();
    TestHooks().stepOverlay = StepSceneOverlay;
    // Leaving an area takes her spirits with it.
    TestHooks().unloadArea = [](Area&) {
      if (Player* her = GetPlayer()) her->DismissCompanions();
    };
    f9Taps = 0;
    seen.clear();
    epilogueSkippable = false;
    firstSkippableStep = -1;
    rollMoved = false;
    stepsAtClosing = -1;
    closedAtStep = -1;
  }
  void TearDown() override {
    gg.g_Areas[1] = nullptr;
    RoomSceneTest::TearDown();
  }
  void OnWorldStep() override {
    RoomSceneTest::OnWorldStep();
    EventRunner& r = *runner;
    // The closing talk goes on by itself: its lines are seen once typed out.
    if (r.Windows().shownMessage && r.Windows().shownMessage->AllTyped() && r.Windows().shownMessage->text.count > 0 &&
        (seen.empty() || seen.back() != WindowText()))
      seen.push_back(WindowText());
    if (r.Staging().overlay == SceneOverlay::kStaffRoll && r.Staging().staffRollScroll < kStaffRollStart)
      rollMoved = true;
    const bool talked = Said(t::CLOSE_HEROINE_WHERE_NEXT);
    if (r.Playing().skippable && firstSkippableStep < 0) firstSkippableStep = steps;
    if (r.Playing().skippable && Said(t::EPILOGUE_HEROINE_DID_YOU_ENJOY)) epilogueSkippable = true;
    if (stepsAtClosing < 0 && talked && r.Staging().overlay == SceneOverlay::kNone) stepsAtClosing = steps;
    if (closedAtStep < 0 && Said(t::CLOSE_HEROINE_SET_OFF) && !r.Windows().shownMessage) closedAtStep = steps;
    const bool inClosingSteps =
        talked && r.Staging().overlay == SceneOverlay::kNone && !Said(t::EPILOGUE_HEROINE_DID_YOU_ENJOY);
    switch (skip) {
      case Skip::kNever: break;
      case Skip::kDuringTalk:
        if (Said(t::CLOSE_HEROINE_SOMEWHERE_NEW)) F9Once(1);
        break;
      case Skip::kAfterWalkOff:
        if (closedAtStep >= 0 && steps > closedAtStep + 20) F9Once(1);
        break;
      case Skip::kAfterWalkOffTwice:
        if (closedAtStep >= 0 && steps > closedAtStep + 20) F9Once(1);
        if (inClosingSteps) F9Once(2);
        break;
      case Skip::kSpiritsWalkTwice:
        if (closedAtStep >= 0 && steps > closedAtStep + 300) F9Once(1);
        if (inClosingSteps && steps > stepsAtClosing + 400) F9Once(2);
        break;
    }
  }
  void F9Once(int nth) {
    if (f9Taps >= nth) return;
    f9Taps = nth;
    Tap(input::kKeyF9);
  }
  bool Said(const char* text) const {
    for (const std::string& l : seen)
      if (l == text) return true;
    return false;
  }

  std::unique_ptr<Area> field;
  std::vector<std::string> seen;
  Skip skip = Skip::kNever;
  int f9Taps = 0;
  bool epilogueSkippable = false, rollMoved = false;
  int32_t firstSkippableStep = -1;
  int32_t stepsAtClosing = -1, closedAtStep = -1;
};

TEST_F(EndingTest, ByWhenF9IsPressed) {
  struct Case {
    const char* what;
    Skip skip;
    bool epilogue;
  };
  const Case cases[] = {
      {"never", Skip::kNever, true},
      {"during the closing talk", Skip::kDuringTalk, false},
      {"after the walk-off began", Skip::kAfterWalkOff, true},
      {"after the walk-off and again in the fade or the panel", Skip::kAfterWalkOffTwice, true},
      {"during the spirits' walk and again on the panel", Skip::kSpiritsWalkTwice, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    skip = c.skip;
    for (int32_t kind : {kWind, kWater, kFire, kEarth}) heroine->AddSpirit(kind);
    EXPECT_EQ(runner->PlayScene(SceneKind::kEnding, nullptr), ResultCode::kNone);  // it ends
    EXPECT_EQ(Said(t::EPILOGUE_HEROINE_DID_YOU_ENJOY), c.epilogue);
    EXPECT_EQ(Said(t::EPILOGUE_HEROINE_SEE_YOU), c.epilogue);
    EXPECT_TRUE(Said(t::CLOSE_HEROINE_WHERE_NEXT));
    EXPECT_EQ(Said(t::CLOSE_NARRATION), c.skip == Skip::kNever);
    EXPECT_TRUE(rollMoved) << "the roll scrolls beside the closing scene";
    EXPECT_EQ(runner->Staging().overlay, SceneOverlay::kNone) << "switched off wherever it had got to";
    EXPECT_GE(firstSkippableStep, 400 + 200) << "no F9 mark before the closing talk";
    EXPECT_FALSE(epilogueSkippable) << "the epilogue cannot be cut short";
    EXPECT_EQ(g_PaletteMode, 8);
    if (c.skip == Skip::kNever) {
      // 400 + 200 before the talk, 110 + 600 + 600 after it, 150 + 2200 for the panel and
      // 200 + 200 for the epilogue's fades, at the least.
      EXPECT_GE(steps, 400 + 200 + 110 + 600 + 600 + 150 + 2200 + 200 + 200);
    }
  }
}

TEST_F(EndingTest, OnlyTheSpiritsSheHasTakeTheirPlacesAndSpeak) {
  heroine->AddSpirit(kWind);
  heroine->AddSpirit(kEarth);
  EXPECT_EQ(runner->PlayScene(SceneKind::kEnding, nullptr), ResultCode::kNone);
  EXPECT_FALSE(Said(t::CLOSE_WATER_FOREST_OF_LIGHT));
  EXPECT_FALSE(Said(t::CLOSE_FIRE_TOLD_TO_REST));
  EXPECT_TRUE(Said(t::CLOSE_WIND_MISSES_MOTHER));
  EXPECT_TRUE(Said(t::CLOSE_EARTH_HIS_SUPPER));
  EXPECT_TRUE(Said(t::EPILOGUE_EARTH_JOIN_SOONER));
}

}  // namespace
