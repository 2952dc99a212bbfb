// The riders of a gimmick: the entries of the riders list, in slot order, that ride on it.
#pragma once
#include "core/game_globals.h"
#include "world/entity.h"
#include "world/entity_list.h"

namespace gimmicks {

template <class Fn>
void ForEachRider(const Entity& platform, Fn fn) {
  if (!gg.g_Riders) return;
  for (Entity* r : *gg.g_Riders)
    if (r && r != &platform && r->ridingOn == &platform) fn(*r);
}

}  // namespace gimmicks
