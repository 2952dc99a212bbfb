// The story state a player of a timed group plays in, from the group's route under
// TESARI_ROUTES_DIR: its "# run:" line, for any area of the group and any difficulty; and the
// tests run once for each stage and difficulty, with their names.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "core/catalogue_table.h"

// The group's name, as its route's file is named ("3-3", "5-2A").
inline std::string GroupName(int32_t areaId) {
  char name[16] = {};
  catalogue::FormatGroupName(catalogue::GroupOf(*catalogue::FindArea(areaId)), name, sizeof name);
  return name;
}

// The command line of the group's route (its "# run:" line) for this area and difficulty. Empty
// when the group has no route.
inline std::string RunLine(int32_t areaId, int difficulty) {
  std::ifstream in(std::string(TESARI_ROUTES_DIR) + "/" + GroupName(areaId) + ".route");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("# run: ", 0) == 0) break;
  if (line.rfind("# run: ", 0) != 0) return {};
  std::istringstream words(line.substr(7));
  std::string out, word;
  while (words >> word)
    if (word == "--area" || word == "--difficulty") words >> word;  // given anew below
    else out += word + " ";
  return out + "--area " + std::to_string(areaId) + " --difficulty " + std::to_string(difficulty);
}

// Every stage (1 to 5) with every difficulty (1 easy to 3 hard), for INSTANTIATE_TEST_SUITE_P,
// each named like "Stage3Difficulty1".
using StageAndDifficulty = std::tuple<int32_t, int>;
inline auto EveryStageAndDifficulty() {
  return ::testing::Combine(::testing::Values(1, 2, 3, 4, 5), ::testing::Values(1, 2, 3));
}
inline std::string StageAndDifficultyName(const ::testing::TestParamInfo<StageAndDifficulty>& row) {
  return "Stage" + std::to_string(std::get<0>(row.param)) + "Difficulty" + std::to_string(std::get<1>(row.param));
}
