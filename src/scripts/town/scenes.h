// The home town: the street and its houses as the story moves on, as the area-entry and area-exit
// tables list them.
#pragma once

class Entity;
class EventRunner;

namespace town {

// Entering.
void EnterStreet(EventRunner& runner);        // 900100: who is out, by chapter; empty after the kidnapping
void EnterTeacherHouse(EventRunner& runner);  // 900101: the teacher's chapter, or an empty house
void EnterFriendsHouse(EventRunner& runner);  // 900104: who is at home
void EnterHeroineHouse(EventRunner& runner);  // 900105: her parents, and their warning
void ParentsWarning(EventRunner& runner);
void EnterInn(EventRunner& runner);           // 900107: the guests of each chapter

// Leaving.
void LeaveStreet(EventRunner& runner);        // 900100: the road out, the doors while her friend is missing
void LeaveTeacherHouse(EventRunner& runner);  // 900101: not before the cat is fed

// Talk (the town's talk table).
void TalkToTeacher(EventRunner& runner, Entity* teacher);  // 1101: his questions on magic, by chapter
void TalkToCat(EventRunner& runner, Entity* cat);          // 1102: Nicol, and the kidnapping

}  // namespace town
