// The lake village's conversations kept in files of their own: the altar switch, the inn and
// its shop, and the old couple.
#pragma once

class Entity;
class EventRunner;

namespace villages {

void AltarSwitch(EventRunner& runner, Entity* altar);      // 50306: the way into the labyrinth
void ToolShop(EventRunner& runner, Entity* keeper);        // 50331
void LakeInnkeeper(EventRunner& runner, Entity* keeper);   // 50333: the inn and its tempura
void OldMan(EventRunner& runner, Entity* oldMan);          // 50341
void OldWoman(EventRunner& runner, Entity* oldWoman);      // 50342
void CouplesShelf(EventRunner& runner, Entity*);           // 50343

}  // namespace villages
