/*
 * Looks for a host at each call, so the fallback applies only while none is up.
 */
#include "platform/host_tick.h"

#include "platform/sys/host.h"

uint32_t HostTickMs(uint32_t withoutHost) {
  return sys::HasHost() ? sys::GetHost().GetClock().TickMs() : withoutHost;
}
