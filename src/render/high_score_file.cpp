#include "render/high_score_file.h"

#include <cstdio>
#include <cstring>

#include "platform/data_stream.h"
#include "platform/sys/files.h"

namespace score_code {
namespace {

// The characters groups are made of: letters and digits in a scrambled order, never '#'.
constexpr char kGroupChars[] = "mUk5Z1EqatyliD92vOwWsFCRV7QMrbNH6YohKXSJTp3ABfcnG4LxgI0edPzj8u";
constexpr int kCharCount = 62;
static_assert(sizeof kGroupChars - 1 == kCharCount);

constexpr char GroupChar(int i) { return kGroupChars[i]; }

// Alphabet a maps code c to group number (c * 1117 + a * 389 + 71) mod 62². 1117 shares no
// factor with 62² = 2² x 31², so the 128 groups of one alphabet are all different.
struct Table {
  char bytes[kAlphabets * kCodes * 3];
};

constexpr Table MakeTable() {
  Table t{};
  for (int a = 0; a < kAlphabets; ++a)
    for (int c = 0; c < kCodes; ++c) {
      const int g = (c * 1117 + a * 389 + 71) % (kCharCount * kCharCount);
      char* e = &t.bytes[(a * kCodes + c) * 3];
      e[0] = GroupChar(g / kCharCount);
      e[1] = GroupChar(g % kCharCount);
      e[2] = '\0';
    }
  return t;
}

constexpr Table kTable = MakeTable();

constexpr bool GroupsAreDistinctAndNeverStartWithHash() {
  // seen[pair] holds the number of the last alphabet (plus one) that used the pair.
  int seen[128 * 128] = {};
  for (int a = 0; a < kAlphabets; ++a)
    for (int c = 0; c < kCodes; ++c) {
      const char* e = &kTable.bytes[(a * kCodes + c) * 3];
      if (e[0] == '#' || e[1] == '#' || e[0] <= 0 || e[1] <= 0) return false;
      int& mark = seen[e[0] * 128 + e[1]];
      if (mark == a + 1) return false;
      mark = a + 1;
    }
  return true;
}
static_assert(GroupsAreDistinctAndNeverStartWithHash());

// The code of the group at s in the alphabet, or -1. s[1] may be the terminator, which no group
// holds.
int FindGroup(int alphabet, const char* s) {
  for (int c = 0; c < kCodes; ++c) {
    const char* e = &kTable.bytes[(alphabet * kCodes + c) * 3];
    if (e[0] == s[0] && e[1] == s[1]) return c;
  }
  return -1;
}

}  // namespace

const char* Group(int alphabet, int code) {
  if (alphabet < 0 || alphabet >= kAlphabets || code < 0 || code >= kCodes) return nullptr;
  return &kTable.bytes[(alphabet * kCodes + code) * 3];
}

std::array<char, kPlainSize + 1> MakePlainText(int32_t score, int32_t difficulty) {
  if (score < 0) score = 0;
  if (difficulty < 0) difficulty = 0;
  if (difficulty > 99) difficulty = 99;
  std::array<char, kPlainSize + 1> plain{};
  std::snprintf(plain.data(), plain.size(), "%s%02d%010d", kPrefix, static_cast<int>(difficulty),
                static_cast<int>(score));
  return plain;
}

char CheckDigit(const char* plain) {
  unsigned sum = 0;
  for (size_t i = 0; i < kPlainSize && plain[i]; ++i) sum += static_cast<unsigned char>(plain[i]);
  return static_cast<char>('0' + sum % 10);
}

std::array<char, kCodeSize> EncodeScoreCode(int32_t score, int32_t difficulty) {
  const auto plain = MakePlainText(score, difficulty);
  const char check = CheckDigit(plain.data());
  std::array<char, kCodeSize> code{};
  code[0] = '#';
  std::memcpy(&code[1], Group(0, check), 2);
  for (size_t i = 0; i < kPlainSize; ++i) {
    const int alphabet = static_cast<int>((i + (check - '0')) % kAlphabets);
    std::memcpy(&code[3 + i * 2], Group(alphabet, plain[i] & 0x7F), 2);
  }
  code[kCodeSize - 1] = '#';
  return code;
}

int32_t DecodeScoreCode(int32_t start, char* out, size_t outSize, const char* in) {
  if (!in || !out || outSize == 0 || start < 0) return 0;
  // The start must lie within the string before its two characters are looked at.
  for (int32_t i = 0; i < start; ++i)
    if (!in[i]) return 0;
  if (!in[start]) return 0;
  const int check = FindGroup(0, in + start);
  if (check < '0') return 0;
  size_t length = 0;
  for (size_t pos = static_cast<size_t>(start) + 2; in[pos] && in[pos] != '#'; pos += 2) {
    const int alphabet = static_cast<int>((check - '0' + length) % kAlphabets);
    if (FindGroup(alphabet, in + pos) < 0) return 0;
    if (++length >= outSize) return 0;
  }
  // Second pass writes: out stays untouched on every failure above.
  size_t k = 0;
  for (size_t pos = static_cast<size_t>(start) + 2; k < length; pos += 2, ++k) {
    const int alphabet = static_cast<int>((check - '0' + k) % kAlphabets);
    out[k] = static_cast<char>(FindGroup(alphabet, in + pos));
  }
  out[length] = '\0';
  return 1;
}

bool ParsePlainText(const char* plain, int32_t& score, int32_t& difficulty) {
  if (!plain || std::strlen(plain) != kPlainSize) return false;
  for (size_t i = 4; i < kPlainSize; ++i)
    if (plain[i] < '0' || plain[i] > '9') return false;
  int64_t value = 0;
  for (size_t i = 6; i < kPlainSize; ++i) value = value * 10 + (plain[i] - '0');
  if (value > INT32_MAX) return false;
  score = static_cast<int32_t>(value);
  difficulty = (plain[4] - '0') * 10 + (plain[5] - '0');
  return true;
}

WriteResult WriteHighScoreFile(const std::string& folder, int32_t score, int32_t difficulty,
                               std::string* error) {
  const std::string path = folder + kFileName;
  DataStream stream;
  if (!stream.CreateForWrite(path.c_str())) {
    if (error) *error = stream.errorText;
    return WriteResult::kCannotCreate;
  }
  const auto code = EncodeScoreCode(score, difficulty);
  // Commit puts the file in place only when the write was whole; otherwise the old file stays.
  const bool whole = stream.Write(code.data(), kCodeSize) && stream.Commit();
  if (!whole && error) *error = stream.errorText;
  stream.Close();
  return whole ? WriteResult::kWritten : WriteResult::kWriteFailed;
}

ReadResult ReadHighScoreFile(const std::string& folder, int32_t& score, int32_t& difficulty,
                             std::string* error) {
  const std::string path = folder + kFileName;
  DataStream stream;
  if (!stream.OpenForRead(path.c_str())) {
    if (!sys::fs::Exists(path)) return ReadResult::kNoFile;
    if (error) *error = stream.errorText;
    return ReadResult::kUnreadable;
  }
  // Zeroed and one byte longer than the code, so the decoder always meets a terminator; a file
  // shorter than the code carries no score, a read that fails on a whole one cannot be read.
  char code[kCodeSize + 1] = {};
  const bool read = stream.Read(code, kCodeSize);
  const bool whole = stream.file.Size() >= kCodeSize;
  stream.Close();
  if (!read && whole) {
    if (error) *error = stream.errorText;
    return ReadResult::kUnreadable;
  }
  if (!read) return ReadResult::kNoScore;
  char plain[kPlainSize + 1] = {};
  if (!DecodeScoreCode(1, plain, sizeof plain, code)) return ReadResult::kNoScore;
  return ParsePlainText(plain, score, difficulty) ? ReadResult::kRead : ReadResult::kNoScore;
}

}  // namespace score_code
