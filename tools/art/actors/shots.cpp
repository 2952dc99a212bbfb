#include "sheets.h"
namespace actors_art {
Sheet DrawShots() { return Sheet(210, 48, 48); }
}
