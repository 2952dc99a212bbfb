// Plain copies of rectangles of 8-bit pixels, for drawing code that has already cut them to both
// pictures: the blit's own row copy, without its checks.
#pragma once
#include <cstdint>

// rows rows of width pixels from in (inPitch bytes a row) to out (outPitch bytes a row).
void CopyPixelRows(uint8_t* out, int32_t outPitch, const uint8_t* in, int32_t inPitch, int32_t width, int32_t rows);
