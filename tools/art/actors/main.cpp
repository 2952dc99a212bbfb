// art_actors <output folder>: draws every actor sprite sheet and writes it as bmp<ID>.dib.
#include <cstdio>
#include <string>
#include <vector>

#include "canvas.h"
#include "sheets.h"

// Every sheet is drawn before the first is written. The exit status is 2 for a wrong argument
// count and 1 at the first failed write, which leaves the files already written in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: art_actors <output folder>\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::vector<actors_art::Sheet> sheets;
  sheets.push_back(actors_art::DrawHeroine());
  sheets.push_back(actors_art::DrawCompanions());
  sheets.push_back(actors_art::DrawShots());
  // These four return vectors and share one signature, so a loop can call them by pointer.
  for (auto* family : {&actors_art::DrawTownsfolk, &actors_art::DrawFieldEnemies,
                       &actors_art::DrawDeepEnemies, &actors_art::DrawBosses})
    for (auto& s : (*family)()) sheets.push_back(std::move(s));
  for (const auto& sheet : sheets) {
    const auto dib = art::CanvasToDib(sheet.Build());
    const std::string path = dir + "/bmp" + std::to_string(sheet.Id()) + ".dib";
    if (!art::WriteFileAtomic(path, dib)) return 1;
  }
  return 0;
}
