/*
 * Sets up entity records, changes their shared settings and takes them out of the world again. A
 * record goes through InitBase first and, for an actor, SetKind, which registers it in the id and
 * rider lists. Deactivate undoes this: it lets go of riders and child, clears active through Reset
 * and leaves the global lists, after which the record can be set up anew. The lists hold plain
 * pointers to the records, so leaving them is part of every removal here.
 */
#include "world/entity.h"

#include <cstring>

#include "world/magic_circle.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "platform/wave_sound.h"
#include "core/game_globals.h"
#include "core/score_rules.h"
#include "world/entity_list.h"

namespace {

// A null source gives an empty name. At most 31 bytes are copied, which leaves the last one for
// the terminator.
void CopyName(char (&to)[Entity::kNameSize], const char* from) {
  size_t n = 0;
  if (from)
    while (n + 1 < sizeof to && from[n] != '\0') ++n;
  if (n) std::memcpy(to, from, n);
  to[n] = '\0';
}

void RemoveFrom(EntityList* list, Entity* e) {
  if (list) list->Remove(e);
}

}  // namespace

// Position, speed, child and loop sound are left as they are; Deactivate still uses the sound
// after calling this.
void Entity::Reset() {
  active = 0;
  facing = 0;
  ridingOn = nullptr;
  carriesRiders = solid = canRide = hitsSolids = 0;
  hitsMap = 1;
}

void Entity::InitBase(const EntityBase& base) {
  SpriteSheet* const newSheet = base.sheet;
  Reset();
  id = base.id;
  side = defaultSide = base.side;
  active = 1;
  layer = 2;
  group = 0;
  target = nullptr;
  child = nullptr;
  x = y = 0;
  offsetX = offsetY = 0;
  value = 0;
  mode = 2;
  ticks = 0;
  exitKind = 0;
  // Starts asleep, so SetSide does not list a fresh entity as a combatant; the first waking in
  // UpdateSleepCombatant does that.
  asleep = 1;
  alwaysAwake = 0;

  // The sheet's cell size, not its first cell's picture: a sheet whose first cell is empty (the
  // items' sheet starts at cell 16) has no surface there, and a size of 0 would put every box's
  // hot spot off its picture.
  cellWidth = newSheet ? newSheet->cellWidth * 10 : 0;
  cellHeight = newSheet ? newSheet->cellHeight * 10 : 0;
  width = standardWidth = base.width;
  height = standardHeight = base.height;
  mapClass = 0;
  // The hot spot is the offset in pixels from the box's corner to the cell's, negative when the
  // cell is larger. A box 320 wide under a cell of 480 gives (320 - 480) / 10 / 2 = -8.
  switch (base.align) {
    case 0:
      hotspotX = ((width - cellWidth) / 10) / 2;
      hotspotY = (height - cellHeight) / 10;
      break;
    case 1:
      hotspotX = ((width - cellWidth) / 10) / 2;
      hotspotY = ((height - cellHeight) / 10) / 2;
      break;
    default:
      hotspotX = hotspotY = 0;
      break;
  }
  // Three copies are kept: SetDrawMode changes the current one, the default on request, and never
  // the initial one.
  drawMode = defaultDrawMode = initialDrawMode = base.drawMode;
  blendTable = defaultBlendTable = initialBlendTable = base.blendTable;
  baseFrame = base.baseFrame;
  rightFrameOffset = base.rightFrameOffset;
  ownState = 0;
  // Points into this very record, so a copy of the record would still refer to the original's
  // word.
  stateRef = &ownState;
  sheet = newSheet;
  anim = nullptr;
  carryPercent = 0;
  ClearMotion();
  name[0] = '\0';
  nameColour = voice = markerX = markerY = 0;
  attached = nullptr;
  // Forgets the sound without stopping it; a record with a running loop has to pass through
  // Deactivate first.
  loopSound = nullptr;
  loopSoundPlaying = 0;
}

void Entity::ClearMotion() {
  animFrame = animTicks = 0;
  state = 0;
  subState = stateTimer = 0;
  vx = vy = 0;
  motionA = motionB = motionC = 0;
  airborne = 0;
}

void Entity::ClearCommands() {
  // The Actor constructor sets isActor, which is what makes this cast valid.
  if (isActor) static_cast<Actor*>(this)->ClearCommandWords();
}

// Restarts the action even when newState is the current state.
void Entity::SetAction(int32_t newState) {
  state = newState;
  subState = stateTimer = 0;
}

void Entity::SetTalkInfo(const char* speakerName, int32_t colour, int32_t voiceValue, int32_t mx, int32_t my) {
  CopyName(name, speakerName);
  nameColour = colour;
  voice = voiceValue;
  markerX = mx;
  markerY = my;
  attached = nullptr;
}

void Entity::SetName(const char* speakerName) {
  CopyName(name, speakerName);
  attached = nullptr;
}

void Entity::SetTalkName(const char* speakerName, int32_t colour, int32_t voiceValue) {
  CopyName(name, speakerName);
  nameColour = colour;
  voice = voiceValue;
  attached = nullptr;
}

void Entity::SetPlacement(int32_t px, int32_t py, int32_t newFacing, int32_t byHotspot) {
  facing = newFacing;
  x = px;
  y = py;
  if (byHotspot) {
    // The inverse of the hot-spot offset: with hotspotX -8 the box starts 80 units right of px,
    // which puts the cell's corner on px.
    x = px - hotspotX * 10;
    y = py - hotspotY * 10;
  }
}

void Entity::SetDrawMode(int32_t newMode, const uint8_t* table, int32_t alsoDefault) {
  drawMode = newMode;
  blendTable = table;
  if (alsoDefault) {
    defaultDrawMode = newMode;
    defaultBlendTable = table;
  }
}

void Entity::SetSide(int32_t newSide) {
  const int32_t old = side;
  side = newSide;
  // Contains is asked first because Add would take a second slot and Remove clears only one. A
  // change between two nonzero sides leaves the list as it is.
  if (old == 0 && newSide != 0 && !asleep && gg.g_Combatants && !gg.g_Combatants->Contains(this))
    gg.g_Combatants->Add(this);
  else if (old != 0 && newSide == 0)
    RemoveFrom(gg.g_Combatants, this);
}

void Entity::Deactivate() {
  if (EntityList* riders = gg.g_Riders) {
    for (Entity* rider : *riders) {
      if (!rider || rider == this || rider->ridingOn != this) continue;
      // Without this the rider would stay tied to a record that may soon be another entity. At
      // carryPercent 50 a platform with vx 200 and vy -300 adds 100 and -150; a falling one adds
      // nothing to vy.
      rider->ridingOn = nullptr;
      rider->vx += vx * carryPercent / 100;
      const int32_t push = vy * carryPercent / 100;
      rider->vy += push < 0 ? push : 0;  // only an upward push carries over
    }
  }
  if (child) {
    Entity* c = child;
    child = nullptr;  // cleared first, so that a cycle of children cannot recurse for ever
    c->Deactivate();
  }
  Reset();
  RemoveFrom(gg.g_SolidEntities, this);
  RemoveFrom(gg.g_EntitiesById, this);
  RemoveFrom(gg.g_Combatants, this);
  RemoveFrom(gg.g_Riders, this);
  RemoveFrom(gg.g_TouchItems, this);
  if (loopSound) {
    loopSound->Stop();
    loopSound = nullptr;
    loopSoundPlaying = 0;
  }
}

Actor::Actor() {
  isActor = true;
  Reset();
  child = nullptr;
  magicCircle = nullptr;
  voiceBank = nullptr;
}

Actor::~Actor() { FreeAuxRecord(); }

// Has to follow InitBase, whose Reset switches canRide and hitsSolids off. Each call adds to both
// lists without a check, so a record should be deactivated before it is set up again.
void Actor::SetKind(int32_t newKind) {
  kind = newKind;
  blinkMode = 0;
  blinkTime = 0;
  blinkPhase = 0;
  lowered = 0;
  canRide = 1;
  hitsSolids = 1;
  noDamage = 0;
  if (gg.g_EntitiesById) gg.g_EntitiesById->Add(this);
  if (gg.g_Riders) gg.g_Riders->Add(this);
  ClearCommandWords();
  ClearMotion();
  hurtTimer[0] = hurtTimer[1] = 0;
}

void Actor::ClearCommandWords() {
  commands = {};
}

void Actor::FreeAuxRecord() {
  delete magicCircle;
  // Nulled so that a later call, such as the destructor's, deletes nothing.
  magicCircle = nullptr;
}

int32_t Entity::Heal(int32_t n) {
  if (!isActor) return 0;
  Actor* actor = static_cast<Actor*>(this);
  if (!actor->hp || !actor->hpMax) return 0;
  return score::Heal(*actor->hp, *actor->hpMax, n);
}
