// Pictures of the run as PNG files.
#pragma once
#include <cstdint>
#include <string>

#include "platform/sys/types.h"

namespace runner {

// Writes an 8-bit picture (rows top down, width bytes each) as a true-colour PNG through the
// palette. The file is written whole or not at all; false with the reason in error.
bool WritePalettedPng(const std::string& path, const uint8_t* pixels, int32_t width, int32_t height,
                      const sys::PaletteEntry palette[256], std::string& error);

}  // namespace runner
