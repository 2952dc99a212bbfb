// Entity moves, one axis at a time: first clipped by the map, then by the solid entities, and a
// platform that moves takes its riders along. Falling riders land on platforms only.
#include "core/game_globals.h"
#include "world/area.h"
#include "world/entity.h"
#include "world/entity_list.h"

namespace {

// A chain of riders that rides back onto itself would otherwise recurse without end; no real
// stack of riders is anywhere near this deep.
constexpr int kMaxRiderDepth = 16;
// Shared by MoveX, MoveY and MoveRidersY, since a rider may carry riders of its own.
int g_riderDepth = 0;

// Holds one level of depth for its lifetime. The count rises even when ok is false, so the
// destructor's decrement balances it.
struct DepthGuard {
  bool ok;
  DepthGuard() : ok(g_riderDepth < kMaxRiderDepth) { ++g_riderDepth; }
  ~DepthGuard() { --g_riderDepth; }
};

// Edges are inclusive: x 100 with width 50 gives 149.
int32_t Right(const Entity& e) { return e.x + e.width - 1; }
int32_t Bottom(const Entity& e) { return e.y + e.height - 1; }

// Clips d against every solid entry of the solid list but the mover itself.
template <class Sweep>
int32_t SweepSolids(const Entity* self, int32_t& d, Sweep sweep) {
  int32_t result = 1;
  if (!gg.g_SolidEntities) return result;
  // Each entity is tested against what the ones before it left of the move, so d must be passed
  // on, not restarted. With no list the move counts as free.
  for (Entity* e : *gg.g_SolidEntities) {
    if (!e || e == self || e->solid != 1) continue;
    if (!sweep(*e, d, &d)) result = 0;
  }
  return result;
}

// The vertical rule after the map: a free downward move of a rider meets the platforms (landing
// takes the platform's share of speed when asked to), every other move meets the solid bodies.
int32_t CollideEntitiesY(Entity& mover, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool mapFree, int32_t& d,
                         Entity** landedOn, bool takeSpeed) {
  auto sweep = [&](const Entity& e, int32_t dy, int32_t* out) { return e.SweepBoxY(x1, y1, x2, y2, dy, out); };
  if (mapFree && d > 0 && mover.canRide) {
    int32_t result = 1;
    if (!gg.g_SolidEntities) return result;
    for (Entity* p : *gg.g_SolidEntities) {
      if (!p || p == &mover || !p->carriesRiders) continue;
      if (sweep(*p, d, &d)) continue;
      result = 0;
      // Only when both move the same way: landing at vx 300 on a platform with vx 200 and
      // carryPercent 50 leaves 200.
      if (takeSpeed && p->carryPercent > 0 && ((mover.vx > 0 && p->vx > 0) || (mover.vx < 0 && p->vx < 0)))
        mover.vx -= p->vx * p->carryPercent / 100;
      // A later platform gets here only by stopping the already shortened move, so the last one
      // written is the one that set d.
      if (landedOn) *landedOn = p;
    }
    return result;
  }
  if (!mover.hitsSolids) return 1;
  return SweepSolids(&mover, d, sweep);
}

// An entity that ignores the map, or a world without an area, counts as free: 1, with d untouched.
int32_t MapClipX(const Entity& e, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t& d) {
  if (!e.hitsMap || !gg.g_CurrentArea) return 1;
  return gg.g_CurrentArea->CollideBoxX(x1, y1, x2, y2, d, &d, e.mapClass);
}

int32_t MapClipY(const Entity& e, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t& d) {
  if (!e.hitsMap || !gg.g_CurrentArea) return 1;
  return gg.g_CurrentArea->CollideBoxY(x1, y1, x2, y2, d, &d, e.mapClass);
}

// Riders are found by their ridingOn link, not by position; the platform itself is skipped, so one
// linked to itself does not move itself.
template <class Fn>
void ForEachRiderOf(const Entity* platform, Fn fn) {
  if (!gg.g_Riders) return;
  for (Entity* r : *gg.g_Riders)
    if (r && r != platform && r->ridingOn == platform) fn(*r);
}

}  // namespace

// This entity is the obstacle and the corners are the mover's. Gives 1 and the full dx when free,
// 0 and the clipped distance when the leading edge would end inside.
int32_t Entity::SweepBoxX(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t dx, int32_t* outDx) const {
  auto done = [&](int32_t d, int32_t r) {
    if (outDx) *outDx = d;
    return r;
  };
  if (y2 < y || y1 > y + height - 1) return done(dx, 1);
  if (dx < 0 && x1 + dx >= x && x1 + dx <= x + width - 1) return done(x + width - x1, 0);
  // The mover stops one unit short: with its right edge at 149 and this x at 200, a dx of 60
  // becomes 50 and the edge ends at 199.
  if (dx > 0 && x2 + dx >= x && x2 + dx <= x + width - 1) return done(x - x2 - 1, 0);
  return done(dx, 1);
}

int32_t Entity::SweepBoxY(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t dy, int32_t* outDy) const {
  auto done = [&](int32_t d, int32_t r) {
    if (outDy) *outDy = d;
    return r;
  };
  // Boxes that do not overlap across the axis of movement cannot meet. A dy of 0 passes both tests
  // below and is reported free.
  if (x2 < x || x1 > x + width - 1) return done(dy, 1);
  if (dy < 0 && y1 + dy >= y && y1 + dy <= y + height - 1) return done(y + height - y1, 0);
  if (dy > 0 && y2 + dy >= y && y2 + dy <= y + height - 1) return done(y - y2 - 1, 0);
  return done(dy, 1);
}

// The same clipping as MoveX, but neither this entity nor its riders move; dyOffset tries the move
// from a shifted height.
int32_t Entity::ProbeMoveX(int32_t dx, int32_t dyOffset, int32_t* outDx) {
  const int32_t x1 = x, y1 = y + dyOffset, x2 = Right(*this), y2 = Bottom(*this) + dyOffset;
  int32_t d = dx;
  int32_t result = MapClipX(*this, x1, y1, x2, y2, d);
  if (hitsSolids)
    result &= SweepSolids(this, d, [&](const Entity& e, int32_t v, int32_t* out) {
      return e.SweepBoxX(x1, y1, x2, y2, v, out);
    });
  if (outDx) *outDx = d;
  return result;
}

// Leaves the position alone, but giving outPlatform makes it more than a query: a landing then
// also takes the platform's share from vx. The pointer is written only on a landing.
int32_t Entity::ProbeMoveY(int32_t dxOffset, int32_t dy, int32_t* outDy, Entity** outPlatform) {
  const int32_t x1 = x + dxOffset, y1 = y, x2 = Right(*this) + dxOffset, y2 = Bottom(*this);
  int32_t d = dy;
  const int32_t mapFree = MapClipY(*this, x1, y1, x2, y2, d);
  // A plain & on purpose of both calls: the entity pass must run even after the map clipped the
  // move, as it may change d further.
  const int32_t result = mapFree & CollideEntitiesY(*this, x1, y1, x2, y2, mapFree != 0, d, outPlatform,
                                                    outPlatform != nullptr);
  if (outDy) *outDy = d;
  return result;
}

int32_t Entity::MoveX(int32_t dx) {
  const int32_t x1 = x, y1 = y, x2 = Right(*this), y2 = Bottom(*this);
  int32_t d = dx;
  int32_t result = MapClipX(*this, x1, y1, x2, y2, d);
  if (hitsSolids)
    result &= SweepSolids(this, d, [&](const Entity& e, int32_t v, int32_t* out) {
      return e.SweepBoxX(x1, y1, x2, y2, v, out);
    });
  if (carriesRiders) {
    DepthGuard guard;
    // Riders get the clipped distance, not the requested one, and each goes through its own MoveX,
    // so a wall can hold a rider back while the platform goes on.
    if (guard.ok) ForEachRiderOf(this, [d](Entity& r) { r.MoveX(d); });
  }
  x += d;
  return result;
}

int32_t Entity::MoveY(int32_t dy) {
  const int32_t x1 = x, y1 = y, x2 = Right(*this), y2 = Bottom(*this);
  int32_t d = dy;
  const int32_t mapFree = MapClipY(*this, x1, y1, x2, y2, d);
  Entity* landed = nullptr;
  const int32_t result = mapFree & CollideEntitiesY(*this, x1, y1, x2, y2, mapFree != 0, d, &landed, true);
  if (landed) ridingOn = landed;
  // The platform moves before its riders. Going down 5 from a top of 100, a rider with its bottom
  // at 99 ends at 104, just above the new top of 105; against the old top it would be held in
  // place.
  y += d;
  if (carriesRiders) {
    DepthGuard guard;
    if (guard.ok) ForEachRiderOf(this, [d](Entity& r) { r.MoveY(d); });
  }
  return result;
}

// Carries the riders of a platform whose own y the caller has already changed, as the rail cart
// does after its probe. Each rider is clipped and may land on another platform, as in MoveY.
void Entity::MoveRidersY(int32_t dy) {
  DepthGuard guard;
  if (!guard.ok) return;
  ForEachRiderOf(this, [dy](Entity& r) {
    const int32_t x1 = r.x, y1 = r.y, x2 = Right(r), y2 = Bottom(r);
    int32_t d = dy;
    const int32_t mapFree = MapClipY(r, x1, y1, x2, y2, d);
    Entity* landed = nullptr;
    CollideEntitiesY(r, x1, y1, x2, y2, mapFree != 0, d, &landed, true);
    if (landed) r.ridingOn = landed;
    r.y += d;
    // The next level gets this rider's clipped distance, after its y is updated, so its riders
    // meet it at its new place.
    if (r.carriesRiders) r.MoveRidersY(d);
  });
}

void Entity::ProbeLiquid() {
  // Cleared on each call, so an entity out of liquid, or without an area, ends with all three at
  // 0.
  liquidKind = 0;
  immersion = 0;
  bubbleTimer = 0;
  const Area* area = gg.g_CurrentArea;
  if (!area) return;
  const int32_t cx = x + width / 2;
  const int32_t top = area->LiquidTypeAt(cx, y);
  // Only the middle column is sampled, top first: liquid there means immersion 2 and settles the
  // kind, while liquid at the bottom alone gives 1. Other types count as dry.
  if (top == 1 || top == 2) {
    liquidKind = top;
    immersion = 2;
    return;
  }
  const int32_t bottom = area->LiquidTypeAt(cx, y + height - 1);
  if (bottom == 1 || bottom == 2) {
    liquidKind = bottom;
    immersion = 1;
  }
}
