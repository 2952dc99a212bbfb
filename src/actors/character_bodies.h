// Where each character kind stands: its box, the sprite sheet drawn over it and how the sheet's
// cell sits on the box. Character::Init sets a character up in it, and the map compiler puts a
// map's characters by it, so a placement's point in a built map depends on these rows and on no
// other part of the kind table (actors/character_kinds.h).
#pragma once
#include <cstdint>

#include "world/character_kind.h"

namespace chars {

// How the sheet's cell sits on the box, as every entity's alignment number gives it: its bottom
// edge on the box's bottom, centred across it; centred both ways; or at the box's top-left corner.
inline constexpr uint8_t kAlignBottom = 0, kAlignCentre = 1, kAlignNone = 2;

struct Body {
  Kind kind;
  uint16_t sheet;  // BITMAP number of the actor sheet, 0 none
  int32_t width, height;  // tenths
  uint8_t align;
  int16_t raise = 0;  // pixels the hot spot sits higher than its rule puts it
};

// Every kind of the kind table has its row here, and no other kind.
inline constexpr Body kBodies[] = {
    {Kind::kAdult,           203, 240, 800, kAlignBottom},
    {Kind::kChild,           204, 240, 560, kAlignBottom},
    {Kind::kCat,             211, 240, 160, kAlignBottom},
    {Kind::kGnome,           209, 240, 560, kAlignBottom},
    {Kind::kSlime,           202, 440, 200, kAlignBottom},
    {Kind::kHoppingSlime,    213, 440, 200, kAlignBottom},
    {Kind::kToad,            202, 320, 560, kAlignBottom},
    {Kind::kSpider,          202, 320, 320, kAlignBottom},
    {Kind::kRedFish,         206, 480, 200, kAlignCentre},
    {Kind::kGreenFish,       206, 320, 320, kAlignCentre},
    {Kind::kHermitCrab,      206, 440, 200, kAlignBottom},
    {Kind::kJellyfish,       206, 400, 400, kAlignCentre},
    {Kind::kLakeEye,         206, 480, 200, kAlignCentre},
    {Kind::kSporePlant,      206, 400, 400, kAlignCentre},
    {Kind::kMushroom,        206, 400, 400, kAlignBottom},
    {Kind::kFireSlime,       205, 440, 200, kAlignBottom},
    {Kind::kDrake,           205, 560, 320, kAlignCentre},
    {Kind::kGolem,           208, 320, 920, kAlignBottom},
    {Kind::kWisp,            215, 320, 640, kAlignCentre},
    {Kind::kArmadillo,       207, 480, 200, kAlignBottom},
    {Kind::kBomberGoblin,    207, 320, 560, kAlignBottom},
    {Kind::kSpitterGoblin,   207, 320, 560, kAlignBottom},
    {Kind::kPouncerGoblin,   207, 320, 560, kAlignBottom},
    {Kind::kMole,            207, 320, 320, kAlignBottom},
    {Kind::kBeetle,          207, 440, 200, kAlignBottom},
    {Kind::kBeetleHatchling, 216, 220, 100, kAlignBottom},
    {Kind::kBoulder,         213, 480, 480, kAlignBottom},
    {Kind::kChainPiston,     214, 320, 320, kAlignBottom},
    {Kind::kChainLift,       214, 320, 320, kAlignBottom},
    {Kind::kBat,             205, 360, 360, kAlignBottom},
    {Kind::kFireball,        205, 480, 480, kAlignBottom},
    {Kind::kShadowBeetle,    217, 400, 480, kAlignBottom},
    {Kind::kShadowDrake,     217, 560, 320, kAlignCentre},
    {Kind::kShadowBat,       217, 360, 360, kAlignBottom},
    {Kind::kShadowSlime,     217, 440, 200, kAlignBottom},
    {Kind::kDarkEye,         218, 480, 200, kAlignCentre},
    {Kind::kDarkMushroom,    218, 400, 400, kAlignBottom},
    {Kind::kDarkWisp,        215, 320, 640, kAlignCentre},
    {Kind::kImp,             286, 320, 320, kAlignBottom},
    {Kind::kSealingStone,    214, 320, 320, kAlignCentre},
    {Kind::kGhost,           201, 400, 880, kAlignBottom},
    {Kind::kDarkGhost,       201, 400, 880, kAlignBottom},
    {Kind::kFlyingSkull,     201, 400, 880, kAlignBottom},
    {Kind::kKingSlime,       281, 960, 960, kAlignBottom},
    {Kind::kGhostFish,       282, 880, 560, kAlignCentre},
    {Kind::kSalamander,      283, 720, 400, kAlignCentre, 16},
    {Kind::kGoblinTank,      0, 3200, 960, kAlignNone},
    {Kind::kRivalWitch,      286, 240, 560, kAlignBottom},
    {Kind::kDarkWitch,       287, 800, 800, kAlignCentre},
};

// The body of a kind, or null for a kind that is not a character of the kind table.
constexpr const Body* FindBody(int64_t kind) {
  for (const Body& b : kBodies)
    if (kind == b.kind) return &b;
  return nullptr;
}

}  // namespace chars
