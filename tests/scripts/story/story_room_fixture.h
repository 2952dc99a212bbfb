// A story scene played through the real scene director on the headless host, in a room of the
// scene's own shape given the area's id, with messages and questions ending at once as in a
// demonstration. Every step the scene runs is watched: the lines said (text, speaker, plate),
// the tunes played, the palette fades started and the camera's shakes, so that a test reads the
// scene back as it was played.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "actors/actor_pools.h"
#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "core/hook_table.h"
#include "platform/midi_track.h"
#include "scene/scene_host_fixture.h"
#include "core/bgm.h"
#include "core/progress_record.h"
#include "core/transition_request.h"
#include "world/entity_pools.h"
#include "world/map_grid.h"
#include "world/world_ground.h"

struct SaidLine {
  std::string text;
  const Entity* speaker;
  std::string plate;
};

struct FadeSeen {
  int32_t steps, first, last;
  int32_t fromRed;  // the first entry's red it starts from
};

class StoryRoomTest : public SceneHostTest {
 protected:
  static constexpr int32_t kCols = 72, kRows = 30;
  static constexpr int32_t kWind = core::kWindSpirit, kFire = core::kFireSpirit, kWater = core::kWaterSpirit,
                  kEarth = core::kEarthSpirit;

  void SetUp() override {
    SceneHostTest::SetUp();
    watched = this;
    gg.g_GameMode = kGameModeDemo;
    ground::NewGame();
    runner->ClearFlags(1);
    for (int i = 0; i < 20; ++i) gg.g_MusicSlots[i] = &tunes[i];
    gg.g_RequestedBgm = &areaTune;
    gg.g_CurrentBgm = nullptr;
    TestHooks().stepSceneWindows = [](EventRunner& r) {
      watched->Watch(r);
      return false;
    };
    TestHooks().startRequestedBgm = []() -> void* { return StartRequestedBgm(); };
    // The tunes here are silent: they start and end at once.
    TestHooks().pollTune = [](MidiTrack* t) { t->PollEvents(); };
    area->cols = kCols;
    area->rows = kRows;
    area->width = kCols * 320;
    area->height = kRows * 320;
    area->startFacing = 1;
    camera.SetScrollLimits(area->width, area->height);
    Floor(14);
  }
  void TearDown() override {
    for (MidiTrack*& t : gg.g_MusicSlots) t = nullptr;
    gg.g_RequestedBgm = gg.g_CurrentBgm = nullptr;
    ground::BetweenStages();
    FreeEntityPools();
    SceneHostTest::TearDown();
    watched = nullptr;
  }

  // Solid ground from that row down to the bottom of the room.
  static void Floor(int32_t row) {
    ground::ClearMap();
    for (int c = 0; c < kCols; ++c)
      for (int r = row; r < kRows; ++r) gg.g_MapGrid[c][r][0].block = 1;
  }
  static void Clear(int32_t column, int32_t fromRow, int32_t toRow) {
    for (int r = fromRow; r <= toRow; ++r) gg.g_MapGrid[column][r][0] = MapCell{};
  }
  // The heroine at (x, y), facing right, owning the spirits given.
  void PlaceHeroine(int32_t id, int32_t x, int32_t y, std::vector<int32_t> spirits = {}) {
    area->areaId = id;
    area->startX = x;
    area->startY = y;
    core::FillNewGameProgress(gg.g_Progress, 2);
    CreatePlayerInArea(*area, 0);
    ASSERT_NE(GetPlayer(), nullptr);
    GetPlayer()->noDamage = 1;
    gg.g_Progress.mp = 1000000;
    for (int32_t kind : spirits) GetPlayer()->AddSpirit(kind);
  }
  // A character of the map under that id, standing on the floor of `row` at column x.
  static Character* Place(int32_t id, chars::Kind kind, int32_t x, int32_t row, int32_t facing = 1) {
    Character* c = SpawnCharacter(id, kind, 0, x, row * 320, facing, nullptr, 1);
    EXPECT_NE(c, nullptr) << id;
    return c;
  }
  // A fresh room with that id, the stage time running, the heroine standing at (x, floor of row
  // 14) owning the spirits given; those in `out` are already out beside her.
  void Room(int32_t id, std::vector<int32_t> spirits, std::vector<int32_t> out = {}, int32_t x = 3200) {
    FreeEntityPools();
    CreateEntityPools();
    gg.ClearTransition();
    gg.g_StageTimer = StageTimer{1, 10000, 10000, 0};
    PlaceHeroine(id, x, 14 * 320, spirits);
    for (int32_t kind : out) {
      Companion* c = GetPlayer()->SummonSpirit(GetPlayer()->FindSpiritSlot(kind));
      ASSERT_NE(c, nullptr);
      for (int i = 0; i < 1000 && c->state != 0; ++i) c->Update();
    }
  }
  // The texts said, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> v;
    for (const SaidLine& l : said) v.push_back(l.text);
    return v;
  }
  int32_t Enter() {
    said.clear();
    played.clear();
    fades.clear();
    statesSeen.clear();
    shaken = false;
    letterboxMost = 0;
    firstStep = watchedSteps;
    return ToInt(runner->PlayScene(SceneKind::kAreaEntry, nullptr));
  }
  int32_t Leave(int32_t exitNumber) {
    said.clear();
    played.clear();
    gg.RequestTransition(exitNumber, 0, 0, core::TransitionKind::kClearStage);
    return ToInt(runner->PlayScene(SceneKind::kAreaExit, nullptr));
  }

  virtual void Watch(EventRunner& r) {
    ++watchedSteps;
    if (r.Playing().waitState == WaitState::kMessage && r.Windows().shownMessage) {
      SaidLine line{CellText(r.Windows().shownMessage->text), r.Windows().shownMessage->speaker,
                    r.Windows().shownMessage->name};
      if (!inMessage || said.empty() || said.back().text != line.text || said.back().speaker != line.speaker)
        said.push_back(line);
      inMessage = true;
    } else {
      inMessage = false;
    }
    if (played.empty() || played.back() != gg.g_CurrentBgm) played.push_back(gg.g_CurrentBgm);
    const PaletteFade& f = r.Fade();
    if (f.active && f.step == 1) fades.push_back({f.steps, f.first, f.last, f.source ? f.source[1].red : -1});
    if (gg.g_Camera && gg.g_Camera->shakeSwings > 0) shaken = true;
    if (const Player* p = GetPlayer()) statesSeen.push_back(p->state);
    letterboxMost = std::max(letterboxMost, r.Staging().letterboxAmount);
    if (watchedSteps == firstStep + 1 && gg.g_Camera) firstView = {gg.g_Camera->viewX, gg.g_Camera->viewY};
  }

  // The text as the window holds it.
  static std::string Cells(const char* text) { return text; }
  // The index of the first line with that text from `from` on; -1 when it was not said.
  int Find(const char* text, size_t from = 0) const {
    const std::string want = Cells(text);
    for (size_t i = from; i < said.size(); ++i)
      if (said[i].text == want) return static_cast<int>(i);
    return -1;
  }
  bool Said(const char* text) const { return Find(text) >= 0; }
  // The line was said by that speaker.
  void ExpectSaidBy(const char* text, const Entity* speaker) const {
    const int i = Find(text);
    ASSERT_GE(i, 0) << "not said";
    EXPECT_EQ(said[i].speaker, speaker);
  }
  static bool Played(const std::vector<const MidiTrack*>& log, const MidiTrack* t) {
    for (const MidiTrack* p : log)
      if (p == t) return true;
    return false;
  }
  static Companion* FindSpirit(int32_t kind) {
    for (Companion* c : gg.g_CompanionPool)
      if (c && c->active && c->kind == kind) return c;
    return nullptr;
  }

  static inline StoryRoomTest* watched = nullptr;
  std::array<MidiTrack, 20> tunes;
  MidiTrack areaTune;
  std::vector<SaidLine> said;
  std::vector<const MidiTrack*> played;
  std::vector<FadeSeen> fades;
  std::vector<int32_t> statesSeen;  // the heroine's state on each step
  bool shaken = false;
  int32_t letterboxMost = 0;
  int32_t firstStep = 0;
  std::array<int32_t, 2> firstView{-1, -1};  // the camera on the scene's first step
  bool inMessage = false;
  int32_t watchedSteps = 0;
};
