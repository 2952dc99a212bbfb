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

// Finds resource type/id; false when there is none. A BITMAP resource holds a DIB without its
// file header: the info header, the colour table and the pixels.
//
// The bytes are the executable's own read-only pages. Every reader decodes a resource into its
// own memory (or reads it again through another lookup), so finding a resource hands the pages
// around the one found before it back to the kernel, and a release after a batch of loading (the
// start-up's, the area catalogue's, an area's) hands back the rest: the bytes stay readable
// through any view (they are read again from the file when touched), but the resources no longer
// stay resident once loaded. Without that, the start-up's reading of every picture, sound and map
// kept some 20 MB of them in the process's memory for the whole run.
bool FindResource(std::string_view type, uint32_t id, ResourceView& out);
// Hands back every resource's pages (after a batch of loading); every view stays valid. Returns
// the size of the last resource found since the last release (0 where none was).
size_t ReleaseResourcePages();
// Every embedded resource, sorted by type and id.
std::span<const ResourceEntry> AllResources();

namespace detail {
extern const ResourceEntry kResourceTable[];
extern const unsigned kResourceCount;
}  // namespace detail

}  // namespace sys
