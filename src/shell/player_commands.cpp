// The heroine's command words from live input or from a demonstration, the examine key and the
// system keys of play.
#include "shell/player_commands.h"

#include <algorithm>
#include <cstdlib>

#include "actors/companion.h"
#include "actors/player.h"
#include "platform/input_device.h"
#include "scene/events/scene_kinds.h"
#include "core/scene_requests.h"
#include "core/story_observer.h"
#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "scene/saves/save_load.h"
#include "world/entity_list.h"

namespace play {

using namespace input;

// The first matching press in event order decides, and the keyboard is searched before the pad's
// pause button, so one step yields at most one result.
ResultCode ReadSystemKeys() {
  ReadStepEvents();
  if (const KeyboardDevice* kb = gg.g_Keyboard) {
    // The count is capped at the array's size, so a larger count cannot run past the stored
    // events.
    const uint32_t n = std::min<uint32_t>(kb->eventCount, static_cast<uint32_t>(kb->events.size()));
    for (uint32_t i = 0; i < n; ++i) {
      const DIDEVICEOBJECTDATA& ev = kb->events[i];
      // Bit 0x80 is set on a press and clear on a release; releases are skipped.
      if (!(ev.data & 0x80)) continue;
      switch (ev.code) {
        case kKeyF2: return ResultCode::kDemo;
        case kKeyF8: return ResultCode::kGiveUp;
        case kKeyF9: return ResultCode::kQuitKey;
        case kKeyPause: return ResultCode::kPause;
        default: break;
      }
    }
  }
  if (ButtonPressed(gg.g_KeySlots[kPadPause])) return ResultCode::kPause;
  return ResultCode::kNone;
}

// One key, three outcomes in fixed order: a charge under way in magic state 2 takes the request,
// else a companion that is out is sent away, else the selection moves on.
void SpiritRequest(Player& player) {
  core::ProgressRecord& p = gg.g_Progress;
  if (player.magicState == 2 && player.charge > 0) {
    player.commands.spirit = cmd::kChargeAtFirstStage;
    return;
  }
  // A selection outside 0 to 3 is read as 0, keeping the index inside the spirits array.
  const int sel = (p.selectedSpirit >= 0 && p.selectedSpirit < 4) ? p.selectedSpirit : 0;
  if (p.spirits[sel].companionOut != 0) {
    player.commands.spirit = cmd::kSendAway;
    return;
  }
  int next = sel;
  // From selection 2 the search tries 3, 0 and 1, then meets 2 again and stops with the selection
  // unchanged and no sound.
  for (int i = 0; i < 4; ++i) {
    next = (next + 1) % 4;
    if (next == sel) break;  // back where it was: no spirit elsewhere
    if (p.spirits[next].kind != 0) {
      p.selectedSpirit = static_cast<int16_t>(next);
      Hooks().PlaySystemSound(kSoundSpiritSelect);
      return;
    }
  }
}

namespace {

// The dash rule: two presses of the same direction within the double-tap time.
void DirectionPress(Player& player, uint32_t key, uint32_t time) {
  // The unsigned difference stays right when the millisecond clock wraps: a press at 0xFFFFFFF0
  // and one at 0x10 are 32 apart.
  if (player.dashKey == static_cast<int32_t>(key) && time - player.dashKeyTime < gg.g_DashTapMs) {
    // Forgetting the key makes a third quick press start a new pair instead of completing another
    // dash.
    player.dashKey = 0;
    player.commands.move = key == kKeyLeft ? cmd::kRunLeft : cmd::kRunRight;
  } else {
    player.dashKey = static_cast<int32_t>(key);
    player.dashKeyTime = time;
  }
}

// Offers the examine action to every registered entity; true once one acted.
bool Examine(Player& player) {
  // Examining needs her on the ground and moving at no more than 100 either way.
  if (std::abs(player.vx) > 100 || player.airborne) return false;
  if (!gg.g_EntitiesById) return false;
  for (Entity* e : *gg.g_EntitiesById) {
    if (!e || e == &player) continue;
    if (TryExamine(player, *e)) return true;
  }
  return false;
}

// Both ends are inclusive, so ranges sharing one coordinate overlap: 0 to 9 and 9 to 20 do. This
// is why the callers subtract 1 from position plus size.
bool Overlaps(int32_t a0, int32_t a1, int32_t b0, int32_t b1) { return a0 <= b1 && b0 <= a1; }

}  // namespace

// Tries a talk first, then an exit; a talk that is not held falls through to the exit test.
int32_t TryExamine(Player& player, Entity& target) {
  const int32_t py0 = player.y, py1 = player.y + player.height - 1;
  const int32_t ty0 = target.y, ty1 = target.y + target.height - 1;
  const int32_t tx0 = target.x, tx1 = target.x + target.width - 1;
  if (target.id != 0 && Overlaps(py0, py1, ty0, ty1)) {
    int32_t b0, b1;
    // The talk reach is a strip 160 to 480 units beyond the edge she faces. Facing 0 at x 1000
    // gives 520 to 840; facing the other way with width 640, her last column is 1639 and the strip
    // 1799 to 2119.
    if (player.facing == 0) {
      b0 = player.x - 480;
      b1 = player.x - 160;
    } else {
      const int32_t r = player.x + player.width - 1;
      b0 = r + 160;
      b1 = r + 480;
    }
    if (Overlaps(b0, b1, tx0, tx1) && PlayTalkScene(&target)) return 1;
  }
  // An exit ignores facing and reach: her own box must overlap the target's.
  if (target.exitKind != 0 && target.kind == 3013 && Overlaps(py0, py1, ty0, ty1) &&
      Overlaps(player.x, player.x + player.width - 1, tx0, tx1)) {
    gg.RequestTransition(target.exitEntrance, target.exitArea, target.exitExtra, target.exitKind);
    return 1;
  }
  return 0;
}

// Queued events come first, for presses and double taps, then the polled state sets the held
// commands. A successful examine returns early, so the held commands are not refreshed in that
// step.
void ReadInput(Player& player) {
  if (Answers().PressExamine(player) && Examine(player)) return;
  const int32_t* slots = gg.g_KeySlots;
  if (const KeyboardDevice* kb = gg.g_Keyboard) {
    const uint32_t n = std::min<uint32_t>(kb->eventCount, static_cast<uint32_t>(kb->events.size()));
    for (uint32_t i = 0; i < n; ++i) {
      const DIDEVICEOBJECTDATA ev = kb->events[i];
      if (!(ev.data & 0x80)) continue;
      if (ev.code == kKeyF1) {
        gg.g_HudInfoToggle ^= 1;
      } else if (ev.code == kKeyLeft || ev.code == kKeyRight) {
        DirectionPress(player, ev.code, ev.time);
      } else {
        // The unbound test comes before the cast, so an empty binding is never compared with a key
        // code.
        if (slots[kKeyMagic] != kUnbound && ev.code == static_cast<uint32_t>(slots[kKeyMagic]) && Examine(player))
          return;
        if (slots[kKeySpirit] != kUnbound && ev.code == static_cast<uint32_t>(slots[kKeySpirit]))
          SpiritRequest(player);
      }
    }
  }
  if (const JoystickDevice* pad = gg.g_Joystick) {
    const uint32_t n = std::min<uint32_t>(pad->eventCount, static_cast<uint32_t>(pad->events.size()));
    for (uint32_t i = 0; i < n; ++i) {
      const DIDEVICEOBJECTDATA ev = pad->events[i];
      // Code 0 is the pad's horizontal axis, whose data is a signed position and not a press bit;
      // the continue keeps it out of the button tests below.
      if (ev.code == 0) {
        const int32_t pos = static_cast<int32_t>(ev.data);
        if (pos <= -kAxisPressed) DirectionPress(player, kKeyLeft, ev.time);
        else if (pos >= kAxisPressed) DirectionPress(player, kKeyRight, ev.time);
        continue;
      }
      if (!(ev.data & 0x80)) continue;
      // Slots hold button numbers counted from 0, so a slot of 2 matches code kButtonBase + 2.
      if (slots[kPadSpirit] != kUnbound && ev.code == kButtonBase + static_cast<uint32_t>(slots[kPadSpirit]))
        SpiritRequest(player);
      if (slots[kPadMagic] != kUnbound && ev.code == kButtonBase + static_cast<uint32_t>(slots[kPadMagic]) &&
          Examine(player))
        return;
    }
  }

  uint8_t keys[256];
  PollDevices(keys);
  const bool pad = gg.g_Joystick != nullptr;
  // Without a pad both axes read 0, leaving the keyboard alone to decide.
  const int32_t ax = pad ? gg.g_JoyState.x : 0, ay = pad ? gg.g_JoyState.y : 0;
  int32_t& h = player.commands.move;
  if ((keys[kKeyLeft] & 0x80) || ax <= -kAxisPressed) {
    // A run set by the double tap lasts while the direction is held; writing kLeft here regardless
    // would cut it to a walk in the same step. Left wins when both directions are held.
    if (h != cmd::kRunLeft) h = cmd::kLeft;
  } else if ((keys[kKeyRight] & 0x80) || ax >= kAxisPressed) {
    if (h != cmd::kRunRight) h = cmd::kRight;
  } else {
    h = cmd::kNone;
  }
  player.commands.jump = IsCommandHeld(slots[kKeyJump], slots[kPadJump], keys) ? cmd::kJump : cmd::kNone;
  // Down sets crouch and aim together and wins over up.
  if ((keys[kKeyDown] & 0x80) || ay >= kAxisPressed) {
    player.commands.crouch = cmd::kCrouch;
    player.commands.aim = cmd::kDown;
  } else {
    player.commands.crouch = cmd::kNone;
    player.commands.aim = ((keys[kKeyUp] & 0x80) || ay <= -kAxisPressed) ? cmd::kUp : cmd::kNone;
  }
  // During the cooldown the magic word keeps its last value; StepWorld counts the cooldown down by
  // one each step.
  if (gg.g_InputCooldown == 0) player.commands.magic = IsCommandHeld(slots[kKeyMagic], slots[kPadMagic], keys) ? cmd::kMagic : cmd::kNone;
  if (IsCommandHeld(slots[kKeyLookUp], slots[kPadLookUp], keys)) player.commands.look = cmd::kUp;
  else if (IsCommandHeld(slots[kKeyLookDown], slots[kPadLookDown], keys)) player.commands.look = cmd::kDown;
  else player.commands.look = cmd::kNone;
}

ResultCode ReplayStep(Player& player) {
  // At the end of the records it quits before touching her commands.
  if (!gg.g_ReplayRecords || gg.g_ReplayNext >= gg.g_ReplayCount) return ResultCode::kQuit;
  const ReplayRecord& r = gg.g_ReplayRecords[gg.g_ReplayNext];
  player.commands.move = r.horizontal;
  player.commands.jump = r.jump;
  player.commands.crouch = r.down;
  player.commands.aim = r.vertical;
  player.commands.magic = r.magic;
  player.commands.look = r.look;
  // The record holds only that the key was pressed; what it does is worked out again from the
  // spirits' present state.
  if (r.spiritRequest != 0) SpiritRequest(player);
  ++gg.g_ReplayNext;
  // Tested after the record is applied and counted, so the step that quits has still consumed it.
  if (KeyPressed(static_cast<int32_t>(kKeyEnter)) || KeyPressed(static_cast<int32_t>(kKeySpace)) ||
      KeyPressed(gg.g_KeySlots[kKeyMagic]) || ButtonPressed(gg.g_KeySlots[kPadMagic]))
    return ResultCode::kQuit;
  return ResultCode::kNone;
}

}  // namespace play
