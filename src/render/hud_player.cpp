// The heroine's head-up display read from the program-wide records: her progress record, the
// camera, the combatants and shots for the edge markers, the boss, the stage timer, the current
// area's group and the doors she stands in front of.
#include <algorithm>

#include "actors/character.h"
#include "actors/player.h"
#include "platform/display.h"
#include "platform/host_tick.h"
#include "render/hud.h"
#include "render/hud_kept_figures.h"
#include "render/status_panel.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/item_kinds.h"
#include "world/shot.h"
#include "world/stage_record.h"

namespace hud {
namespace {

// A player without a record of her own uses the program-wide one.
const core::ProgressRecord& ProgressOf(const Player& player) {
  return player.progress ? *player.progress : gg.g_Progress;
}

// Without a camera the view is the default size at the world's origin, so the marker and door
// arithmetic still has a rectangle to work on.
Rect CameraRect() {
  if (!gg.g_Camera) return {0, 0, Camera::kViewWidth, Camera::kViewHeight};
  const Camera& c = *gg.g_Camera;
  return {c.viewX, c.viewY, c.viewWidth, c.viewHeight};
}

void DrawMarker(const Entity& e, const Rect& view, HudCanvas& canvas) {
  // Only entities of side 2 get a marker, shots included. MarkerFor fills m only when it returns
  // true, so m is not read otherwise.
  if (e.side != 2) return;
  Marker m;
  if (MarkerFor({e.x, e.y, e.width, e.height}, view, m)) canvas.WorldCell(m.cell, m.x, m.y);
}

// Enemies on even phases, their shots on odd ones: the two kinds of marker take turns.
void DrawMarkers(const Player& player, int32_t phase, const Rect& view, HudCanvas& canvas) {
  if (phase % 2 == 0) {
    if (!gg.g_Combatants) return;
    for (const Entity* e : *gg.g_Combatants)
      if (e && e != &player) DrawMarker(*e, view, canvas);
  } else {
    for (const Shot* s : gg.g_ShotPool)
      if (s && s->active) DrawMarker(*s, view, canvas);
  }
}

// The first door in list order that the heroine can go through with the examine key.
const Entity* DoorInFront(const Player& player) {
  if (!gg.g_EntitiesById) return nullptr;
  for (const Entity* e : *gg.g_EntitiesById) {
    if (!e || e == &player || e->exitKind == 0 || e->kind != items::kExamineExit) continue;
    // OverlapsRect takes inclusive edges, hence the - 1: a player at x 100 and 32 wide covers 100
    // to 131, so a door starting at 131 counts and one at 132 does not.
    if (OverlapsRect(*e, player.x, player.y, player.x + player.width - 1, player.y + player.height - 1)) return e;
  }
  return nullptr;
}

}  // namespace

void SetGauges(Gauges& g, const core::ProgressRecord& p) {
  g.hp = p.hp;
  g.hpMax = p.hpMax;
  g.mp = p.mp;
  g.mpMax = p.mpMax;
}

// Both rectangles include their last pixel, so sharing a single row and column is enough. The
// entity's far edges are worked out in 64 bits to avoid overflow.
int32_t OverlapsRect(const Entity& e, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const int64_t r = static_cast<int64_t>(e.x) + e.width - 1;
  const int64_t b = static_cast<int64_t>(e.y) + e.height - 1;
  return e.x <= right && r >= left && e.y <= bottom && b >= top ? 1 : 0;
}

void DrawHudFor(const Player& player, Display* display, int32_t withBossBar, HudCanvas& canvas, uint32_t now) {
  const core::ProgressRecord& p = ProgressOf(player);
  const Rect view = CameraRect();
  HudValues v;
  v.phase = Phase(player.ticks);
  // Markers are drawn before the figures, so the figures cover them where they meet. They go
  // straight to the canvas and never enter the kept figures' recording.
  DrawMarkers(player, v.phase, view, canvas);

  v.score = p.score;
  v.money = p.money;
  SetGauges(v, p);
  v.shownMp = player.shownMp;
  v.magicLocked = player.magicLocked;
  v.difficulty = p.difficulty;
  std::copy_n(p.spirits, core::kUsedSpiritSlots, v.spirits);
  // Copied unchecked: DrawSpirits tests the range before using it as an index.
  v.selectedSpirit = p.selectedSpirit;
  if (gg.g_Boss && withBossBar != 0) {
    v.bossBar = true;
    // A boss lacking either pointer counts as 0 there; with a maximum of 0 only the ENEMY label
    // appears.
    v.bossHp = gg.g_Boss->hp ? *gg.g_Boss->hp : 0;
    v.bossHpMax = gg.g_Boss->hpMax ? *gg.g_Boss->hpMax : 0;
  }
  if (gg.g_CurrentArea && gg.g_CurrentArea->group) v.groupCounter = gg.g_CurrentArea->group->counter;
  v.timerOn = gg.g_StageTimer.on != 0;
  v.stepsLeft = gg.g_StageTimer.stepsLeft;
  if (const Entity* door = DoorInFront(player)) {
    v.doorMark = true;
    v.doorX = static_cast<int32_t>((static_cast<int64_t>(door->x) - view.x) / 10);
    // The 480 is added before the division, which puts the mark 48 pixels lower: a door 2400 below
    // the view's top is marked at 288.
    v.doorY = static_cast<int32_t>((static_cast<int64_t>(door->y) - view.y + 480) / 10);
  }
  DrawHudValues(v, canvas);

  // The panel comes last and so lies over the rest of the display.
  if (gg.g_HudInfoToggle == 1) DrawStatusPanelFor(player, display, canvas, now);
}

void DrawStatusPanelFor(const Player& player, Display* display, HudCanvas& canvas, uint32_t now) {
  const core::ProgressRecord& p = ProgressOf(player);
  PanelValues v;
  SetGauges(v, p);
  v.stompDamage = p.stompDamage;
  v.summonChargeRate = p.summonChargeRate;
  v.spellChargeRate = p.spellChargeRate;
  v.wandLevel = p.wandLevel;
  v.timerOn = gg.g_StageTimer.on != 0;
  if (v.timerOn && gg.g_CurrentArea && gg.g_CurrentArea->group) {
    // CountCoins needs somewhere to put a second result, which the panel does not use. The last
    // argument selects the count: 1 for the coins found, 0 for those placed.
    int32_t value = 0;
    gg.g_CurrentArea->group->CountCoins(&v.coinsFound, &value, 1);
    gg.g_CurrentArea->group->CountCoins(&v.coinsPlaced, &value, 0);
  }
  if (display) {
    // The frame counters live in the display, so they carry over between passes. They are advanced
    // before fpsShown is read, and on this path only while the panel is drawn.
    AdvanceFps(display->fpsShown, display->fpsTick, display->fpsFrames, now);
    v.fpsShown = display->fpsShown;
  }
  DrawStatusPanelValues(v, canvas);
}

void DrawHud(const Player& player, Display* display, int32_t withBossBar) {
  // Static because the kept pictures and the last pass's calls must outlive the call; a fresh
  // object would redraw every group each pass. All callers share this one.
  static KeptHudFigures kept;
  // With no display the destination is null, and the kept figures then return before recording
  // anything.
  KeptHudCanvas canvas(display ? display->backBuffer : nullptr, gg.g_HudSheet, gg.g_HudPicture, kept);
  DrawHudFor(player, display, withBossBar, canvas, HostTickMs(gg.g_FrameTime));
}

void DrawGameHud(int32_t withBossBar) {
  // Nothing is drawn until both a heroine and a display exist.
  if (const Player* heroine = GetPlayer(); heroine && gg.g_Display) DrawHud(*heroine, gg.g_Display, withBossBar);
}

}  // namespace hud
