// The architecture notes show how a once-only moment is added with a real one of the game (its
// text, its flag, its function and its row), and how a room is (its row, its map's line, its
// name, its doors). Each piece of an example must stand, line for line, in the file it names, so
// the notes cannot drift from the code.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kRoot = TESARI_SOURCE_ROOT;

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Leading and trailing blanks dropped, runs of blanks inside made one.
std::string Squeezed(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (c == ' ' || c == '\t') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

struct Piece {
  std::string file;  // as the example names it
  std::vector<std::string> lines;
};

// The file a comment line names as its first word ("// core/catalogue_table.h, in kAreas"), or
// "" when its first word is no path.
std::string FileNamed(const std::string& line) {
  if (line.rfind("// ", 0) != 0) return {};
  const std::string word = line.substr(3, line.find_first_of(" ,:", 3) - 3);
  return word.find('/') != std::string::npos && word.find('.') != std::string::npos ? word : std::string();
}

// The pieces of the first code block after the sentence that introduces the example; each
// begins with a comment naming its file, which may run on over further comment lines.
std::vector<Piece> ExamplePieces(const std::string& intro) {
  const std::vector<std::string> doc = ReadLines(kRoot + "/docs/architecture.md");
  size_t i = 0;
  while (i < doc.size() && doc[i].rfind(intro, 0) != 0) ++i;
  while (i < doc.size() && doc[i].rfind("```", 0) != 0) ++i;
  std::vector<Piece> pieces;
  for (++i; i < doc.size() && doc[i] != "```"; ++i) {
    const std::string line = Squeezed(doc[i]);
    if (line.empty()) continue;
    const std::string file = FileNamed(line);
    if (!file.empty()) {
      pieces.push_back({file, {}});
    } else if (!pieces.empty() && !(pieces.back().lines.empty() && line.rfind("// ", 0) == 0)) {
      pieces.back().lines.push_back(line);
    }
  }
  return pieces;
}

bool StandsIn(const std::vector<std::string>& file, const std::vector<std::string>& piece) {
  for (size_t start = 0; start + piece.size() <= file.size(); ++start) {
    size_t n = 0;
    while (n < piece.size() && Squeezed(file[start + n]) == piece[n]) ++n;
    if (n == piece.size()) return true;
  }
  return false;
}

TEST(ArchitectureExamples, EachPieceStandsInTheFileItNames) {
  const struct {
    const char* intro;
    size_t pieces;
    const char* what;
  } examples[] = {
      {"Adding a once-only moment is", 4, "the text, the flag, the function and the row"},
      {"Adding a room is", 6, "the row, the map's line, the name, its text, the door and the door back"},
  };
  for (const auto& example : examples) {
    SCOPED_TRACE(example.intro);
    const std::vector<Piece> pieces = ExamplePieces(example.intro);
    ASSERT_EQ(pieces.size(), example.pieces) << example.what;
    for (const Piece& p : pieces) {
      const std::string path = kRoot + (p.file.rfind("assets/", 0) == 0 ? "/" : "/src/") + p.file;
      const std::vector<std::string> file = ReadLines(path);
      ASSERT_FALSE(file.empty()) << path;
      ASSERT_FALSE(p.lines.empty()) << p.file;
      EXPECT_TRUE(StandsIn(file, p.lines)) << "the example's lines for " << p.file << " are not in " << path;
    }
  }
}

}  // namespace
