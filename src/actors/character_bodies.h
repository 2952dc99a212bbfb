// Where each character kind stands: its box, the sprite sheet drawn over it and how the sheet's
// cell sits on the box. Character::Init sets a character up in it, and the map compiler puts a
// map's characters by it, so a placement's point in a built map depends on these rows and on no
// other part of the kind table (actors/character_kinds.h).
#pragma once
#include <cstdint>

#include "world/character_kind.h"

namespace chars {

// How the sheet's cell sits on the box: its bottom edge on the box's bottom, centred across it;
// centred both ways; or at the box's top-left corner.
enum Align : uint8_t { kAlignBottom = 0, kAlignCentre = 1, kAlignNone = 2 };

struct Body {
  Kind kind;
  uint16_t sheet;  // BITMAP number of the actor sheet, 0 none
  int32_t width, height;  // tenths
  uint8_t align;
  int16_t raise = 0;  // pixels the hot spot sits higher than its rule puts it
};

// Every kind of the kind table has its row here, and no other kind.
inline constexpr Body kBodies[] = {
    {Kind::Adult,           203, 240, 800, kAlignBottom},
    {Kind::Child,           204, 240, 560, kAlignBottom},
    {Kind::Cat,             211, 240, 160, kAlignBottom},
    {Kind::Gnome,           209, 240, 560, kAlignBottom},
    {Kind::Slime,           202, 440, 200, kAlignBottom},
    {Kind::HoppingSlime,    213, 440, 200, kAlignBottom},
    {Kind::Toad,            202, 320, 560, kAlignBottom},
    {Kind::Spider,          202, 320, 320, kAlignBottom},
    {Kind::RedFish,         206, 480, 200, kAlignCentre},
    {Kind::GreenFish,       206, 320, 320, kAlignCentre},
    {Kind::HermitCrab,      206, 440, 200, kAlignBottom},
    {Kind::Jellyfish,       206, 400, 400, kAlignCentre},
    {Kind::LakeEye,         206, 480, 200, kAlignCentre},
    {Kind::SporePlant,      206, 400, 400, kAlignCentre},
    {Kind::Mushroom,        206, 400, 400, kAlignBottom},
    {Kind::FireSlime,       205, 440, 200, kAlignBottom},
    {Kind::Drake,           205, 560, 320, kAlignCentre},
    {Kind::Golem,           208, 320, 920, kAlignBottom},
    {Kind::Wisp,            215, 320, 640, kAlignCentre},
    {Kind::Armadillo,       207, 480, 200, kAlignBottom},
    {Kind::BomberGoblin,    207, 320, 560, kAlignBottom},
    {Kind::SpitterGoblin,   207, 320, 560, kAlignBottom},
    {Kind::PouncerGoblin,   207, 320, 560, kAlignBottom},
    {Kind::Mole,            207, 320, 320, kAlignBottom},
    {Kind::Beetle,          207, 440, 200, kAlignBottom},
    {Kind::BeetleHatchling, 216, 220, 100, kAlignBottom},
    {Kind::Boulder,         213, 480, 480, kAlignBottom},
    {Kind::ChainPiston,     214, 320, 320, kAlignBottom},
    {Kind::ChainLift,       214, 320, 320, kAlignBottom},
    {Kind::Bat,             205, 360, 360, kAlignBottom},
    {Kind::Fireball,        205, 480, 480, kAlignBottom},
    {Kind::ShadowBeetle,    217, 400, 480, kAlignBottom},
    {Kind::ShadowDrake,     217, 560, 320, kAlignCentre},
    {Kind::ShadowBat,       217, 360, 360, kAlignBottom},
    {Kind::ShadowSlime,     217, 440, 200, kAlignBottom},
    {Kind::DarkEye,         218, 480, 200, kAlignCentre},
    {Kind::DarkMushroom,    218, 400, 400, kAlignBottom},
    {Kind::DarkWisp,        215, 320, 640, kAlignCentre},
    {Kind::Imp,             286, 320, 320, kAlignBottom},
    {Kind::SealingStone,    214, 320, 320, kAlignCentre},
    {Kind::Ghost,           201, 400, 880, kAlignBottom},
    {Kind::DarkGhost,       201, 400, 880, kAlignBottom},
    {Kind::FlyingSkull,     201, 400, 880, kAlignBottom},
    {Kind::KingSlime,       281, 960, 960, kAlignBottom},
    {Kind::GhostFish,       282, 880, 560, kAlignCentre},
    {Kind::Salamander,      283, 720, 400, kAlignCentre, 16},
    {Kind::GoblinTank,      0, 3200, 960, kAlignNone},
    {Kind::RivalWitch,      286, 240, 560, kAlignBottom},
    {Kind::DarkWitch,       287, 800, 800, kAlignCentre},
};

// The body of a kind, or null for a kind that is not a character of the kind table.
constexpr const Body* FindBody(int64_t kind) {
  for (const Body& b : kBodies)
    if (kind == b.kind) return &b;
  return nullptr;
}

}  // namespace chars
