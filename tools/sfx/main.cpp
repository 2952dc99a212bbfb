// sfx: renders the game's sound effects and voice clips as RIFF WAVE files (<id>.wav).
// Usage: sfx OUT_DIR ID...   Every id asked for must have a recipe; the build names the ids.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tool_files.h"
#include "platform/formats/wave_format.h"
#include "tools/sfx/sound_recipes.h"
#include "tools/sfx/voice_recipes.h"

namespace {

// Compares each pair of rows once, since j starts just after i; four rows take six comparisons,
// and a single row passes. Being constexpr, it can run inside the static_asserts below, so a
// repeated id stops the build.
template <typename Table>
constexpr bool IdsUnique(const Table& table) {
  for (size_t i = 0; i < std::size(table); ++i)
    for (size_t j = i + 1; j < std::size(table); ++j)
      if (table[i].id == table[j].id) return false;
  return true;
}
// Each table is checked by itself, not against the other; Render decides which comes first.
static_assert(IdsUnique(sfx::kSounds), "a sound id has two recipes");
static_assert(IdsUnique(sfx::kVoices), "a voice id has two recipes");

// Looks the id up in the sounds and then in the voices, so a sound wins over a voice with the same
// id. pcm is assigned only on a match and stays as it was when false is returned.
bool Render(uint16_t id, std::vector<int16_t>& pcm) {
  for (const auto& r : sfx::kSounds)
    if (r.id == id) return pcm = sfx::RenderSound(r), true;
  for (const auto& r : sfx::kVoices)
    if (r.id == id) return pcm = sfx::RenderVoice(r), true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 is for wrong usage; an unknown id or a failed write gives 1.
  if (argc < 3) {
    std::fprintf(stderr, "usage: sfx OUT_DIR ID...\n");
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  // An existing directory is fine; a real failure throws, as no error_code is passed.
  std::filesystem::create_directories(outDir);
  for (int i = 2; i < argc; ++i) {
    char* end = nullptr;
    const long id = std::strtol(argv[i], &end, 10);
    std::vector<int16_t> pcm;
    // The range test must come before the cast, or 65537 would wrap to 1 and render another sound.
    // Trailing characters, as in 12a, are caught by *end, and an empty argument parses as 0 and is
    // refused. The first bad id ends the run, leaving the files already written in place.
    if (*end != '\0' || id <= 0 || id > 65535 || !Render(static_cast<uint16_t>(id), pcm)) {
      std::fprintf(stderr, "sfx: no recipe for WAVE %s\n", argv[i]);
      return 1;
    }
    // The name is built from the parsed number, so an argument of 01001 still gives 1001.wav.
    const auto path = outDir / (std::to_string(id) + ".wav");
    if (!tools::WriteFileWhole(path.string(), fmt::WriteWavePcm16(pcm, 1, sfx::kSampleRate))) {
      std::fprintf(stderr, "sfx: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
