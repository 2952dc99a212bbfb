#include "sheets.h"
namespace actors_art {
std::vector<Sheet> DrawBosses() { return {}; }
}
