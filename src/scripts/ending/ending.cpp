// The ending and the staff roll.
#include "scene/event_runner.h"

// Stand-in until the ending is written: it plays nothing, and the title follows.
int32_t EventRunner::RunEndingScript() { return 0; }
