/*
 * Turns a key script's text into the list of timed inputs that the headless host plays.
 * ReadKeyScript checks the file's size, reads it and hands the bytes to ParseKeyScript, which
 * takes one line at a time, splits it with ScriptWords and appends one input for each line that
 * holds a change. The first bad line ends the parse with a message, and outside text quoted there
 * goes through Excerpt. Nothing is kept between calls.
 */
#include "runner/key_script.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/sys/files.h"
#include "platform/sys/keycodes.h"

namespace runner {

// The words are views into line, so its text must outlive them. A carriage return separates words
// too, so a line ending in CR LF leaves none on its last word. No word is ever empty, which lets
// callers read a word's first character unchecked.
std::vector<std::string_view> ScriptWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

namespace {

// The length of the UTF-8 character at the start of text, 0 when its bytes are none (a stray
// continuation byte, an overlong form, a surrogate, past U+10FFFF or cut short).
size_t CharacterLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
  else return 0;
  // The size is tested first, as byte(1) may lie past the end of a text cut short.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

}  // namespace

std::string Excerpt(std::string_view text, size_t max) {
  std::string shown;
  size_t i = 0;
  while (i < text.size()) {
    const size_t length = CharacterLength(text.substr(i));
    // max counts bytes of the input, not of the result, where an escaped byte takes four. With max
    // 40, a three-byte character at 39 gives 42 and is left out whole.
    if (i + std::max<size_t>(length, 1) > max) break;
    if (length == 0) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto b = static_cast<unsigned char>(text[i]);
      shown += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
      ++i;
    } else {
      shown.append(text.substr(i, length));
      i += length;
    }
  }
  if (i < text.size()) shown += "... (" + std::to_string(text.size()) + " bytes)";
  return shown;
}

namespace {

bool ParseUpDown(std::string_view word, bool& down) {
  // The comma sets down and then yields true; a word that is neither leaves down untouched.
  if (word == "down") return down = true, true;
  if (word == "up") return down = false, true;
  return false;
}

}  // namespace

bool ParseKeyScript(std::string_view text, const std::string& fileName, uint32_t startMs,
                    std::vector<sys::ScriptedInput>& out, std::string& error) {
  size_t lineNo = 0;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // On a last line without a newline, nl + 1 wraps to 0 and substr would give the same text
    // again, so the loop would never end; hence the empty view.
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++lineNo;
    auto words = ScriptWords(line);
    for (size_t w = 0; w < words.size(); ++w)
      if (words[w][0] == '#') words.resize(w);  // the comment runs to the end of the line
    if (words.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = fileName + ":" + std::to_string(lineNo) + ": " + why;
      return false;
    };
    uint32_t ms = 0;
    if (!ParseScriptNumber(words[0], ms)) return fail("bad time '" + Excerpt(words[0]) + "'");
    if (ms > kLatestMs)
      return fail("time " + std::to_string(ms) + " beyond the run's range (0.." + std::to_string(kLatestMs) + ")");
    sys::ScriptedInput in;
    in.ms = startMs + ms;
    // The number of words picks the form before any is parsed, so "100 button 3" matches none and
    // gets the general message.
    if (words.size() == 3 && ParseUpDown(words[1], in.down)) {
      int code = sys::key::CodeFromScriptName(words[2]);
      if (code < 0) return fail("unknown key name '" + Excerpt(words[2]) + "'");
      in.kind = sys::ScriptedInput::Kind::kKey;
      in.code = static_cast<uint32_t>(code);
    } else if (words.size() == 4 && words[1] == "button") {
      uint32_t n = 0;
      // n is unsigned, so "-1" already fails as a number.
      if (!ParseScriptNumber(words[2], n) || n > 11)
        return fail("bad button '" + Excerpt(words[2]) + "' (0..11)");
      if (!ParseUpDown(words[3], in.down)) return fail("expected down or up after the button");
      in.kind = sys::ScriptedInput::Kind::kButton;
      in.code = n;
    } else if (words.size() == 4 && words[1] == "axis") {
      if (words[2] != "X" && words[2] != "Y")
        return fail("bad axis '" + Excerpt(words[2]) + "' (X or Y)");
      int32_t value = 0;
      if (!ParseScriptNumber(words[3], value) || value < -1000 || value > 1000)
        return fail("bad axis value '" + Excerpt(words[3]) + "' (-1000..1000)");
      in.kind = sys::ScriptedInput::Kind::kAxis;
      in.code = words[2] == "X" ? 0 : 1;
      in.value = value;
    } else {
      return fail("expected 'MS down|up KEY', 'MS button N down|up' or 'MS axis X|Y VALUE'");
    }
    // Inputs stay in the order of the lines, unsorted by time, and those before a refused line
    // remain in out.
    out.push_back(in);
  }
  return true;
}

KeyScriptRefusal ReadKeyScript(const std::string& path, uint32_t startMs, std::vector<sys::ScriptedInput>& out,
                               std::string& error) {
  const std::string tooLarge = "the key script " + Excerpt(path, 200) + " holds more than " +
                               std::to_string(kMaxScriptBytes) + " bytes (the most a key script may hold)";
  // Its size first, so that a huge file is never read; the read itself then takes one byte past
  // the most, so that a file that grew in between is refused as well.
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > static_cast<off_t>(kMaxScriptBytes)) {
    error = tooLarge;
    return KeyScriptRefusal::kTooLarge;
  }
  const auto bytes = sys::fs::ReadAll(path, kMaxScriptBytes + 1);
  if (!bytes) {
    error = "cannot read the key script " + path;
    return KeyScriptRefusal::kUnreadable;
  }
  // Exactly 4194304 bytes pass; 4194305 are refused.
  if (bytes->size() > kMaxScriptBytes) {
    error = tooLarge;
    return KeyScriptRefusal::kTooLarge;
  }
  if (!ParseKeyScript({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, path, startMs, out, error))
    return KeyScriptRefusal::kMalformed;
  return KeyScriptRefusal::kNone;
}

}  // namespace runner
