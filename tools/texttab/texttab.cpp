// texttab: turns a UTF-8 text table into a C++ header of CP932 byte strings.
//
//   texttab <input.txt> <output.h> <name>
//
// Input, one entry per line:
//
//   # a comment line (the first non-blank character is '#')
//   KEY = text
//   KEY = "  text with the spaces around it kept  "
//   LONG = first part, \   <- a trailing backslash joins the next line to this one,
//          second part       <- with the next line's leading blanks dropped
//
// KEY is a C++ identifier and unique in the file. The text runs from after the '=' to the end of
// the line, blanks (ASCII space and tab) around it dropped; full-width spaces are text. When the
// text starts with a double quote it is quoted: the quotes go and everything between them
// stays, and nothing may follow the closing quote. Escapes:
// \n newline, \\ backslash, \" quote, \0 a zero byte, \xNN the raw byte NN (not converted).
// The game's own "#n" line-break markers are ordinary text. Blank lines are ignored; a line
// joined to the one before is always text, even when it starts with '#'.
//
// Output: namespace texts::<name> { inline constexpr char KEY[] = "<CP932 bytes>"; ... } with
// the table's order kept. The byte count is sizeof(KEY) - 1. A table with plain texts also gets
// kEntries, {key, text} of every plain text, in order.
//
// Rows: a key written with "[]" (NAME[] = field | field | ...) adds one row to the list NAME;
// every line of that key is one more row, in order. Fields are split at each '|' (a bar inside a
// field is "\|") and trimmed like a text; an empty field is an empty text. The list becomes
//   inline constexpr const char* const NAME[][W] = {{"...", "..."}, ...};
// with W the most fields of any row; a shorter row is filled with null pointers.
//
// Text is converted with iconv's "CP932" (Windows' Shift-JIS, with its NEC and IBM extensions).
// A character CP932 cannot hold, bad UTF-8, a malformed line or a duplicate key is an error
// naming the file and line; the tool then exits with status 1 and writes nothing.
#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
  std::string key;
  std::string utf8;   // the text as written, escapes resolved, for the header's comment
  std::string bytes;  // CP932
  bool row = false;   // one row of the list `key`: its fields below
  std::vector<std::string> fields;  // CP932, one per field
};

struct Failure {
  std::string message;
};

bool IsIdentStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of the UTF-8 sequence starting at s[i], 0 when it is not valid UTF-8.
size_t Utf8Length(const std::string& s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  }
  return n;
}

uint32_t CodePoint(const std::string& ch) {
  unsigned char c = static_cast<unsigned char>(ch[0]);
  if (ch.size() == 1) return c;
  uint32_t cp = c & (0x7F >> ch.size());
  for (size_t k = 1; k < ch.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(ch[k]) & 0x3F);
  return cp;
}

class Cp932 {
 public:
  Cp932() : cd_(iconv_open("CP932", "UTF-8")) {}
  ~Cp932() {
    if (Ok()) iconv_close(cd_);
  }
  Cp932(const Cp932&) = delete;
  Cp932& operator=(const Cp932&) = delete;
  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // One UTF-8 character to its CP932 bytes; false when CP932 has no such character.
  bool Convert(const std::string& ch, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char in[8], buf[8];
    ch.copy(in, sizeof in);
    char* ip = in;
    char* op = buf;
    size_t il = ch.size(), ol = sizeof buf;
    if (iconv(cd_, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0) return false;
    out.append(buf, op - buf);
    return true;
  }

 private:
  iconv_t cd_;
};

class TableReader {
 public:
  TableReader(std::string path, Cp932& cp932) : path_(std::move(path)), cp932_(cp932) {}

  std::vector<Entry> Read(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    if (!lines.empty() && lines[0].rfind("\xEF\xBB\xBF", 0) == 0) lines[0].erase(0, 3);

    std::vector<Entry> entries;
    std::set<std::string> keys;
    for (size_t i = 0; i < lines.size(); ++i) {
      line_ = static_cast<int>(i + 1);
      std::string logical = lines[i];
      std::string first = Trim(logical);
      if (first.empty() || first[0] == '#') continue;
      while (EndsInContinuation(logical)) {
        logical.pop_back();
        if (++i == lines.size()) Fail("the last line ends in a continuation backslash");
        std::string next = lines[i];
        size_t b = 0;
        while (b < next.size() && IsBlank(next[b])) ++b;
        logical += next.substr(b);
      }
      Entry e = ParseEntry(logical);
      // A list's rows share their key; a key is either a text or a list, never both.
      const std::string kind = (e.row ? "[] " : "= ") + e.key;
      const std::string other = (e.row ? "= " : "[] ") + e.key;
      if (keys.count(other) || (!e.row && !keys.insert(kind).second)) Fail("duplicate key " + e.key);
      keys.insert(kind);
      entries.push_back(std::move(e));
    }
    return entries;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) {
    throw Failure{path_ + ":" + std::to_string(line_) + ": " + what};
  }

  // A line continues when it ends in an odd run of backslashes (an even run is escaped ones).
  static bool EndsInContinuation(const std::string& s) {
    size_t n = 0;
    while (n < s.size() && s[s.size() - 1 - n] == '\\') ++n;
    return n % 2 == 1;
  }

  Entry ParseEntry(const std::string& line) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) Fail("expected KEY = text");
    Entry e;
    e.key = Trim(line.substr(0, eq));
    if (e.key.size() > 2 && e.key.compare(e.key.size() - 2, 2, "[]") == 0) {
      e.key.resize(e.key.size() - 2);
      e.row = true;
    }
    if (e.key.empty() || !IsIdentStart(e.key[0])) Fail("the key '" + e.key + "' is not an identifier");
    for (char c : e.key) {
      if (!IsIdentChar(c)) Fail("the key '" + e.key + "' is not an identifier");
    }
    std::string text = Trim(line.substr(eq + 1));
    if (e.row) {
      for (const std::string& raw : SplitFields(text)) {
        std::string field = Trim(raw);
        if (!field.empty() && field.front() == '"') field = Unquote(field);
        Entry f;
        Convert(field, f);
        e.fields.push_back(f.bytes);
        if (e.fields.size() > 1) e.utf8 += f.utf8.empty() ? " |" : " | ";
        e.utf8 += f.utf8;
      }
      return e;
    }
    if (!text.empty() && text.front() == '"') text = Unquote(text);
    Convert(text, e);
    return e;
  }

  // The fields of a row: cut at every bar that is not escaped; "\|" stays in the field as a bar.
  static std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> out(1);
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\' && i + 1 < text.size()) {
        if (text[i + 1] == '|') {
          out.back() += '|';
        } else {
          out.back() += text.substr(i, 2);
        }
        ++i;
      } else if (text[i] == '|') {
        out.emplace_back();
      } else {
        out.back() += text[i];
      }
    }
    return out;
  }

  // A text that starts with a quote is quoted: it ends with the first unescaped quote, which
  // must be the last character.
  std::string Unquote(const std::string& text) {
    size_t i = 1;
    while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
    if (i >= text.size()) Fail("the quoted text has no closing quote");
    if (i + 1 != text.size()) Fail("text after the closing quote (write \\\" for a quote)");
    return text.substr(1, i - 1);
  }

  void Convert(const std::string& text, Entry& e) {
    for (size_t i = 0; i < text.size();) {
      if (text[i] == '\\') {
        if (i + 1 >= text.size()) Fail("a backslash ends the text");
        char c = text[i + 1];
        i += 2;
        switch (c) {
          case 'n': Raw('\n', e, "\\n"); break;
          case '\\': Raw('\\', e, "\\"); break;
          case '"': Raw('"', e, "\""); break;
          case '0': Raw('\0', e, "\\0"); break;
          case 'x': {
            int hi = i < text.size() ? HexValue(text[i]) : -1;
            int lo = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
            if (hi < 0 || lo < 0) Fail("\\x needs two hex digits");
            std::string shown = "\\x" + text.substr(i, 2);
            Raw(static_cast<char>(hi * 16 + lo), e, shown);
            i += 2;
            break;
          }
          default: Fail(std::string("unknown escape \\") + c);
        }
        continue;
      }
      size_t n = Utf8Length(text, i);
      if (n == 0) Fail("the text is not valid UTF-8");
      std::string ch = text.substr(i, n);
      if (!cp932_.Convert(ch, e.bytes)) {
        char cp[16];
        std::snprintf(cp, sizeof cp, "U+%04X", CodePoint(ch));
        Fail("'" + ch + "' (" + cp + ") has no CP932 code");
      }
      e.utf8 += ch;
      i += n;
    }
  }

  static void Raw(char byte, Entry& e, const std::string& shown) {
    e.bytes += byte;
    e.utf8 += shown;
  }

  std::string path_;
  Cp932& cp932_;
  int line_ = 0;
};

// A C++ string literal of the bytes: printable ASCII as it is, everything else as \xNN. A hex
// escape swallows every hex digit after it, so a literal that goes on with one is split.
std::string Literal(const std::string& bytes) {
  std::string out = "\"";
  bool afterHex = false;
  for (char ch : bytes) {
    unsigned char c = static_cast<unsigned char>(ch);
    bool printable = c >= 0x20 && c < 0x7F;
    if (printable && afterHex && HexValue(ch) >= 0) out += "\" \"";
    afterHex = false;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (printable) {
      out += ch;
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
      afterHex = true;
    }
  }
  return out + "\"";
}

// The original text for the line comment above each constant. A backslash at its end would
// splice the next line into the comment.
std::string CommentText(const std::string& utf8) {
  std::string out;
  for (char c : utf8) out += (c == '\n' || c == '\r') ? ' ' : c;
  if (!out.empty() && out.back() == '\\') out += '.';
  return out;
}

std::string Header(const std::string& source, const std::string& name,
                   const std::vector<Entry>& entries) {
  std::ostringstream h;
  h << "// Generated by texttab from " << source << ": do not edit.\n"
    << "#pragma once\n\n"
    << "namespace texts::" << name << " {\n\n";
  std::set<std::string> listed;
  for (const Entry& e : entries) {
    if (e.row) {
      if (!listed.insert(e.key).second) continue;
      // The whole list where its first row stands.
      size_t width = 1;
      for (const Entry& r : entries)
        if (r.row && r.key == e.key) width = std::max(width, r.fields.size());
      h << "inline constexpr const char* const " << e.key << "[][" << width << "] = {\n";
      for (const Entry& r : entries) {
        if (!r.row || r.key != e.key) continue;
        h << "    // " << CommentText(r.utf8) << "\n    {";
        for (size_t k = 0; k < r.fields.size(); ++k) h << (k ? ", " : "") << Literal(r.fields[k]);
        h << "},\n";
      }
      h << "};\n";
      continue;
    }
    h << "// " << CommentText(e.utf8) << "\n"
      << "inline constexpr char " << e.key << "[] = " << Literal(e.bytes) << ";\n";
  }
  // Every plain text by its key, for the checks that read a whole table (a dialogue page, say).
  std::ostringstream all;
  for (const Entry& e : entries)
    if (!e.row) all << "    {\"" << e.key << "\", " << e.key << "},\n";
  if (!all.str().empty())
    h << "\n// {key, text} of every plain text.\n"
      << "inline constexpr const char* const kEntries[][2] = {\n" << all.str() << "};\n";
  h << "\n}  // namespace texts::" << name << "\n";
  return h.str();
}

bool IsIdentifier(const std::string& s) {
  if (s.empty() || !IsIdentStart(s[0])) return false;
  for (char c : s) {
    if (!IsIdentChar(c)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: texttab <input.txt> <output.h> <name>\n";
    return 2;
  }
  std::string input = argv[1], output = argv[2], name = argv[3];
  if (!IsIdentifier(name)) {
    std::cerr << "texttab: the table name '" << name << "' is not an identifier\n";
    return 1;
  }
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::cerr << "texttab: cannot open " << input << "\n";
    return 1;
  }
  Cp932 cp932;
  if (!cp932.Ok()) {
    std::cerr << "texttab: iconv has no CP932 conversion\n";
    return 1;
  }
  std::string header;
  try {
    TableReader reader(input, cp932);
    header = Header(input, name, reader.Read(in));
  } catch (const Failure& f) {
    std::cerr << f.message << "\n";
    return 1;
  }
  // An unchanged header is left alone, so nothing that includes it is compiled again.
  {
    std::ifstream old(output, std::ios::binary);
    std::ostringstream was;
    was << old.rdbuf();
    if (old && was.str() == header) return 0;
  }
  // Written whole or not at all: a failed build never leaves half a header behind.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(output).parent_path(), ec);
  std::string temp = output + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << header;
    if (!out.flush()) {
      std::cerr << "texttab: cannot write " << temp << "\n";
      return 1;
    }
  }
  if (std::rename(temp.c_str(), output.c_str()) != 0) {
    std::cerr << "texttab: cannot rename " << temp << " to " << output << "\n";
    std::remove(temp.c_str());
    return 1;
  }
  return 0;
}
