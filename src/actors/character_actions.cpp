// The enemies' actions (states 25 and up) as the world step carries them out.
#include "actors/character.h"
#include "actors/character_internal.h"

namespace chars {

bool RunAction(Character& c) {
  switch (c.state) {
    case 31: c.Jump(400, 50, 40, 10); return true;
    case 32: c.Jump(350, 100, 40, 10); return true;
    default: return false;
  }
}

}  // namespace chars
