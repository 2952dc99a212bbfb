// The embedded resources: every asset of the game, linked into the executable by the build.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace sys {

struct ResourceEntry {
  const char* type;  // "DATA", "WAVE", "MIDI" or "BITMAP"
  uint32_t id;
  const unsigned char* begin;
  const unsigned char* end;
  uint32_t Size() const { return static_cast<uint32_t>(end - begin); }
};

struct ResourceView {
  const uint8_t* data = nullptr;
  uint32_t size = 0;
};

// Finds resource type/id; false when there is none. A BITMAP resource holds a DIB as a Windows
// resource does: the info header, the colour table and the pixels, without the file header.
bool FindResource(std::string_view type, uint32_t id, ResourceView& out);
// Every embedded resource, sorted by type and id.
std::span<const ResourceEntry> AllResources();

namespace detail {
extern const ResourceEntry kResourceTable[];
extern const unsigned kResourceCount;
}  // namespace detail

}  // namespace sys
