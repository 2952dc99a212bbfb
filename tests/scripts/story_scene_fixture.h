// The story's area-entry and area-exit scenes on the headless scene host, in a walled room given
// the area's id, with every line the scenes say written down as it is shown (text, speaker,
// plate, colour, voice, whether it waits for the key and whether it stands at the window's fixed
// place) and read at once; questions take the answer the test gives.
#pragma once
#include "core/hook_table.h"
#include "scene/title/town_fixture.h"

#include <string>
#include <vector>

#include "actors/actor_pools.h"
#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player_setup.h"
#include "scene/windows/glyph_text.h"
#include "scripts/talk_lines.h"
#include "world/world_ground.h"

class StorySceneTest : public TownTest {
 protected:
  struct Said {
    std::string text;  // the window's whole page: a line that runs on joins the one before
    const Entity* speaker;
    std::string plate;
    COLORREF colour;
    int32_t voice;
    bool waits, fixed;
    talk::Mark speakerMark;  // the emotion mark over the speaker as the line shows
    int32_t heroineState;
  };
  static constexpr int32_t kYes = 0, kNo = 1;

  void SetUp() override {
    TownTest::SetUp();
    story = this;
    TestHooks().stepSceneWindows = [](EventRunner& r) { return story->Windows(r); };
  }
  void TearDown() override {
    story = nullptr;
    TownTest::TearDown();
  }

  // A fresh room with that id, the heroine at its start owning the spirits given, the flags set
  // and the request pending.
  void Prepare(int32_t areaId, const std::vector<int32_t>& spirits = {}) {
    FreeEntityPools();
    ground::NewGame();
    area->areaId = areaId;
    CreatePlayerInArea(*area, 0);
    ASSERT_NE(GetPlayer(), nullptr);
    for (int32_t kind : spirits) GetPlayer()->AddSpirit(kind);
    gg.g_Boss = nullptr;
    for (BossTrigger& t : game->bossTriggers) t = BossTrigger{};
    gg.g_StageTimer = StageTimer{1, 10000, 10000, 0};
    gg.ClearTransition();
    said.clear();
  }
  void Enter() { EXPECT_EQ(runner->PlayScene(SceneKind::kAreaEntry, nullptr), ResultCode::kNone); }
  void Leave(int32_t exitNumber, int32_t target, int32_t kind) {
    gg.RequestTransition(exitNumber, target, 0, kind);
    EXPECT_EQ(runner->PlayScene(SceneKind::kAreaExit, nullptr), ResultCode::kNone);
  }
  // A townsperson the map would place under that id, standing on the floor.
  static Character* Place(int32_t id, chars::Kind kind, uint16_t variant, int32_t x) {
    return SpawnCharacter(id, kind, variant, x, kFloorRow * 320, 0, nullptr, 1);
  }

  // The text as the window's cells hold it.
  static std::string Cells(const char* text) {
    static GlyphCell cells[MessageWindow::kCells];
    GlyphText g(cells, MessageWindow::kCells);
    g.Append(text, 0);
    return CellText(g);
  }
  // How many lines were said with that text; and the first of them (null when none).
  int Count(const char* text) const {
    const std::string want = Cells(text);
    int n = 0;
    for (const Said& s : said) n += s.text == want;
    return n;
  }
  const Said* Find(const char* text) const {
    const std::string want = Cells(text);
    for (const Said& s : said)
      if (s.text == want) return &s;
    return nullptr;
  }
  int CountBy(const Entity* speaker) const {
    int n = 0;
    for (const Said& s : said) n += s.speaker == speaker;
    return n;
  }
  static int CountActive(int32_t kind) {
    int n = 0;
    for (Companion* c : gg.g_CompanionPool) n += c && c->active && c->kind == kind;
    return n;
  }
  static Companion* FindActive(int32_t kind) {
    for (Companion* c : gg.g_CompanionPool)
      if (c && c->active && c->kind == kind) return c;
    return nullptr;
  }
  static bool Owns(int32_t kind) { return GetPlayer()->FindSpiritSlot(kind) >= 0; }

  std::vector<Said> said;
  int32_t answer = kYes;

 private:
  bool Windows(EventRunner& r) {
    if (r.Playing().waitState == WaitState::kMessage && r.Windows().shownMessage) {
      const MessageWindow& w = *r.Windows().shownMessage;
      const Entity* who = w.speaker;
      const Entity* mark = who ? who->attached : nullptr;
      said.push_back({CellText(w.text), who, w.hasNamePlate ? std::string(w.name) : std::string(), w.nameColour,
                      w.voice, w.advanceMode == MessageWindow::AdvanceMode::kKey, w.fixed != 0,
                      mark && mark->active ? static_cast<talk::Mark>(mark->kind) : talk::kNoMark,
                      GetPlayer() ? GetPlayer()->state : -1});
      return true;
    }
    if (r.Playing().waitState == WaitState::kChoice && r.Windows().shownMenu) {
      r.Windows().shownMenu->cursor = static_cast<int16_t>(answer);
      return true;
    }
    return false;
  }
  static inline StorySceneTest* story = nullptr;
};
