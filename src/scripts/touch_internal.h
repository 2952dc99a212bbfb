// The story cases of the touch scene, told in the message window.
#pragma once

class EventRunner;

namespace touch {

// The water spirit explains keys and doors when the first key of the locked doors is picked up.
void GiveKeyLesson(EventRunner& runner);
// The sealing stone is broken: the earth spirit comes out, talks with the heroine and joins her.
void FreeEarthSpirit(EventRunner& runner);

}  // namespace touch
