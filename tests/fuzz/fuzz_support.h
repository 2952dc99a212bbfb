// What the fuzz targets share: a broken promise ends the run as a finding, the user-data folder
// of the run, and the game's catalogue and story state built once per process.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/progress_record.h"

namespace fuzz {

// A finding: prints what did not hold and aborts, which libFuzzer (and the corpus replayer's
// test) reports as a crash with the input.
[[noreturn]] void Fail(const char* what);
inline void Expect(bool holds, const char* what) {
  if (!holds) Fail(what);
}

inline std::span<const uint8_t> Bytes(const uint8_t* data, size_t size) { return {data, size}; }

// A fresh temporary folder of this process, with its trailing separator, set as the game's
// user-data folder; removed when the process ends.
const std::string& UserFolder();

// Writes bytes to a file of the user folder as they are (no temporary file: this is the input).
void PutFile(const std::string& name, std::span<const uint8_t> bytes);

// A progress record the validation passed: an area of the catalogue, a selected spirit 0-3, a
// costume 1-12, hit points within 1..hpMax. (Its spirit slots hold whatever kinds the file had.)
void ExpectPlayable(const core::ProgressRecord& p);

// Every area of the catalogue with its placements, and an event runner for the flags.
void EnsureCatalogue();

}  // namespace fuzz
