// Every voice clip as a recipe: speaker, pitch contour, one syllable per vowel, length (s) and
// a pitch factor. Clips of one group share a contour, so that each occasion sounds its own way.
#pragma once
#include "tools/sfx/synth.h"

namespace sfx {

using S = Speaker;
using C = Contour;

constexpr VoiceRecipe kVoices[] = {
    // The announcer: warnings, pickups and the tally.
    {2301, S::kAnnouncer, C::kShout, "aia", 0.55f, 1.0f},   // hurry up
    {2302, S::kAnnouncer, C::kFlat, "eo", 0.45f, 1.0f},
    {2303, S::kAnnouncer, C::kFlat, "oe", 0.45f, 1.05f},
    {2304, S::kAnnouncer, C::kRiseFall, "aiu", 0.6f, 1.0f},
    {2311, S::kAnnouncer, C::kRise, "ai", 0.35f, 1.0f},     // a heart
    {2312, S::kAnnouncer, C::kRise, "ea", 0.35f, 1.05f},
    {2313, S::kAnnouncer, C::kRiseFall, "ia", 0.4f, 1.0f},  // magic refilled
    {2314, S::kAnnouncer, C::kRiseFall, "oi", 0.4f, 1.05f},
    {2315, S::kAnnouncer, C::kRise, "ao", 0.35f, 1.1f},     // an item
    {2316, S::kAnnouncer, C::kRise, "ue", 0.35f, 1.15f},
    {2317, S::kAnnouncer, C::kRise, "aia", 0.45f, 1.1f},
    {2330, S::kAnnouncer, C::kRiseFall, "ie", 0.3f, 1.2f},  // tally: coins
    {2331, S::kAnnouncer, C::kRiseFall, "ai", 0.3f, 1.25f},
    {2332, S::kAnnouncer, C::kLaugh, "aa", 0.3f, 1.15f},    // tally: healed
    {2333, S::kAnnouncer, C::kLaugh, "oa", 0.3f, 1.2f},

    // The heroine.
    {2023, S::kHeroine, C::kShout, "a", 0.2f, 1.0f},        // stomping an enemy
    {2024, S::kHeroine, C::kShout, "ia", 0.22f, 1.05f},
    {2025, S::kHeroine, C::kShout, "e", 0.2f, 1.1f},
    {2026, S::kHeroine, C::kShout, "ua", 0.24f, 1.0f},
    {2027, S::kHeroine, C::kShout, "i", 0.2f, 1.15f},
    {2028, S::kHeroine, C::kShout, "ea", 0.24f, 1.05f},
    {2029, S::kHeroine, C::kShout, "iai", 0.3f, 1.1f},
    {2031, S::kHeroine, C::kFall, "a", 0.25f, 1.0f},        // hurt
    {2033, S::kHeroine, C::kFall, "u", 0.25f, 1.05f},
    {2034, S::kHeroine, C::kFall, "i", 0.22f, 1.1f},
    {2035, S::kHeroine, C::kFall, "ua", 0.3f, 1.0f},
    {2038, S::kHeroine, C::kFall, "ia", 0.3f, 1.05f},
    {2039, S::kHeroine, C::kFall, "e", 0.25f, 0.95f},
    {2001, S::kHeroine, C::kFall, "aaa", 0.8f, 1.1f},       // knocked out
    {2041, S::kHeroine, C::kFall, "aa", 0.6f, 1.0f},        // knocked down
    {2043, S::kHeroine, C::kFall, "uu", 0.6f, 1.05f},
    {2044, S::kHeroine, C::kFall, "ia", 0.7f, 1.1f},
    {2004, S::kHeroine, C::kRise, "ei", 0.4f, 1.0f},        // sending a spirit away
    {2005, S::kHeroine, C::kRise, "oi", 0.4f, 1.05f},
    {2007, S::kHeroine, C::kRise, "ai", 0.4f, 1.1f},
    {2201, S::kHeroine, C::kRiseFall, "iao", 0.4f, 1.0f},   // calling the chosen spirit
    {2202, S::kHeroine, C::kRiseFall, "ue", 0.4f, 1.05f},
    {2203, S::kHeroine, C::kRiseFall, "ao", 0.4f, 0.95f},
    {2204, S::kHeroine, C::kRiseFall, "ie", 0.4f, 1.1f},
    {2211, S::kHeroine, C::kShout, "ai", 0.4f, 1.1f},       // fully charged
    {2221, S::kHeroine, C::kRise, "oi", 0.4f, 1.0f},        // a spirit arrives
    {2101, S::kHeroine, C::kShout, "eia", 0.45f, 1.0f},     // spells, two words a spirit
    {2102, S::kHeroine, C::kShout, "aie", 0.45f, 1.05f},
    {2103, S::kHeroine, C::kShout, "oau", 0.45f, 0.95f},
    {2104, S::kHeroine, C::kShout, "uai", 0.45f, 1.0f},
    {2105, S::kHeroine, C::kShout, "iie", 0.45f, 1.1f},
    {2106, S::kHeroine, C::kShout, "eaa", 0.45f, 1.05f},
    {2107, S::kHeroine, C::kShout, "aoa", 0.45f, 1.0f},
    {2108, S::kHeroine, C::kShout, "oio", 0.45f, 1.05f},
    {2109, S::kHeroine, C::kFallRise, "aa", 0.5f, 1.0f},    // a spell with no magic left
    {2341, S::kHeroine, C::kRise, "ia", 0.5f, 1.0f},        // the stage is clear
    {2342, S::kHeroine, C::kRise, "iaa", 0.6f, 1.05f},
    {2343, S::kHeroine, C::kRise, "ai", 0.5f, 1.1f},
    {2344, S::kHeroine, C::kRise, "eai", 0.6f, 1.0f},
    {2345, S::kHeroine, C::kLaugh, "eee", 0.6f, 1.1f},      // the cheer's end

    // The rival witch.
    {2501, S::kRival, C::kShout, "a", 0.3f, 1.0f},
    {2505, S::kRival, C::kShout, "ia", 0.45f, 1.05f},
    {2502, S::kRival, C::kShout, "e", 0.3f, 1.1f},
    {2503, S::kRival, C::kShout, "eia", 0.45f, 1.0f},
    {2504, S::kRival, C::kLaugh, "ooo", 0.6f, 1.1f},
    {2506, S::kRival, C::kShout, "ai", 0.4f, 1.0f},
    {2508, S::kRival, C::kRiseFall, "aia", 0.5f, 1.0f},
    {2509, S::kRival, C::kRiseFall, "oe", 0.5f, 1.05f},
    {2507, S::kRival, C::kWobble, "ehe", 0.5f, 1.0f},
    {2510, S::kRival, C::kShout, "aaa", 0.7f, 1.05f},
    {2511, S::kRival, C::kShout, "iia", 0.7f, 1.0f},
    {2512, S::kRival, C::kFall, "aaa", 0.8f, 1.1f},
    {2513, S::kRival, C::kFall, "u", 0.2f, 1.0f},
    {2514, S::kRival, C::kFall, "a", 0.22f, 1.05f},
    {2515, S::kRival, C::kFall, "i", 0.25f, 1.1f},

    // The dark spirit's two lines.
    {2551, S::kDarkSpirit, C::kWobble, "ooa", 0.8f, 1.0f},
    {2552, S::kDarkSpirit, C::kFallRise, "uao", 0.8f, 0.9f},
};

}  // namespace sfx
