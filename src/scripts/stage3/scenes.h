// Stage 3, the hot-spring village and its volcano: the moments of its rooms, as the area-entry
// and area-exit tables list them.
#pragma once

class EventRunner;

namespace stage3 {

// Entering.
void EnterVillageStreet(EventRunner& runner);  // 30200: the girl who meets her, the first time
void EnterChiefHouse(EventRunner& runner);     // 30202: the chief's request, later his thanks
void EnterFireSpiritRoom(EventRunner& runner);  // 30306: the fire spirit waits there
void FireMagicLesson(EventRunner& runner);      // 30400, once, brings the area in
void CliffAdvice(EventRunner& runner);          // 30402, once
void EnterSalamanderRoom(EventRunner& runner);  // 30501: the boss room

// Leaving.
void LeaveVillageStreet(EventRunner& runner);     // 30200: the question, the travelling wizard
void LeaveVolcanoEntrance(EventRunner& runner);   // 30300: the remark at the way in
void LeaveFireSpiritRoom(EventRunner& runner);    // 30306: the fire spirit joins
void LeaveSalamanderRoom(EventRunner& runner);    // 30501: the fanfare, back to the chief

}  // namespace stage3
