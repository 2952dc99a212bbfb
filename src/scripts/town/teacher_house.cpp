// The teacher's house: the first visit, the four spirit reports, the teacher's leaving and the
// last talk, chosen by the stage flags.
#include <cstdint>

#include "scene/event_runner.h"
#include "scripts/story_flags.h"

// Stand-in until the house's scenes are written: the story still moves as they would move it. A
// cleared stage counts as reported, the counsel opens the next one, and with all four reported
// the teacher leaves for the castle and the fifth stage opens.
int32_t EventRunner::RunTeacherHouseScript() {
  FadeInArea(1);
  if (GetFlag(flags::kStageWindHill) == flags::kStageNew) {
    RunTeacherCounsel();
  } else {
    bool reported = false;
    for (int32_t flag : flags::kSpiritStages)
      if (!reported && GetFlag(flag) == flags::kStageCleared) {
        SetFlag(flag, flags::kStageReported, 0);
        reported = true;
      }
    bool allReported = true;
    for (int32_t flag : flags::kSpiritStages) allReported = allReported && GetFlag(flag) == flags::kStageReported;
    if (reported && allReported) {
      SetFlag(flags::kTeacherAway, 1, 0);
      MarkFlagOpen(flags::kStageLabyrinth);
    } else if (reported) {
      RunTeacherCounsel();
    }
  }
  ShowMessageWindow(nullptr);
  return 0;
}
