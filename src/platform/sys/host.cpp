/*
 * Keeps a bare pointer to the current host, which SetHost replaces without deleting; GetHost
 * aborts while it is null.
 */
#include "platform/sys/host.h"

#include <cstdio>
#include <cstdlib>

namespace sys {
namespace {
Host* g_host = nullptr;
}

Host& GetHost() {
  if (!g_host) {
    std::fputs("system layer used before a back end was started\n", stderr);
    std::abort();
  }
  return *g_host;
}

bool HasHost() { return g_host != nullptr; }

void SetHost(Host* host) { g_host = host; }

}  // namespace sys
