// Stage 4, the gnome village, the sealed cave and the goblins: the moments of its rooms, as the
// area-entry, area-exit and touch tables list them.
#pragma once

class Character;
class EventRunner;

namespace stage4 {

// Entering.
void ScorpionWarning(EventRunner& runner);     // 40101, once
void MagmaWarning(EventRunner& runner);        // 40203, once
void GnomeWelcome(EventRunner& runner);        // 40300, once, brings the area in
void EnterTempleRoad(EventRunner& runner);     // 40303: the barrier the gnome lifted stays gone
void EnterGoblinTrap(EventRunner& runner);     // 40405: the goblins' trap, down into the pit
void EnterSealedPit(EventRunner& runner);      // 40406: she wakes with her magic sealed
void SealedPitWaking(EventRunner& runner);
void BlockLesson(EventRunner& runner);         // 40500, once
void DeadEnd(EventRunner& runner);             // 40502, once
void EnterGoblinConfront(EventRunner& runner); // 40503: the goblins flee from the earth spirit
void EnterGoblinTankRoom(EventRunner& runner); // 40601: the boss room
void GoblinTankMeeting(EventRunner& runner, Character* tank);  // 40601, the first time

// Leaving.
void GnomeGreeting(EventRunner& runner);        // 40103: the two gnomes
void LeaveTempleRoad(EventRunner& runner);      // 40303: the question, the companions
void TempleRoad(EventRunner& runner);
void LeaveSealedPit(EventRunner& runner);       // 40406: the stage time runs again
void LeaveGoblinTankRoom(EventRunner& runner);  // 40601: the fanfare, the end of the chapter

// Touching: the sealing stone is broken; the earth spirit comes out, talks with the heroine and
// joins her.
void FreeEarthSpirit(EventRunner& runner);

}  // namespace stage4
