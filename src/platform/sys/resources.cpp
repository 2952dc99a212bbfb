#include "platform/sys/resources.h"

#include <algorithm>

namespace sys {

std::span<const ResourceEntry> AllResources() {
  return {detail::kResourceTable, detail::kResourceCount};
}

bool FindResource(std::string_view type, uint32_t id, ResourceView& out) {
  auto all = AllResources();
  // The table is sorted by type name, then by id.
  auto less = [](const ResourceEntry& e, std::pair<std::string_view, uint32_t> key) {
    std::string_view t(e.type);
    return t < key.first || (t == key.first && e.id < key.second);
  };
  auto it = std::lower_bound(all.begin(), all.end(), std::pair{type, id}, less);
  if (it == all.end() || std::string_view(it->type) != type || it->id != id) return false;
  out.data = it->begin;
  out.size = it->Size();
  return true;
}

}  // namespace sys
