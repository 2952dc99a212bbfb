// tunes: turns tune sources (<id>.tune) into Standard MIDI Files (<id>.mid) in an output folder.
// Usage: tunes OUT_DIR SOURCE...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tool_files.h"
#include "platform/formats/smf_writer.h"
#include "tools/tunes/tune_source.h"

namespace {

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tunes OUT_DIR SOURCE...\n");
    return 2;
  }
  // At least one source is required. Wrong usage exits with 2, while a failed read, parse or write
  // exits with 1.
  const std::filesystem::path outDir = argv[1];
  std::filesystem::create_directories(outDir);
  // Sources are handled in order and the first failure ends the run, so files written before it
  // stay in the folder.
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path src = argv[i];
    std::ifstream in(src, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: cannot read\n", argv[i]);
      return 1;
    }
    // An empty file yields empty text, which ParseTune turns down with "no song line".
    std::stringstream text;
    text << in.rdbuf();
    tunes::Tune tune;
    std::string error;
    if (!tunes::ParseTune(text.str(), src.string(), tune, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    const auto bytes = fmt::WriteSmf(tunes::BuildTracks(tune), tunes::kUnitsPerQuarter);
    // Just the stem survives: a/intro.tune becomes OUT_DIR/intro.mid, so sources with equal stems
    // share one output path.
    const auto out = outDir / (src.stem().string() + ".mid");
    if (!tools::WriteFileWhole(out.string(), bytes)) {
      std::fprintf(stderr, "%s: cannot write\n", out.string().c_str());
      return 1;
    }
  }
  return 0;
}
