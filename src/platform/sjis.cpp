/*
 * Pads, widens, counts and searches zero-terminated byte strings, and builds a path in the current
 * folder. Padding, widening and counting step over two-byte characters as a unit, while the search
 * compares single bytes.
 */
#include "platform/sjis.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/sys/files.h"

namespace {
// The cast matters where char is signed: 0x82 would be negative there and fail the comparison.
bool IsLead(char c) { return static_cast<uint8_t>(c) >= 0x80; }
}  // namespace

char* PadString(char* dest, const char* src, uint8_t fill, uint32_t width) {
  uint32_t i = 0;
  while (i < width && src[i]) {
    if (IsLead(src[i])) {
      if (i + 1 >= width || !src[i + 1]) break;  // its second byte would be lost
      dest[i] = src[i];
      dest[i + 1] = src[i + 1];
      i += 2;
    } else {
      dest[i] = src[i];
      ++i;
    }
  }
  // With width 5 and three two-byte characters, two are copied, i stops at 4 and one fill byte
  // follows.
  for (; i < width; ++i) dest[i] = static_cast<char>(fill);
  dest[width] = 0;
  return dest;
}

// '7' becomes 0x82 0x56 and 'C' becomes 0x82 0x62. The output can outgrow the input, so dest must
// not be src.
char* ToFullWidth(char* dest, const char* src) {
  char* out = dest;
  for (const char* p = src; *p;) {
    const char c = *p;
    if (IsLead(c)) {
      if (!p[1]) break;
      *out++ = p[0];
      *out++ = p[1];
      p += 2;
    } else if (c >= '0' && c <= '9') {
      *out++ = static_cast<char>(0x82);
      *out++ = static_cast<char>(0x4F + (c - '0'));
      ++p;
    } else if (c >= 'A' && c <= 'Z') {
      *out++ = static_cast<char>(0x82);
      *out++ = static_cast<char>(0x60 + (c - 'A'));
      ++p;
    } else {
      *out++ = c;
      ++p;
    }
  }
  *out = 0;
  return dest;
}

int32_t CountSjisChars(const char* text, int32_t byteCount) {
  int32_t count = 0;
  for (int32_t i = 0; i < byteCount && text[i];) {
    ++count;
    // A character cut by byteCount still counts: 3 bytes of two-byte text give 2. Its second byte
    // is looked at beyond the limit.
    i += (IsLead(text[i]) && text[i + 1]) ? 2 : 1;
  }
  return count;
}

int32_t FindSubstring(const char* text, const char* pattern, int32_t start) {
  const size_t length = std::strlen(text);
  if (start < 0 || static_cast<size_t>(start) >= length) return -1;
  const char* found = std::strstr(text + start, pattern);
  return found ? static_cast<int32_t>(found - text) : -1;
}

char* MakeCwdPath(const char* name, char* dest, size_t destSize) {
  if (!dest || destSize == 0) return dest;
  const std::string folder = sys::fs::CurrentFolder();
  const int n = std::snprintf(dest, destSize, "%s\\%s", folder.c_str(), name ? name : "");
  // snprintf returns the length without the terminator, so a result equal to destSize is already
  // cut.
  if (n < 0 || static_cast<size_t>(n) >= destSize) dest[0] = 0;
  return dest;
}
