// What a spirit does when the heroine commands it: the wind spirit's lift, the water spirit's
// light, the fire spirit's dash that relights torches and the earth spirit's dash that breaks
// blocks.
#include <algorithm>
#include <cstdlib>

#include "actors/companion.h"
#include "actors/player_anims.h"
#include "actors/player_internal.h"
#include "actors/spirit_world.h"
#include "core/scene_requests.h"
#include "world/area.h"
#include "world/entity_list.h"
#include "world/gimmick.h"

namespace {

constexpr int32_t kTorch = 600, kBrazier = 601;
// Value of a gimmick's p1 while its flame is out; Fire writes 0 there to light it.
constexpr int32_t kTorchOut = 2;

// Left edge that centres the companion on its owner, shifted by dLeft or dRight after the owner's
// facing. With the owner at x 1000 and 200 wide and a companion 100 wide, the centred edge is
// 1050.
int32_t OwnerCentreLess(const Companion& c, int32_t dLeft, int32_t dRight) {
  const Entity& o = *c.owner;
  return o.x + o.width / 2 - c.width / 2 + (o.facing == 0 ? dLeft : dRight);
}

// Flies to a point ahead of and above the heroine, then is pinned there on each step. It doesn't
// end by itself: the action lasts until something else changes the state.
void Wind(Companion& c) {
  hero::SetAnim(c, c.animSlow);
  const int32_t tx = OwnerCentreLess(c, -200, 200), ty = c.owner->y - 280;
  if (c.subState == 0) {
    if (c.MoveToward(tx, ty, 0, 100)) c.subState = 1;
    if (c.ticks % 3 == 0) c.SpawnAfterimage(5, 10);
  } else {
    c.MoveToward(tx, ty, 1, 100);
  }
}

// Comes up behind the heroine, then switches her light the other way and stays until the change is
// complete. The gauge gets its starting value here and is otherwise just read.
void Water(Companion& c) {
  hero::SetAnim(c, c.animSlow);
  Player& o = *c.Heroine();
  core::SpiritSlot& light = o.progress->spirits[1];
  if (c.subState == 0) {
    if (!c.MoveToward(OwnerCentreLess(c, 80, -80), o.y, 0, 100)) return;
    c.subState = 1;
    c.stateTimer = 0;
    // A light that is on or still coming on is switched off; in any other state it is switched on
    // from gauge 0.
    if (light.state == 1 || light.state == 2) {
      if (o.immersion == 2) {  // her head is under water: the light stays on
        c.lightMode = light.state;
        c.state = Id(CompanionAction::kFollow);
        return;
      }
      light.state = 3;
      light.gauge = 1000;
      c.lightMode = 3;
    } else {
      light.state = 1;
      light.gauge = 0;
      c.lightMode = 1;
    }
    return;
  }
  // The spirit's distance behind her follows the gauge: 40 at gauge 0, 240 at 500 and 440 at 1000.
  // It drifts away as the light grows and comes closer as it fades.
  const int32_t d = 5 * (8 + light.gauge * 80 / 1000);
  c.MoveToward(o.x + o.width / 2 - c.width / 2 + (o.facing == 0 ? d : -d), o.y + 200, 1, 1);
  if (c.stateTimer % 10 == 0) {
    // Switching on starts at -8000 and rises by 500 with each sound, ten steps apart; switching
    // off starts at 0 and falls by 500. The clamp holds the pitch in range if the change takes
    // long.
    const int32_t pitch = c.lightMode == 1 ? (c.stateTimer * 5 - 800) * 10 : c.stateTimer * -50;
    c.PlaySoundNear(hero::Snd(kSoundBubbles), 0, 2000, std::clamp(pitch, -10000, 10000));
  }
  const int32_t from = c.lightMode == 1 ? 1 : 3, to = c.lightMode == 1 ? 2 : 0;
  // Done when the light got where it was going, and also when something else (a script, a
  // respawn) moved it anywhere but on its way there.
  if (light.state == to || light.state != from) c.state = Id(CompanionAction::kFollow);
  // The cap keeps the 16-bit timer from wrapping to negative values.
  c.stateTimer = static_cast<int16_t>(std::min<int32_t>(c.stateTimer + 1, 30000));
}

// Wraps its effects around Dash, whose subState tells the leg: 2 is the way out, 3 the way back.
// The checks run before Dash moves the spirit, so they use the position reached in the previous
// step.
void Fire(Companion& c) {
  if (c.subState == 0) hero::Sound(c, kSoundFireSpirit);
  if (c.subState == 2) {
    const uint32_t generation = gg.g_AreaGeneration;
    for (Gimmick* g : gg.g_GimmickPool) {
      if (!g || !g->active || (g->kind != kTorch && g->kind != kBrazier) || g->p1 != kTorchOut) continue;
      if (!(g->x <= c.x + c.width - 1 + 80 && c.x - 80 <= g->x + g->width - 1 && g->y <= c.y + c.height - 1 + 80 &&
            c.y - 80 <= g->y + g->height - 1))
        continue;
      // The torch is marked lit and the dash turned back before the scene starts, so neither is
      // left undone if the scene ends this step early.
      g->p1 = 0;
      c.subState = 3;
      PlaySwitchScene(g);
      // The switch scene may have taken the world away under this dash.
      if (!c.active || gg.g_AreaGeneration != generation) return;
    }
  }
  if (c.subState == 2 || c.subState == 3) {
    const int32_t bonus = c.Heroine()->progress->spirits[2].ringBonus;
    // Damage is 5 plus the ring bonus, so a bonus of 3 deals 8. It is dealt on both legs, but a
    // hit turns the spirit back just on the way out.
    if (c.DamageArea(static_cast<int16_t>(bonus + 5), 80, 80, c.side) && c.subState == 2) {
      c.subState = 3;
      hero::Sound(c, kSoundFireSpirit);
    }
    if (c.stateTimer % 3 == 0) c.SpawnAfterimage(10, 20);
  }
  // Speeds are in tenths: 80 a step to the start and back, 60 a step outward. Fifty steps reach
  // 3000 units if nothing stops the dash.
  c.Dash(200, 800, 600, 800, 50);
}

void Earth(Companion& c) {
  if (c.subState == 0) hero::Sound(c, kSoundEarthSpirit);
  if (c.subState == 2) {
    if (c.stateTimer % 3 == 0) c.SpawnAfterimage(20, 30);
    // Blocks break on the outward leg alone, under the spirit's own box, and before Dash moves it
    // on.
    if (gg.g_CurrentArea) hero::BreakBlocks(*gg.g_CurrentArea, c.x, c.y, c.x + c.width, c.y + c.height, 120);
  }
  c.Dash(200, 800, 600, 800, 30);
}

}  // namespace

void Companion::Act() {
  // Only the heroine's own spirits act on her commands.
  const Player* heroine = Heroine();
  // Water, Fire and the shared helper use the owner and its progress without testing them, so this
  // check has to come first.
  if (!heroine || !heroine->progress) return;
  switch (kind) {
    case core::kWindSpirit: Wind(*this); break;
    case core::kWaterSpirit: Water(*this); break;
    case core::kFireSpirit: Fire(*this); break;
    case core::kEarthSpirit: Earth(*this); break;
    default: break;
  }
}

// Moves one step of a dash by subState: 0 notes the start point, 1 flies to it, 2 dashes out for
// dashSteps and 3 returns to the owner. Callers may set subState 3 themselves to cut the dash
// short.
void Companion::Dash(int32_t yOffset, int32_t approachSpeed, int32_t dashSpeed, int32_t returnSpeed,
                     int32_t dashSteps) {
  const int32_t dir = commands.aim;
  if (subState <= 1 || dir == cmd::kNone) hero::SetAnim(*this, animFast);
  else hero::SetAnim(*this, hero::kSpiritDash);
  switch (subState) {
    case 0:
      facing = owner->facing;
      // The start point is fixed here, so the approach doesn't chase an owner who walks on.
      dashTargetX = owner->x;
      dashTargetY = owner->y + yOffset;
      subState = 1;
      break;
    case 1: {
      const int32_t step = approachSpeed / 10;
      // An axis nearer than one step stands still and waits for the other; the final placement
      // closes both gaps. At 80 a step, a gap of 70 counts as reached.
      if (std::abs(x - dashTargetX) < step && std::abs(y - dashTargetY) < step) {
        SetPlacement(dashTargetX, dashTargetY, owner->facing, 0);
        UpdateSleepFlag();
        subState = 2;
        stateTimer = static_cast<int16_t>(dashSteps);
        break;
      }
      if (std::abs(x - dashTargetX) >= step) {
        int32_t allowed = 0;
        ProbeMoveX(x < dashTargetX ? step : -step, 0, &allowed);
        x += allowed;
      }
      if (std::abs(y - dashTargetY) >= step) y += y < dashTargetY ? step : -step;
      break;
    }
    case 2: {
      // The aim is read anew on each step, so it can bend the dash midway. On vertical dashes
      // facing stands for up (0) or down (1) and is swapped on the way back.
      if (dir == cmd::kUp || dir == cmd::kDown) facing = dir == cmd::kUp ? 0 : 1;
      const int32_t step = dashSpeed / 10;
      int32_t allowed = 0;
      if (dir == cmd::kUp || dir == cmd::kDown) {
        ProbeMoveY(0, dir == cmd::kUp ? -step : step, &allowed, nullptr);
        y += allowed;
      } else if (facing == 0) {
        ProbeMoveX(-step, 0, &allowed);
        x += allowed;
      } else {
        MoveX(step);
      }
      if (--stateTimer <= 0) {
        TurnAround();
        subState = 3;
        stateTimer = 0;
      }
      break;
    }
    default: {
      if (dir == cmd::kUp || dir == cmd::kDown) facing = dir == cmd::kUp ? 1 : 0;
      // Unlike the start point, this one is worked out on each step, 320 behind the owner's
      // centre, so the spirit catches up with a moving owner.
      const int32_t tx = owner->x + owner->width / 2 - width / 2 + (owner->facing == 0 ? 320 : -320);
      const int32_t ty = owner->y, step = returnSpeed / 10;
      if (std::abs(x - tx) < step && std::abs(y - ty) < step) {
        Relocate(tx, ty, owner->facing, 0);
        state = Id(CompanionAction::kFollow);
        subState = stateTimer = 0;
        break;
      }
      if (std::abs(x - tx) >= step) MoveX(x < tx ? step : -step);
      if (std::abs(y - ty) >= step) MoveY(y < ty ? step : -step);
      ++stateTimer;
      break;
    }
  }
}
