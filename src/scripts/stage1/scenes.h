// Stage 1, the wind hill: the moments of its rooms, as the area-entry and area-exit tables list
// them.
#pragma once

class EventRunner;

namespace stage1 {

// Entering.
void DryCaveRemark(EventRunner& runner);     // 10201, on every entry while she has the water spirit
void FlyingLesson(EventRunner& runner);      // 10400, once
void StrongWindRemark(EventRunner& runner);  // 10500, once
void EnterKingSlimeRoom(EventRunner& runner);  // 10301: the boss drops in
void KingSlimeMeeting(EventRunner& runner);    // 10301, the first time

// Leaving.
void LeaveKingSlimeRoom(EventRunner& runner);  // 10301: the fanfare, the wind spirit child
void LeaveHilltop(EventRunner& runner);        // 10502: his mother, the end of the chapter

}  // namespace stage1
