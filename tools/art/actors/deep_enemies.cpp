#include "sheets.h"
namespace actors_art {
std::vector<Sheet> DrawDeepEnemies() { return {}; }
}
