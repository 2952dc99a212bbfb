// Byte-string helpers that know just enough of Shift-JIS for the game's texts: every byte of 0x80
// or above is taken as the first byte of a two-byte character. None of them reads past a
// terminator or leaves a first byte without its second.
#pragma once
#include <cstddef>
#include <cstdint>

// dest := src, filled with `fill` up to width bytes or cut at width bytes; dest[width] := 0.
// A two-byte character that the cut would split becomes the fill byte. dest holds width + 1.
char* PadString(char* dest, const char* src, uint8_t fill, uint32_t width);
// Copies src turning 0-9 and A-Z into their full-width characters. A first byte whose second byte
// is missing is dropped. dest must hold twice src's length plus one.
char* ToFullWidth(char* dest, const char* src);
// Characters that start in the first byteCount bytes (stopping at the terminator).
int32_t CountSjisChars(const char* text, int32_t byteCount);
// First byte position from start where pattern occurs (byte for byte); -1 when none.
int32_t FindSubstring(const char* text, const char* pattern, int32_t start);
// dest := the current folder, a backslash and name. A path that does not fit in destSize bytes
// leaves dest empty, so opening it fails as an unwritable folder would. Kept as part of these
// helpers although the game does not call it: its own files lie in the user-data folder.
char* MakeCwdPath(const char* name, char* dest, size_t destSize = 260);
