// The system's millisecond tick for the layers above the platform (the virtual clock under the
// headless host).
#pragma once
#include <cstdint>

// Milliseconds of the host's clock; withoutHost when no host is up (tools and unit tests that
// run without one).
uint32_t HostTickMs(uint32_t withoutHost = 0);
