// Contact sheets for the gallery: many areas' start views side by side on one picture, so that a
// stage's look (or every room's) can be judged at a glance and two alike are seen at once.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace runner {

struct SheetEntry {
  int32_t areaId = 0;
  std::string picture;  // the PNG of the area's view
};

// Half-size views in rows of kSheetColumns, each with its area number under it. A view that
// cannot be read is drawn as a grey box with its number, and named in `missing`. The sheet is
// written whole or not at all; false (with the reason) only when it cannot be written.
inline constexpr int32_t kSheetColumns = 5;
bool WriteContactSheet(const std::string& path, const std::vector<SheetEntry>& entries,
                       std::vector<int32_t>& missing, std::string& error);

}  // namespace runner
