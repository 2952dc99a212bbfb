// The blend tables of several palette modes at once, as loading builds them: each kind's tables
// are worked out in chains through the modes (each from the earlier ones of its chain), and the
// chains run side by side on the machine's cores. Cache files are read before and written
// after on the calling thread, and the tables are handed over on it in the order of the modes
// and their kinds, so the files, the tables and what the caller does with each are the same
// whatever the number of cores.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// For each of the count modes (in order) and each of its seven kinds: the table is read from the
// file cacheFile(mode, kind) names when it matches, else computed and written there (an empty
// name: computed only), copied into the kind's storage and then reported by ready(index of the
// mode, kind). threads <= 1 computes on the calling thread alone.
void BuildBlendTablesOfModes(const int32_t* modes, int32_t count,
                             const std::function<std::string(int32_t mode, int32_t kind)>& cacheFile,
                             const std::function<void(int32_t index, int32_t kind)>& ready, int32_t threads);
