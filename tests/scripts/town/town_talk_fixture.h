// Town conversations in the room scene: the townsfolk stand on the floor beside the heroine
// under their talk ids; a transcript names each line's speaker by id (0 the heroine, -1
// narration) with its text as the window holds it.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "actors/character.h"
#include "scene/events/scene_kinds.h"
#include "scene/room_scene_fixture.h"
#include "scripts/story_flags.h"

class TownTalkTest : public RoomSceneTest {
 public:
  // Speakers besides the townsfolk's ids (a spirit's is its kind): the heroine and narration.
  static constexpr int32_t kHeroine = 0, kNarration = -1;

 protected:
  int32_t AreaId() const override { return 900100; }

  // A townsperson with that talk id dx ahead of the heroine, on the floor (dy raises it).
  Character* Person(int32_t id, chars::Kind kind, int32_t variant, int32_t dx, int32_t dy = 0) {
    Character* c = SpawnCharacter(id, kind, static_cast<uint16_t>(variant), heroine->x + dx, floorY - dy, 0,
                                  nullptr, 1);
    EXPECT_NE(c, nullptr) << id;
    return c;
  }
  // The floor moved up or down to that row, the heroine standing on it at x.
  void FloorAt(int32_t row, int32_t x) {
    for (int c = 0; c < 60; ++c) {
      gg.g_MapGrid[c][kFloorRow][0].block = 0;
      gg.g_MapGrid[c][row][0].block = 1;
    }
    floorY = row * 320;
    heroine->Relocate(x, floorY - heroine->height, heroine->facing, 0);
    for (int i = 0; i < 30; ++i) heroine->Update();
  }
  int32_t floorY = kFloorY;

  int32_t Examine(Entity* target) { return ToInt(runner->PlayScene(SceneKind::kTalk, target)); }
  int32_t Flag(FlagId flag) const { return runner->GetFlag(flag); }

 public:
  struct Said {
    int32_t who;
    std::string text;
    bool operator==(const Said&) const = default;
  };

 protected:
  static Said S(int32_t who, const char* text) { return {who, text}; }
  std::vector<Said> Transcript() const {
    std::vector<Said> out;
    for (const Line& l : said)
      out.push_back({l.speaker == nullptr ? kNarration : l.speaker == heroine ? kHeroine : l.speaker->id, l.text});
    return out;
  }
};

inline void PrintTo(const TownTalkTest::Said& s, std::ostream* os) { *os << s.who << ":" << s.text; }
