// Creature shapes shared by the enemy and boss sheets. Each draws one picture facing right;
// `k` is the frame within the creature's own run of cells, `s` its size in pixels per unit.
#pragma once
#include <functional>

#include "figure.h"

namespace actors_art {

// Fills cells base + k facing left and base + right + k facing right for k < count.
void Kind(Sheet& sheet, int base, int right, int count, const std::function<void(art::Canvas&, int)>& draw);

struct BlobStyle {
  art::Ramp body;
  float s = 1;
  bool crown = false, horns = false, angry = false;
};
// A slime: 0-3 wobble, 4 squashed, 5 half, 6 stretched (a hop).
void Blob(art::Canvas& c, const BlobStyle& st, int k);
void Bat(art::Canvas& c, art::Ramp body, float s, int k);
void Beast(art::Canvas& c, float s, art::Ramp fur, bool dog, int k, bool walk);
// A shelled crawler (armadillo, beetle, turtle, mole): `shell` over a body of `skin`.
void Crawler(art::Canvas& c, float s, art::Ramp shell, art::Ramp skin, int k, bool curled, bool horn);
void Eye(art::Canvas& c, art::Ramp body, float s, int k, bool aiming);
void Fish(art::Canvas& c, art::Ramp body, float s, int k, float length);
void Spider(art::Canvas& c, art::Ramp body, float s, int k);
void Flame(art::Canvas& c, art::Ramp body, float s, int k, bool face);
void Ghost(art::Canvas& c, art::Ramp body, float s, int k);
void Mushroom(art::Canvas& c, art::Ramp cap, float s, int k);
void Drake(art::Canvas& c, art::Ramp body, art::Ramp belly, float s, int k);

}  // namespace actors_art
