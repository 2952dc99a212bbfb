/*
 * Keeps the hooks pointer, which is borrowed and never deleted here.
 */
#include "core/play_loop_hooks.h"

namespace {
PlayLoopHooks g_quietHooks;
PlayLoopHooks* g_hooks = &g_quietHooks;
}  // namespace

PlayLoopHooks& Hooks() { return *g_hooks; }
void SetHooks(PlayLoopHooks* hooks) { g_hooks = hooks ? hooks : &g_quietHooks; }
