// The story's flags that the floors under the scripts read as well: the stages the stage select
// opens (the catalogue's rows name them) and whether the teacher is away (the home town's tune
// changes once her friend was taken). scripts/story_flags.h lists them with every other flag of
// the story by including this.
#pragma once
#include <cstdint>

#include "core/flag_id.h"

namespace flags {

inline constexpr FlagId kStageWindHill{10};    // stage 1 (wind spirit)
inline constexpr FlagId kStageLake{11};        // stage 2 (water spirit)
inline constexpr FlagId kStageVolcano{12};     // stage 3 (fire spirit)
inline constexpr FlagId kStageGnomes{13};      // stage 4 (earth spirit)
inline constexpr FlagId kStageLabyrinth{14};   // stage 5: 1 opened, 2 back from the rival witch, 3 after the final talk
inline constexpr FlagId kSpiritStages[4] = {kStageWindHill, kStageLake, kStageVolcano, kStageGnomes};
inline constexpr FlagId kTeacherAway{50};  // a TeacherAway value

// Values of a stage flag.
inline constexpr int32_t kStageNew = 0;
inline constexpr int32_t kStageOpen = 1;
inline constexpr int32_t kStageCleared = 2;
inline constexpr int32_t kStageReported = 3;

// Values of kTeacherAway, in the order the story reaches them.
inline constexpr int32_t kTeacherHome = 0;
inline constexpr int32_t kTeacherOut = 1;        // away, the heroine asked to feed the cat
inline constexpr int32_t kFriendTaken = 2;       // the heroine's friend was taken
inline constexpr int32_t kStreetHasSeenIt = 3;   // the street has spoken of it

}  // namespace flags
