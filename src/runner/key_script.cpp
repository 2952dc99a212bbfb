#include "runner/key_script.h"

#include "platform/sys/keycodes.h"

namespace runner {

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

std::string Excerpt(std::string_view word) {
  constexpr size_t kShown = 40;
  if (word.size() <= kShown) return std::string(word);
  return std::string(word.substr(0, kShown)) + "... (" + std::to_string(word.size()) + " bytes)";
}

namespace {

bool ParseUpDown(std::string_view word, bool& down) {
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
    if (words.size() == 3 && ParseUpDown(words[1], in.down)) {
      int code = sys::key::CodeFromScriptName(words[2]);
      if (code < 0) return fail("unknown key name '" + Excerpt(words[2]) + "'");
      in.kind = sys::ScriptedInput::Key;
      in.code = static_cast<uint32_t>(code);
    } else if (words.size() == 4 && words[1] == "button") {
      uint32_t n = 0;
      if (!ParseScriptNumber(words[2], n) || n > 11)
        return fail("bad button '" + Excerpt(words[2]) + "' (0..11)");
      if (!ParseUpDown(words[3], in.down)) return fail("expected down or up after the button");
      in.kind = sys::ScriptedInput::Button;
      in.code = n;
    } else if (words.size() == 4 && words[1] == "axis") {
      if (words[2] != "X" && words[2] != "Y")
        return fail("bad axis '" + Excerpt(words[2]) + "' (X or Y)");
      int32_t value = 0;
      if (!ParseScriptNumber(words[3], value) || value < -1000 || value > 1000)
        return fail("bad axis value '" + Excerpt(words[3]) + "' (-1000..1000)");
      in.kind = sys::ScriptedInput::Axis;
      in.code = words[2] == "X" ? 0 : 1;
      in.value = value;
    } else {
      return fail("expected 'MS down|up KEY', 'MS button N down|up' or 'MS axis X|Y VALUE'");
    }
    out.push_back(in);
  }
  return true;
}

}  // namespace runner
