// The high-score code file "password.txt": the best score of past runs and the difficulty it was
// made on, kept as a 36-character code so that it is not a plain number to edit.
//
// The plain text is 16 characters: a fixed prefix of four, the difficulty as two digits and the
// score as ten. Each character becomes a two-character group through one of sixteen alphabets,
// chosen by its place and a check digit; the file is '#', the check digit's group, the sixteen
// groups and '#', with no line end.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace score_code {

inline constexpr char kFileName[] = "password.txt";
inline constexpr size_t kCodeSize = 36;
inline constexpr size_t kPlainSize = 16;
inline constexpr char kPrefix[] = "TQ7K";
inline constexpr int kAlphabets = 16;
inline constexpr int kCodes = 128;

// Alphabet a's group for character code c: two characters and a terminator at (a * 128 + c) * 3.
const char* Group(int alphabet, int code);

// The 16 characters (zero-terminated) for a score and a difficulty. Values that do not fit the
// digits are held to them: a negative score as 0, the difficulty within 0-99.
std::array<char, kPlainSize + 1> MakePlainText(int32_t score, int32_t difficulty);
// The sum of the plain text's character codes modulo 10, as '0'-'9'.
char CheckDigit(const char* plain);
// The whole 36-byte code.
std::array<char, kCodeSize> EncodeScoreCode(int32_t score, int32_t difficulty);

// Decodes the zero-terminated code whose check group starts at in[start]; groups follow until
// '#' or the end of the string. On success the plain text, zero-terminated, goes to out and the
// result is 1; 0 when a group is in no alphabet, the check digit is below '0' or the text would
// not fit outSize (out is then unchanged). Neither the check digit nor the prefix is verified:
// the check digit only picks the alphabets.
int32_t DecodeScoreCode(int32_t start, char* out, size_t outSize, const char* in);

// A plain text that carries a high score: exactly 16 characters with digits in places 4-15 and a
// score no higher than 2,147,483,647. False leaves score and difficulty unchanged.
bool ParsePlainText(const char* plain, int32_t& score, int32_t& difficulty);

enum class WriteResult { kWritten, kCannotCreate, kWriteFailed };

// Writes folder + "password.txt" whole or not at all: a failed write leaves the old file as it was.
// error (optional) receives the stream's error text when the result is not kWritten.
WriteResult WriteHighScoreFile(const std::string& folder, int32_t score, int32_t difficulty,
                               std::string* error = nullptr);

enum class ReadResult {
  kRead,        // the file carries a high score
  kNoFile,      // nothing of that name in the folder
  kNoScore,     // a file that reads but carries no high score: short, undecodable, out of range
  kUnreadable,  // something of that name that cannot be read: no permission, a folder, a read error
};

// Reads folder + "password.txt" back. Anything but kRead leaves both values unchanged; error
// (optional) receives the reason when the result is kUnreadable.
ReadResult ReadHighScoreFile(const std::string& folder, int32_t& score, int32_t& difficulty,
                             std::string* error = nullptr);

}  // namespace score_code

// The game's own calls on gg.g_HighScore, gg.g_HighScoreDifficulty, gg.g_KeepScoreFile and
// gg.g_UserDataPath.
// Writes the file, unless the start-up found one it could not read; when it cannot be written
// whole the program ends with the write-failure message (the old file stays).
void WriteScoreCodeFile();
// At start-up: the high score and its difficulty from the file, or 0 and 0 without a usable one.
// A file that is there but cannot be read is kept for the whole run, with a line on standard
// error: it may hold a better score than the run makes.
void ReadHighScoreAtStartUp();
