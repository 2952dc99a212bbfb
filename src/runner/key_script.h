// The runner's input scripts: one change per line, at a virtual time since the start of the run.
//   MS down|up KEY        KEY a key name (see sys::key::CodeFromScriptName) or 0xNN
//   MS button N down|up   controller button N (0..11)
//   MS axis X|Y VALUE     controller stick position, -1000..1000
// Blank lines and lines starting with '#' are skipped.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/headless/headless_host.h"

namespace runner {

// startMs is added to every time (the clock's reading at the start of the run). False with a
// message naming the file, the line and the problem (an unknown key name among them).
bool ParseKeyScript(std::string_view text, const std::string& fileName, uint32_t startMs,
                    std::vector<sys::ScriptedInput>& out, std::string& error);

}  // namespace runner
