// A table of conversations: the flags before, the lines in order (speaker by id, 0 the heroine),
// and the flags after.
#pragma once
#include <map>
#include <utility>
#include <vector>

#include "core/flag_id.h"
#include "town_talk_fixture.h"

namespace town_case {

using Flags = std::vector<std::pair<FlagId, int32_t>>;
constexpr int32_t H = TownTalkTest::kHeroine;

struct Case {
  const char* name;
  int32_t id;
  Flags flags;
  std::vector<TownTalkTest::Said> lines;
  Flags after;
};

inline TownTalkTest::Said L(int32_t who, const char* text) { return {who, text}; }

}  // namespace town_case

// The people of the cases stand beside the heroine under their ids.
class TownCaseTest : public TownTalkTest {
 protected:
  using Kind = chars::Kind;
  struct Folk {
    int32_t id;
    Kind kind;
    int32_t variant;
  };
  void PlaceAll(std::initializer_list<Folk> folk) {
    int32_t dx = 400;
    for (const Folk& f : folk) {
      folk_[f.id] = Person(f.id, f.kind, f.variant, dx);
      dx += 20;
    }
  }
  Character* Of(int32_t id) { return folk_[id]; }

  void Play(const town_case::Case& c) {
    SCOPED_TRACE(c.name);
    runner->ClearFlags(1);
    for (auto [flag, value] : c.flags) runner->SetFlag(flag, value, 0);
    said.clear();
    EXPECT_EQ(Examine(Of(c.id)), 0);
    EXPECT_EQ(Transcript(), c.lines);
    for (auto [flag, value] : c.after) EXPECT_EQ(Flag(flag), value) << "flag " << FlagNumber(flag);
  }
  std::map<int32_t, Character*> folk_;
};
