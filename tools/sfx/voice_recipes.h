// Every voice clip as a recipe: speaker, pitch contour, one syllable per vowel, length (s) and
// a pitch factor. Clips of one group share a contour, so that each occasion sounds its own way.
#pragma once
#include "tools/sfx/synth.h"

namespace sfx {

using S = Speaker;
using C = Contour;

constexpr VoiceRecipe kVoices[] = {
    // The announcer: warnings, pickups and the tally.
    {2301, S::Announcer, C::Shout, "aia", 0.55f, 1.0f},     // hurry up
    {2302, S::Announcer, C::Flat, "eo", 0.45f, 1.0f},
    {2303, S::Announcer, C::Flat, "oe", 0.45f, 1.05f},
    {2304, S::Announcer, C::RiseFall, "aiu", 0.6f, 1.0f},
    {2311, S::Announcer, C::Rise, "ai", 0.35f, 1.0f},       // a heart
    {2312, S::Announcer, C::Rise, "ea", 0.35f, 1.05f},
    {2313, S::Announcer, C::RiseFall, "ia", 0.4f, 1.0f},    // magic refilled
    {2314, S::Announcer, C::RiseFall, "oi", 0.4f, 1.05f},
    {2315, S::Announcer, C::Rise, "ao", 0.35f, 1.1f},       // an item
    {2316, S::Announcer, C::Rise, "ue", 0.35f, 1.15f},
    {2317, S::Announcer, C::Rise, "aia", 0.45f, 1.1f},
    {2330, S::Announcer, C::RiseFall, "ie", 0.3f, 1.2f},    // tally: coins
    {2331, S::Announcer, C::RiseFall, "ai", 0.3f, 1.25f},
    {2332, S::Announcer, C::Laugh, "aa", 0.3f, 1.15f},      // tally: healed
    {2333, S::Announcer, C::Laugh, "oa", 0.3f, 1.2f},

    // The heroine.
    {2023, S::Heroine, C::Shout, "a", 0.2f, 1.0f},          // stomping an enemy
    {2024, S::Heroine, C::Shout, "ia", 0.22f, 1.05f},
    {2025, S::Heroine, C::Shout, "e", 0.2f, 1.1f},
    {2026, S::Heroine, C::Shout, "ua", 0.24f, 1.0f},
    {2027, S::Heroine, C::Shout, "i", 0.2f, 1.15f},
    {2028, S::Heroine, C::Shout, "ea", 0.24f, 1.05f},
    {2029, S::Heroine, C::Shout, "iai", 0.3f, 1.1f},
    {2031, S::Heroine, C::Fall, "a", 0.25f, 1.0f},          // hurt
    {2033, S::Heroine, C::Fall, "u", 0.25f, 1.05f},
    {2034, S::Heroine, C::Fall, "i", 0.22f, 1.1f},
    {2035, S::Heroine, C::Fall, "ua", 0.3f, 1.0f},
    {2038, S::Heroine, C::Fall, "ia", 0.3f, 1.05f},
    {2039, S::Heroine, C::Fall, "e", 0.25f, 0.95f},
    {2001, S::Heroine, C::Fall, "aaa", 0.8f, 1.1f},         // knocked out
    {2041, S::Heroine, C::Fall, "aa", 0.6f, 1.0f},          // knocked down
    {2043, S::Heroine, C::Fall, "uu", 0.6f, 1.05f},
    {2044, S::Heroine, C::Fall, "ia", 0.7f, 1.1f},
    {2004, S::Heroine, C::Rise, "ei", 0.4f, 1.0f},          // sending a spirit away
    {2005, S::Heroine, C::Rise, "oi", 0.4f, 1.05f},
    {2007, S::Heroine, C::Rise, "ai", 0.4f, 1.1f},
    {2201, S::Heroine, C::RiseFall, "iao", 0.4f, 1.0f},     // calling the chosen spirit
    {2202, S::Heroine, C::RiseFall, "ue", 0.4f, 1.05f},
    {2203, S::Heroine, C::RiseFall, "ao", 0.4f, 0.95f},
    {2204, S::Heroine, C::RiseFall, "ie", 0.4f, 1.1f},
    {2211, S::Heroine, C::Shout, "ai", 0.4f, 1.1f},         // fully charged
    {2221, S::Heroine, C::Rise, "oi", 0.4f, 1.0f},          // a spirit arrives
    {2101, S::Heroine, C::Shout, "eia", 0.45f, 1.0f},       // spells, two words a spirit
    {2102, S::Heroine, C::Shout, "aie", 0.45f, 1.05f},
    {2103, S::Heroine, C::Shout, "oau", 0.45f, 0.95f},
    {2104, S::Heroine, C::Shout, "uai", 0.45f, 1.0f},
    {2105, S::Heroine, C::Shout, "iie", 0.45f, 1.1f},
    {2106, S::Heroine, C::Shout, "eaa", 0.45f, 1.05f},
    {2107, S::Heroine, C::Shout, "aoa", 0.45f, 1.0f},
    {2108, S::Heroine, C::Shout, "oio", 0.45f, 1.05f},
    {2109, S::Heroine, C::FallRise, "aa", 0.5f, 1.0f},      // a spell with no magic left
    {2341, S::Heroine, C::Rise, "ia", 0.5f, 1.0f},          // the stage is clear
    {2342, S::Heroine, C::Rise, "iaa", 0.6f, 1.05f},
    {2343, S::Heroine, C::Rise, "ai", 0.5f, 1.1f},
    {2344, S::Heroine, C::Rise, "eai", 0.6f, 1.0f},
    {2345, S::Heroine, C::Laugh, "eee", 0.6f, 1.1f},        // the cheer's end

    // The rival witch.
    {2501, S::Rival, C::Shout, "a", 0.3f, 1.0f},
    {2505, S::Rival, C::Shout, "ia", 0.45f, 1.05f},
    {2502, S::Rival, C::Shout, "e", 0.3f, 1.1f},
    {2503, S::Rival, C::Shout, "eia", 0.45f, 1.0f},
    {2504, S::Rival, C::Laugh, "ooo", 0.6f, 1.1f},
    {2506, S::Rival, C::Shout, "ai", 0.4f, 1.0f},
    {2508, S::Rival, C::RiseFall, "aia", 0.5f, 1.0f},
    {2509, S::Rival, C::RiseFall, "oe", 0.5f, 1.05f},
    {2507, S::Rival, C::Wobble, "ehe", 0.5f, 1.0f},
    {2510, S::Rival, C::Shout, "aaa", 0.7f, 1.05f},
    {2511, S::Rival, C::Shout, "iia", 0.7f, 1.0f},
    {2512, S::Rival, C::Fall, "aaa", 0.8f, 1.1f},
    {2513, S::Rival, C::Fall, "u", 0.2f, 1.0f},
    {2514, S::Rival, C::Fall, "a", 0.22f, 1.05f},
    {2515, S::Rival, C::Fall, "i", 0.25f, 1.1f},

    // The dark spirit's two lines.
    {2551, S::DarkSpirit, C::Wobble, "ooa", 0.8f, 1.0f},
    {2552, S::DarkSpirit, C::FallRise, "uao", 0.8f, 0.9f},
};

}  // namespace sfx
