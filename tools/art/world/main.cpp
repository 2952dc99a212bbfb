// art_world OUTPUT_DIR ASSET_DIR: draws every world bitmap into OUTPUT_DIR/bmp<ID>.dib.
#include <cstdio>

#include "world.h"

namespace art {

// Stores a canvas as a DIB under its id, replacing an earlier entry with the same id. DIB rows are
// padded to four bytes, so a width divisible by 4 needs no padding.
void AddCanvas(BitmapSet& out, int id, const Canvas& c) {
  if (c.Width() % 4 != 0) {
    std::fprintf(stderr, "art_world: bitmap %d is %d pixels wide, not a multiple of 4\n", id, c.Width());
    std::exit(1);
  }
  out[id] = CanvasToDib(c);
}

}  // namespace art

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: art_world OUTPUT_DIR ASSET_DIR\n");
    return 2;
  }
  const std::string outDir = argv[1];
  art::Sources src{argv[2]};
  art::BitmapSet set;
  art::DrawFont(set);
  art::DrawTerrain(set);
  art::DrawInteriors(set);
  art::DrawBackgrounds(set);
  art::DrawEffects(set);
  art::DrawInterface(set);
  art::DrawGimmicks(set);
  art::DrawTitles(set, src);
  // Writing starts after all the drawing, so a width AddCanvas rejects ends the run before this
  // loop. A failed write stops it, leaving earlier files in place.
  for (const auto& [id, bytes] : set) {
    if (!art::WriteFileAtomic(outDir + "/bmp" + std::to_string(id) + ".dib", bytes)) return 1;
  }
  return 0;
}
