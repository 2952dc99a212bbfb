// Stage 2, the underground lake: the moments of its rooms, as the area-entry and area-exit tables
// list them.
#pragma once

class EventRunner;

namespace stage2 {

// Entering.
void EnterGhostFishRoom(EventRunner& runner);   // 20401: the boss room
void GhostFishMeeting(EventRunner& runner);     // 20401, the first time
void EnterAfterGhostFish(EventRunner& runner);  // 20402: the water spirit's thanks
void LakeDepths(EventRunner& runner);           // 20500, once
void EnterAltarRoom(EventRunner& runner);       // 20503: the stage time stands still

// Leaving.
void LeaveLakeEntrance(EventRunner& runner);    // 20101 and 20603: the remark at the way in
void WaterSpiritMeeting(EventRunner& runner);   // 20201 and 20602: the water spirit joins
void LeaveGhostFishRoom(EventRunner& runner);   // 20401: the fanfare
void LeaveAltarRoom(EventRunner& runner);       // 20503: the sealing stone, the end of the chapter

}  // namespace stage2
