// Stage 5, the lake village and the pitch-dark labyrinth: the moments of its rooms, as the
// area-entry, area-exit and touch tables list them.
#pragma once

class EventRunner;

namespace stage5 {

// Entering.
void SpiritsOnTheRoad(EventRunner& runner);      // 50100, once, brings the area in
void TwoGoals(EventRunner& runner);              // 50102, once
void LakeVillageDenial(EventRunner& runner);     // 50300, once
void EnterVillagersHouse(EventRunner& runner);   // 50302: the villagers' secret overheard
void OverheardVillagers(EventRunner& runner);
void EnterLakeBottom(EventRunner& runner);       // 50307: the sturdy door at the lake bottom
void SturdyDoor(EventRunner& runner);
void NeverOpeningDoor(EventRunner& runner);      // 50404, once
void BeforeTheMaze(EventRunner& runner);         // 50500, once, brings the area in
void EnterGoblinInn(EventRunner& runner);        // 50502: the goblins' inn
void GoblinInn(EventRunner& runner);
void DeepestPart(EventRunner& runner);           // 50600, once, brings the area in
void EnterRivalWitchRoom(EventRunner& runner);   // 50601: the rival witch

// Leaving.
void LeaveLakeBottom(EventRunner& runner);       // 50307: the question, the four spirits
void LabyrinthEntrance(EventRunner& runner);
void LeaveGoblinInn(EventRunner& runner);        // 50502: the question, the stage time again
void LeaveRivalWitchRoom(EventRunner& runner);   // 50601: her defeat

// Touching: the water spirit explains keys and doors when the first key of the locked doors is
// picked up (once, kept across retries).
void FirstKeyPicked(EventRunner& runner);
void GiveKeyLesson(EventRunner& runner);

}  // namespace stage5
