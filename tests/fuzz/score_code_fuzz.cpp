// "password.txt": any bytes as the code file. An accepted file carries a score within 32 bits
// with its difficulty, and that score written again gives a code that reads back the same.
#include "fuzz_support.h"
#include "render/high_score_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzz::UserFolder();
  fuzz::PutFile(score_code::kFileName, fuzz::Bytes(data, size));
  int32_t score = -7, difficulty = -7;
  if (score_code::ReadHighScoreFile(folder, score, difficulty) != score_code::ReadResult::kRead) {
    fuzz::Expect(score == -7 && difficulty == -7, "a refused file changed the score");
    return 0;
  }
  fuzz::Expect(score >= 0, "an accepted score below 0");  // and at most 2,147,483,647 by its type
  fuzz::Expect(difficulty >= 0 && difficulty <= 99, "an accepted difficulty beyond two digits");

  fuzz::Expect(score_code::WriteHighScoreFile(folder, score, difficulty) == score_code::WriteResult::kWritten,
               "the code file cannot be written");
  int32_t again = -1, againDifficulty = -1;
  fuzz::Expect(score_code::ReadHighScoreFile(folder, again, againDifficulty) == score_code::ReadResult::kRead,
               "a written code does not read");
  fuzz::Expect(again == score && againDifficulty == difficulty, "a written code reads as another score");
  return 0;
}
