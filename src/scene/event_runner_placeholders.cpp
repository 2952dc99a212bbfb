// Stand-ins for the scenes whose scripts are written later: each does the one thing its callers
// rely on, so that play runs from the title into the world and back. A scene's own file replaces
// its stand-in here when it is written.
#include "scene/event_runner.h"

int32_t EventRunner::RunEndingScript() { return 0; }
