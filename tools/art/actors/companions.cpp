#include "sheets.h"
namespace actors_art {
Sheet DrawCompanions() { return Sheet(212, 48, 48); }
}
