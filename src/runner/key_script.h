// The runner's input scripts: one change per line, at a virtual time since the start of the run.
//   MS down|up KEY        KEY a key name (see sys::key::CodeFromScriptName) or 0xNN
//   MS button N down|up   controller button N (0..11)
//   MS axis X|Y VALUE     controller stick position, -1000..1000
// Blank lines are skipped; a word starting with '#' begins a comment to the end of the line.
// Times run from 0 to kLatestMs.
#pragma once
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/headless/headless_host.h"

namespace runner {

// The latest time a script, a frame or the run time may name: well inside the virtual clock's
// 31-bit half range, so that no time wraps past the start of the run.
inline constexpr uint32_t kLatestMs = 2'000'000'000;

// The most a script may hold: a key script, or a route with the files it plays together. Far
// more than any script that can be meant; a larger file is garbage, refused before it is read.
inline constexpr uint32_t kMaxScriptBytes = 4 * 1024 * 1024;

// Outside text (a word or line of a script, an option's value) as a message quotes it: cut to
// its first max bytes, at the start of a character, with "..." and the length it had, and every
// byte that is no part of a UTF-8 character shown as \xNN, so that garbage of any size leaves a
// short message a terminal shows as it is.
std::string Excerpt(std::string_view text, size_t max = 40);

// The words of a script line, split at spaces and tabs.
std::vector<std::string_view> ScriptWords(std::string_view line);

// A whole word as a number of T; false for anything else.
template <typename T>
bool ParseScriptNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// startMs is added to every time (the clock's reading at the start of the run). False with a
// message naming the file, the line and the problem (an unknown key name among them).
bool ParseKeyScript(std::string_view text, const std::string& fileName, uint32_t startMs,
                    std::vector<sys::ScriptedInput>& out, std::string& error);

// Why a key script file was not taken.
enum class KeyScriptRefusal : int32_t {
  kNone = 0,         // read and parsed
  kUnreadable = 1,   // not there, not a plain file, or a read failed
  kMalformed = 2,    // a line ParseKeyScript refuses
  kTooLarge = 3,     // more than kMaxScriptBytes: refused by its size before it is read
};

// Reads the key script file at path and parses it (as ParseKeyScript, the file named as
// given). No more than kMaxScriptBytes is read, also of a file that grows while it is read.
KeyScriptRefusal ReadKeyScript(const std::string& path, uint32_t startMs, std::vector<sys::ScriptedInput>& out,
                               std::string& error);

}  // namespace runner
