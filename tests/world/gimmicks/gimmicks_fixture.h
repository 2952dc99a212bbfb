// The pools' common ground and helpers to set a gimmick up and put a rider on it.
#pragma once
#include "actors/character.h"
#include "world/entity_list.h"
#include "world/gimmick.h"
#include "world/pools_fixture.h"

class GimmicksFixture : public PoolsFixture {
 protected:
  struct Setup {
    int32_t kind = 500;
    int32_t x = 1000, y = 2000;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t p1 = 0, p2 = 0, p3 = 0;
    uint16_t param = 0;
    int32_t id = 0;
  };
  // Sets up the first free pool slot, as area loading does.
  Gimmick& Make(const Setup& s, uint32_t* state = nullptr) {
    Gimmick* g = FirstFreeSlot(gg.g_GimmickPool);
    g->Init({.kind = s.kind, .id = s.id, .x = s.x, .y = s.y, .param = s.param, .boxLeft = s.left, .boxTop = s.top,
             .boxRight = s.right, .boxBottom = s.bottom, .p1 = s.p1, .p2 = s.p2, .p3 = s.p3},
            state);
    return *g;
  }
  // A character slot standing on top of e, registered as a rider riding it.
  Actor& RideOn(Entity& e, int32_t dx = 100) {
    Actor* a = FirstFreeSlot(gg.g_CharacterPool);
    a->active = 1;
    a->x = e.x + dx;
    a->width = 200;
    a->height = 400;
    a->y = e.y - a->height;
    a->canRide = 1;
    a->hitsMap = 0;
    a->ridingOn = &e;
    gg.g_Riders->Add(a);
    return *a;
  }
  // The heroine as the rider.
  Player& HeroineOn(Entity& e) {
    Player& p = *GetPlayer();
    p.active = 1;
    p.kind = chars::Id(chars::Kind::kHeroine);
    p.width = 200;
    p.height = 400;
    p.x = e.x + 200;
    p.y = e.y - p.height;
    p.canRide = 1;
    p.hitsMap = 0;
    p.ridingOn = &e;
    gg.g_Riders->Add(&p);
    return p;
  }
  static void Step(Gimmick& g, int n = 1) {
    for (int i = 0; i < n; ++i) g.Update();
  }
};
