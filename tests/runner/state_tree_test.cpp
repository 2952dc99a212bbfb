// The state as conditions read it: the same writers as the state file's, kept as values by
// path. Every number the state file holds reads the same through the tree, and a path the state
// never holds is told apart from one whose object is absent just now.
#include <gtest/gtest.h>

#include <string>

#include "runner/route_script.h"
#include "runner/state_json.h"
#include "runner/state_tree.h"

namespace runner {
namespace {

// A writer of every shape the state writers use; `round` changes what it writes.
int g_round = 0;
void WriteFixture(JsonWriter& json) {
  json.Int("area", 10100 + g_round);
  json.Key("heroine");
  json.BeginObject();
  if (g_round == 0) {
    json.Int("x", -1234);
    json.Key("airborne");
    json.Bool(true);
  }
  json.EndObject();
  json.Key("flags");
  json.BeginObject();
  json.Int("12", 2);
  json.EndObject();
  json.Key("spirits");
  json.BeginArray();
  for (int i = 0; i < 2; ++i) {
    json.BeginObject();
    json.Int("kind", 7010 + i);
    json.EndObject();
  }
  json.EndArray();
  json.Key("inventory");
  json.BeginArray();
  if (g_round == 0) json.Int(1403);
  json.EndArray();
  json.Key("boss");
  if (g_round == 0) {
    json.Null();
  } else {
    json.BeginObject();
    json.Int("hp", 12);
    json.EndObject();
  }
  json.Key("name");
  json.String("a \"b\"");
  json.Key("startup");
  json.BeginObject();
  json.Key("keySlots");
  json.BeginArray();
  json.Int(1);
  json.Int(2);
  json.EndArray();
  json.EndObject();
}

class StateTreeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterStateWriter(WriteFixture); }
  void SetUp() override { g_round = 0; }
};

TEST_F(StateTreeTest, EveryNumberOfTheStateFileReadsTheSame) {
  for (g_round = 0; g_round < 2; ++g_round) {
    StateValues file;
    ASSERT_TRUE(FlattenState(StateText(), file));
    StateTree tree;
    tree.ReadLive();
    ASSERT_FALSE(file.empty());
    for (const auto& [path, expected] : file) {
      int64_t value = -1;
      EXPECT_EQ(tree.Read(path, value), PathRead::kValue) << path;
      EXPECT_EQ(value, expected) << path;
    }
  }
}

TEST_F(StateTreeTest, UnknownPathsAreToldFromAbsentOnes) {
  struct Case {
    int round;
    const char* path;
    PathRead read;
    int64_t value;        // for Value
    const char* why;      // part of WhyUnknown, for Unknown
  };
  const Case cases[] = {
      {0, "heroine.x", PathRead::kValue, -1234, ""},
      {0, "heroine.airborne", PathRead::kValue, 1, ""},
      {0, "spirits.1.kind", PathRead::kValue, 7011, ""},
      {0, "startup.keySlots.1", PathRead::kValue, 2, ""},
      {0, "inventory.0", PathRead::kValue, 1403, ""},
      {0, "flags.12", PathRead::kValue, 2, ""},
      {0, "flags.511", PathRead::kValue, 0, ""},  // a flag not set reads 0
      // Absent just now: no boss, no heroine, an index past a list's end.
      {0, "boss.hp", PathRead::kAbsent, 0, ""},
      {0, "boss.anything", PathRead::kAbsent, 0, ""},
      {1, "heroine.x", PathRead::kAbsent, 0, ""},
      {1, "inventory.0", PathRead::kAbsent, 0, ""},
      {0, "spirits.5.kind", PathRead::kAbsent, 0, ""},
      // Never in the state.
      {0, "heroine.xx", PathRead::kUnknown, 0, "heroine holds x, airborne"},
      {1, "boss.hpp", PathRead::kUnknown, 0, "boss holds hp"},
      {0, "nosuch", PathRead::kUnknown, 0, "the state holds area, heroine, flags"},
      {0, "nosuch.deeper", PathRead::kUnknown, 0, "the state holds area"},
      {0, "area.x", PathRead::kUnknown, 0, "area is a number"},
      {0, "heroine", PathRead::kUnknown, 0, "not a number"},
      {0, "name", PathRead::kUnknown, 0, "a text"},
      {0, "spirits.first", PathRead::kUnknown, 0, "spirits is a list"},
      {0, "spirits.0.kinds", PathRead::kUnknown, 0, "spirits.0 holds kind"},
      {0, "flags.512", PathRead::kUnknown, 0, "flags are 0 to 511"},
      {0, "flags.x", PathRead::kUnknown, 0, "flags are 0 to"},
      {0, "flags.12.x", PathRead::kUnknown, 0, "flags.12 is a number"},
  };
  StateTree tree;
  for (const Case& c : cases) {
    g_round = c.round;
    tree.ReadLive();  // read again into the same tree, as a route does each pass
    int64_t value = -1;
    EXPECT_EQ(tree.Read(c.path, value), c.read) << c.path;
    if (c.read == PathRead::kValue) { EXPECT_EQ(value, c.value) << c.path; }
    if (c.read == PathRead::kUnknown) {
      EXPECT_NE(tree.WhyUnknown(c.path).find(c.why), std::string::npos) << tree.WhyUnknown(c.path);
    }
  }
}

}  // namespace
}  // namespace runner
