// The game's own play-loop hooks: the real area, music, drawing and sounds. The play seams
// install them at start-up (shell/play_seams.h); a test that plays the real game does too.
#pragma once

#include "core/play_loop_hooks.h"

PlayLoopHooks& GameHooks();
