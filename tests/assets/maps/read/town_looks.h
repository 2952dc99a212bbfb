// The look a townsperson's variant gives them: their picture and, with it, the name plate of the
// variant's row in the game's own table. A map's table of who is who says which looks a role may
// take, so that an edit of a map cannot draw a mother as a young man or an innkeeper as the
// wizard again.
#pragma once
#include <cstdint>

#include "actors/character_kinds.h"

namespace looks {

using Looks = uint32_t;

constexpr Looks Of(chars::Name n) { return Looks{1} << static_cast<unsigned>(n); }

// No claim: the placement is no townsperson, or its look is not the map's to fix.
constexpr Looks kAny = 0;
constexpr Looks kMan = Of(chars::Name::kUncle) | Of(chars::Name::kYoungMan);
constexpr Looks kWoman = Of(chars::Name::kYoungWoman) | Of(chars::Name::kAunt);
constexpr Looks kOldMan = Of(chars::Name::kOldMan);
constexpr Looks kOldWoman = Of(chars::Name::kOldWoman);
// A grown man whose age nothing says.
constexpr Looks kMale = kMan | kOldMan;
// A grown-up whom neither the talk nor the voice makes a man or a woman: anyone but the wizard.
constexpr Looks kGrownUp = kMan | kWoman | kOldMan | kOldWoman;
constexpr Looks kBoy = Of(chars::Name::kBoy);
constexpr Looks kGirl = Of(chars::Name::kGirl);
constexpr Looks kChild = kBoy | kGirl;
constexpr Looks kDog = Of(chars::Name::kDog);
constexpr Looks kCat = Of(chars::Name::kCat);
constexpr Looks kWizard = Of(chars::Name::kWizard);

// The look of the kind's variant; kNone for a variant the table does not list, which has no
// name plate and no voice (and, for a child, shows frames of another's walk).
inline chars::Name LookOf(uint32_t kind, int32_t variant) {
  const chars::TownVariant* v = chars::FindTownVariant(static_cast<int32_t>(kind), variant);
  return v ? v->name : chars::Name::kNone;
}

// The look in words, for a failure's message.
inline const char* Word(chars::Name n) {
  using enum chars::Name;
  switch (n) {
    case kNone: return "nobody (a variant with no row)";
    case kWizard: return "the wizard";
    case kUncle: case kYoungMan: return "a man";
    case kYoungWoman: case kAunt: return "a woman";
    case kOldMan: return "an old man";
    case kOldWoman: return "an old woman";
    case kGirl: return "a girl";
    case kBoy: return "a boy";
    case kDog: return "a dog";
    case kCat: return "a cat";
    default: return "no townsperson";
  }
}

inline bool Fits(uint32_t kind, int32_t variant, Looks allowed) {
  return allowed == kAny || (allowed & Of(LookOf(kind, variant))) != 0;
}

}  // namespace looks
