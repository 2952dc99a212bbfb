/*
 * Text is split into directives, which a builder runs in source order: note strings become
 * patterns timed from zero, sections name patterns, and the song line copies their notes onto each
 * part at absolute ticks. A name must be defined before the line that uses it, because lookups
 * happen as each directive runs. Errors are thrown with a line number from any depth and turned
 * into a message at the parsing entry point. A finished tune is then converted separately into one
 * tempo track plus a track per part.
 */
#include "tools/tunes/tune_source.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace tunes {

namespace {

// Each word keeps its own line, so an error in a continuation line points there and not at the
// start of the directive.
struct Token {
  std::string text;
  int line;
};

// The line is that of the first word. There is at least one token, since blank lines are dropped
// before a directive is made.
struct Directive {
  std::vector<Token> tokens;
  int line;
};

// Note ticks count from the pattern's start and keys are untransposed, so one pattern can be
// placed many times. The length includes rests, so it may run past the last note.
struct Pattern {
  std::vector<NoteEvent> notes;
  uint32_t length = 0;
};

// Thrown by Fail and caught in ParseTune, which adds the file name.
struct Failure {
  int line;
  std::string reason;
};

// Being noreturn lets callers such as FindPart end on a failure without a return value.
[[noreturn]] void Fail(int line, const std::string& reason) { throw Failure{line, reason}; }

// Lines starting with white space continue the directive above them.
std::vector<Directive> SplitDirectives(const std::string& text) {
  std::vector<Directive> out;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::string w;
    std::vector<Token> tokens;
    while (words >> w) tokens.push_back({w, line});
    if (tokens.empty()) continue;
    // Reading raw[0] needs a non-empty line, which the token check above ensures.
    const bool continues = std::isspace(static_cast<unsigned char>(raw[0]));
    if (continues) {
      if (out.empty()) Fail(line, "indented line with no directive before it");
      out.back().tokens.insert(out.back().tokens.end(), tokens.begin(), tokens.end());
    } else {
      out.push_back({tokens, line});
    }
  }
  return out;
}

// The whole token must be a number, so "12x" fails at the leftover x. A value too big for long is
// clamped by strtol and then fails the range check, which keeps the cast to int lossless.
int ToInt(const Token& t, int lo, int hi, const char* what) {
  char* end = nullptr;
  long v = std::strtol(t.text.c_str(), &end, 10);
  if (t.text.empty() || *end != '\0') Fail(t.line, std::string(what) + " must be a number, not \"" + t.text + "\"");
  if (v < lo || v > hi)
    Fail(t.line, std::string(what) + " " + t.text + " is outside " + std::to_string(lo) + ".." +
                     std::to_string(hi));
  return static_cast<int>(v);
}

// An unknown letter gives -1 rather than failing here, because Step knows the line to report.
int DrumKey(char c) {
  switch (c) {
    case 'k': return 36;
    case 'w': return 37;
    case 's': return 38;
    case 'p': return 39;
    case 'h': return 42;
    case 't': return 45;
    case 'o': return 46;
    case 'm': return 48;
    case 'c': return 49;
    case 'i': return 50;
    case 'x': return 51;
    case 'n': return 54;
    default: return -1;
  }
}

// Reads the MML of one pattern.
class MmlReader {
 public:
  MmlReader(const Part& part, const std::vector<Token>& body) : part_(part), body_(body) {}

  Pattern Read() {
    // Octave, default length, velocity and an open chord carry over from token to token and across
    // continuation lines. They start afresh for each pattern, as each gets its own reader.
    for (tok_ = 0; tok_ < body_.size(); ++tok_) {
      const std::string& s = body_[tok_].text;
      // Step consumes at least one character, so the loop ends. A length must share its note's
      // token: in "c 4" the 4 is read as an unknown note.
      for (pos_ = 0; pos_ < s.size();) Step(s);
    }
    // The body cannot be empty here, since a chord was opened by one of its tokens.
    if (inChord_) Fail(body_.back().line, "chord not closed with ]");
    return pattern_;
  }

 private:
  int Line() const { return body_[tok_].line; }

  int Number(const std::string& s, int lo, int hi, const char* what) {
    size_t start = pos_;
    while (pos_ < s.size() && std::isdigit(static_cast<unsigned char>(s[pos_]))) ++pos_;
    if (start == pos_) Fail(Line(), std::string(what) + " needs a number");
    return ToInt({s.substr(start, pos_ - start), Line()}, lo, hi, what);
  }

  // An optional length (whole-note divisor) and dots; the default length when absent.
  uint32_t Length(const std::string& s) {
    uint32_t len = defaultLength_;
    if (pos_ < s.size() && std::isdigit(static_cast<unsigned char>(s[pos_]))) {
      // A whole note is 3072 units, so 4 gives 768 and 12 gives 256, while 5 is refused because it
      // would leave a fraction and let parts drift.
      int div = Number(s, 1, 64, "length");
      if ((kUnitsPerQuarter * 4) % div != 0) Fail(Line(), "length 1/" + std::to_string(div) + " is not a whole number of units");
      len = kUnitsPerQuarter * 4 / div;
    }
    // Each dot adds half of the previous addition: "4." is 768 + 384 = 1152 and "4.." is 1344.
    uint32_t add = len;
    while (pos_ < s.size() && s[pos_] == '.') {
      add /= 2;
      len += add;
      ++pos_;
    }
    return len;
  }

  // Adds a note at the current time without moving it, so a chord can emit several notes at one
  // tick. Callers follow with Advance.
  void Emit(int key, uint32_t len) {
    if (key < 0 || key > 127) Fail(Line(), "note outside the MIDI range");
    // Drum hits sound for at most 192 units, however long the written note. Other notes are
    // shortened by the gate, 768 at 90 percent giving 691, and kept to at least 1 so that none has
    // zero length. The written length still sets when the next note starts.
    uint32_t sounding = part_.drums ? std::min<uint32_t>(len, kUnitsPerQuarter / 4)
                                    : std::max<uint32_t>(1, len * part_.gate / 100);
    pattern_.notes.push_back({now_, sounding, static_cast<uint8_t>(key), velocity_});
  }

  void Advance(uint32_t len) {
    now_ += len;
    pattern_.length = std::max(pattern_.length, now_);
  }

  void Step(const std::string& s) {
    // Lower-casing makes source letters case-insensitive.
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[pos_++])));
    if (c == '|') return;
    if (c == 'l') {
      // Without this check a bare l would quietly set the default length to itself.
      if (pos_ >= s.size() || !std::isdigit(static_cast<unsigned char>(s[pos_])))
        Fail(Line(), "l needs a length");
      defaultLength_ = Length(s);
      return;
    }
    if (c == 'v') { velocity_ = static_cast<uint8_t>(Number(s, 1, 127, "velocity")); return; }
    // The length is read even inside a chord so its digits are not taken for notes, but there it
    // moves no time.
    if (c == 'r') { uint32_t len = Length(s); if (!inChord_) Advance(len); return; }
    if (c == '[') {
      if (inChord_) Fail(Line(), "chord inside a chord");
      inChord_ = true;
      chordKeys_.clear();
      // Octave shifts inside a chord last until its closing bracket: after "[c>c]" the next note
      // is back in the octave that held before it.
      chordOctave_ = octave_;
      return;
    }
    if (c == ']') {
      if (!inChord_) Fail(Line(), "] without [");
      inChord_ = false;
      octave_ = chordOctave_;
      // The length after the bracket applies to the whole chord. Keys are emitted at the same
      // tick, then time advances once.
      uint32_t len = Length(s);
      for (int k : chordKeys_) Emit(k, len);
      Advance(len);
      return;
    }
    // This must come before the octave and note letters, because o and c name drums here. The
    // octave signs are therefore unknown letters in a drum part, while l, v, r and chords work in
    // both kinds.
    if (part_.drums) {
      int key = DrumKey(c);
      if (key < 0) Fail(Line(), std::string("unknown drum letter '") + c + "'");
      // Notes in a chord take no length of their own, so a digit after one is reported as an
      // unknown letter.
      if (inChord_) { chordKeys_.push_back(key); return; }
      uint32_t len = Length(s);
      Emit(key, len);
      Advance(len);
      return;
    }
    if (c == 'o') { octave_ = Number(s, 0, 9, "octave"); return; }
    if (c == '<') { --octave_; return; }
    if (c == '>') { ++octave_; return; }
    static constexpr int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (c < 'a' || c > 'g') Fail(Line(), std::string("unknown note letter '") + c + "'");
    // Octave 4 makes a equal (4 + 1) * 12 + 9 = 69. Octave steps are not limited here; a key that
    // ends up outside 0 to 127 is refused by Emit.
    int key = (octave_ + 1) * 12 + kSemis[c - 'a'];
    while (pos_ < s.size() && (s[pos_] == '+' || s[pos_] == '#' || s[pos_] == '-'))
      key += s[pos_++] == '-' ? -1 : 1;
    if (inChord_) { chordKeys_.push_back(key); return; }
    uint32_t len = Length(s);
    Emit(key, len);
    Advance(len);
  }

  // Both references are borrowed, so the part and the body must outlive the reader.
  const Part& part_;
  const std::vector<Token>& body_;
  size_t tok_ = 0, pos_ = 0;
  Pattern pattern_;
  uint32_t now_ = 0;
  uint32_t defaultLength_ = kUnitsPerQuarter;
  int octave_ = 4;
  uint8_t velocity_ = 96;
  bool inChord_ = false;
  int chordOctave_ = 4;
  std::vector<int> chordKeys_;
};

// Serves section entries, which name patterns, and song entries, which name sections.
struct PatternUse {
  std::string name;
  int transpose = 0;
  int times = 1;
};

// "A", "A+5", "A-2", "A*4", "A+5*2".
PatternUse ParseUse(const Token& t) {
  PatternUse u;
  std::string s = t.text;
  // The repeat count is cut off first, so it has to come last: "A+5*2" leaves "A+5", then name A,
  // transposition 5 and 2 times, whereas "A*2+5" fails because "2+5" is not a number.
  if (auto star = s.find('*'); star != std::string::npos) {
    u.times = ToInt({s.substr(star + 1), t.line}, 1, 256, "repeat count");
    s.erase(star);
  }
  // A sign at the very start stays in the name. Any later one starts a transposition, so a name
  // such as "lead-in" could be defined but not used.
  if (auto sign = s.find_first_of("+-"); sign != std::string::npos && sign > 0) {
    u.transpose = ToInt({s.substr(sign + 1), t.line}, 0, 48, "transposition");
    if (s[sign] == '-') u.transpose = -u.transpose;
    s.erase(sign);
  }
  u.name = s;
  return u;
}

class TuneBuilder {
 public:
  explicit TuneBuilder(Tune& tune) : tune_(tune) {}

  // Order matters beyond names: a pattern is checked against the metre in force at its line, so
  // time belongs before the patterns it governs.
  void Run(const std::vector<Directive>& directives) {
    for (const Directive& d : directives) {
      const std::string& kw = d.tokens[0].text;
      if (kw == "tempo") Tempo(d);
      else if (kw == "time") Time(d);
      else if (kw == "part") PartDirective(d);
      else if (kw == "pattern") PatternDirective(d);
      else if (kw == "section") Section(d);
      else if (kw == "song") Song(d);
      else Fail(d.line, "unknown directive \"" + kw + "\"");
    }
    if (!sawSong_) Fail(directives.empty() ? 1 : directives.back().line, "no song line");
    // A song line has been seen by now, so there is a last directive to point at.
    if (tune_.length == 0) Fail(directives.back().line, "the song is empty");
  }

 private:
  void Need(const Directive& d, size_t n, const char* usage) {
    if (d.tokens.size() < n) Fail(d.line, std::string("usage: ") + usage);
  }

  void Tempo(const Directive& d) {
    Need(d, 2, "tempo BPM");
    tune_.tempoBpm = static_cast<uint32_t>(ToInt(d.tokens[1], 20, 300, "tempo"));
  }

  void Time(const Directive& d) {
    Need(d, 3, "time BEATS UNIT");
    tune_.beats = static_cast<uint8_t>(ToInt(d.tokens[1], 1, 16, "beats"));
    int unit = ToInt(d.tokens[2], 1, 16, "beat unit");
    // A power of two shares no bits with the number below it: 8 & 7 is 0, but 6 & 5 is 4.
    // BuildTracks relies on this when it turns the unit into an exponent.
    if (unit & (unit - 1)) Fail(d.line, "beat unit must be a power of two");
    tune_.beatUnit = static_cast<uint8_t>(unit);
  }

  // Never returns null; an unknown name throws, so callers use the result directly.
  Part* FindPart(const Token& t) {
    for (Part& p : tune_.parts)
      if (p.name == t.text) return &p;
    Fail(t.line, "unknown part \"" + t.text + "\"");
  }

  void PartDirective(const Directive& d) {
    Need(d, 2, "part NAME channel N program N ...");
    for (const Part& p : tune_.parts)
      if (p.name == d.tokens[1].text) Fail(d.line, "part \"" + p.name + "\" defined twice");
    Part p;
    p.name = d.tokens[1].text;
    bool haveChannel = false;
    for (size_t i = 2; i < d.tokens.size(); ++i) {
      const std::string& key = d.tokens[i].text;
      // This is the one setting without a value. The others also consume the next token, which is
      // why the index moves inside the loop.
      if (key == "drums") { p.drums = true; continue; }
      if (i + 1 >= d.tokens.size()) Fail(d.tokens[i].line, key + " needs a value");
      const Token& v = d.tokens[++i];
      if (key == "channel") { p.channel = static_cast<uint8_t>(ToInt(v, 1, 16, "channel") - 1); haveChannel = true; }
      else if (key == "program") p.program = static_cast<uint8_t>(ToInt(v, 1, 128, "program") - 1);
      else if (key == "volume") p.volume = static_cast<uint8_t>(ToInt(v, 0, 127, "volume"));
      else if (key == "pan") p.pan = static_cast<uint8_t>(ToInt(v, 0, 127, "pan"));
      else if (key == "gate") p.gate = static_cast<uint8_t>(ToInt(v, 1, 100, "gate"));
      else Fail(v.line, "unknown part setting \"" + key + "\"");
    }
    if (!haveChannel) Fail(d.line, "part \"" + p.name + "\" has no channel");
    // Channels are stored from zero, so 9 is the written channel 10, the General MIDI drum
    // channel.
    if (p.drums && p.channel != 9) Fail(d.line, "drum parts play on channel 10");
    tune_.parts.push_back(p);
  }

  void PatternDirective(const Directive& d) {
    Need(d, 3, "pattern PART NAME notes...");
    Part* part = FindPart(d.tokens[1]);
    // Prefixing the part name lets two parts each have a pattern A.
    const std::string key = part->name + "/" + d.tokens[2].text;
    if (patterns_.count(key)) Fail(d.line, "pattern " + key + " defined twice");
    std::vector<Token> body(d.tokens.begin() + 3, d.tokens.end());
    Pattern pattern = MmlReader(*part, body).Read();
    // Every pattern fills whole bars, so a miscounted note shows here and not as a limping loop.
    const uint32_t bar = kUnitsPerQuarter * 4 * tune_.beats / tune_.beatUnit;
    // In 4/4 a bar is 3072 units and in 6/8 it is 2304. The ranges enforced by Time keep the bar
    // above zero, so the remainder is well defined.
    if (pattern.length == 0 || pattern.length % bar != 0)
      Fail(d.line, "pattern " + key + " lasts " + std::to_string(pattern.length) +
                       " units, not a whole number of bars of " + std::to_string(bar));
    patterns_[key] = std::move(pattern);
  }

  // A section is a list of "part uses..." groups separated by commas.
  void Section(const Directive& d) {
    Need(d, 2, "section NAME part PATTERN..., part PATTERN...");
    const std::string& name = d.tokens[1].text;
    if (sections_.count(name)) Fail(d.line, "section \"" + name + "\" defined twice");
    SectionDef def;
    Part* current = nullptr;
    bool expectPart = true;
    for (size_t i = 2; i < d.tokens.size(); ++i) {
      std::string text = d.tokens[i].text;
      // A comma counts only at the end of a word, and may stand alone, in which case the text is
      // empty and just the group ends. The next word is then read as a part name.
      bool endsGroup = !text.empty() && text.back() == ',';
      if (endsGroup) text.pop_back();
      if (!text.empty()) {
        Token t{text, d.tokens[i].line};
        if (expectPart) {
          current = FindPart(t);
          expectPart = false;
        } else {
          PatternUse use = ParseUse(t);
          if (!patterns_.count(current->name + "/" + use.name))
            Fail(t.line, "part \"" + current->name + "\" has no pattern \"" + use.name + "\"");
          // A drum's key selects its instrument, so shifting it would swap sounds instead of
          // changing pitch.
          if (use.transpose && current->drums) Fail(t.line, "drum patterns cannot be transposed");
          def.uses.push_back({current, use});
        }
      }
      if (endsGroup) expectPart = true;
    }
    // Parts of a section keep in step: each must last as long as the others.
    std::map<std::string, uint32_t> lengths;
    // Uses are summed per part, even over several groups. With A lasting 3072 and D 1536, "lead A
    // A+5, drums D*4" gives 6144 for both.
    for (const auto& [part, use] : def.uses)
      lengths[part->name] += patterns_.at(part->name + "/" + use.name).length * use.times;
    for (const auto& [partName, length] : lengths)
      if (length != lengths.begin()->second)
        Fail(d.line, "section \"" + name + "\": part " + partName + " lasts " +
                         std::to_string(length) + " units but part " + lengths.begin()->first +
                         " lasts " + std::to_string(lengths.begin()->second));
    sections_[name] = def;
  }

  // Walks the entries with one running time, each section starting where the previous one ended.
  void Song(const Directive& d) {
    if (sawSong_) Fail(d.line, "second song line");
    sawSong_ = true;
    uint32_t now = 0;
    for (size_t i = 1; i < d.tokens.size(); ++i) {
      const Token& t = d.tokens[i];
      if (t.text[0] == '@') {
        // The time is absolute, not a delay, and can only move forward. Placed last, it lengthens
        // the song with silence.
        uint32_t at = static_cast<uint32_t>(ToInt({t.text.substr(1), t.line}, 0, 10000000, "music time"));
        if (at < now) Fail(t.line, "music time " + t.text.substr(1) + " is already past (" + std::to_string(now) + ")");
        now = at;
        continue;
      }
      PatternUse use = ParseUse(t);
      if (use.transpose) Fail(t.line, "a section cannot be transposed");
      auto it = sections_.find(use.name);
      if (it == sections_.end()) Fail(t.line, "unknown section \"" + use.name + "\"");
      for (int r = 0; r < use.times; ++r) now = Place(it->second, now, t.line);
    }
    tune_.length = now;
  }

  struct SectionDef {
    std::vector<std::pair<Part*, PatternUse>> uses;
  };

  // Places a section's parts from music time start; returns the section's end.
  uint32_t Place(const SectionDef& def, uint32_t start, int line) {
    std::map<Part*, uint32_t> cursor;
    uint32_t end = start;
    for (const auto& [part, use] : def.uses) {
      // A part's first use starts at the section's start; later uses continue where that part left
      // off. Different parts thus run side by side while one part's patterns follow each other.
      uint32_t& at = cursor.try_emplace(part, start).first->second;
      const Pattern& p = patterns_.at(part->name + "/" + use.name);
      for (int r = 0; r < use.times; ++r) {
        for (const NoteEvent& n : p.notes) {
          // Emit checked the key before transposition, so it is checked again: 125 raised by 5
          // would be 130. The line reported is that of the song entry.
          int key = n.key + use.transpose;
          if (key < 0 || key > 127) Fail(line, "transposed note outside the MIDI range");
          part->notes.push_back({at + n.tick, n.length, static_cast<uint8_t>(key), n.velocity});
        }
        at += p.length;
      }
      end = std::max(end, at);
    }
    return end;
  }

  Tune& tune_;
  std::map<std::string, Pattern> patterns_;
  std::map<std::string, SectionDef> sections_;
  bool sawSong_ = false;
};

}  // namespace

bool ParseTune(const std::string& text, const std::string& fileName, Tune& out,
               std::string& error) {
  // Work goes into a local tune that is moved out on success, so a failed parse leaves the
  // caller's tune untouched.
  Tune tune;
  try {
    TuneBuilder(tune).Run(SplitDirectives(text));
  } catch (const Failure& f) {
    error = fileName + ":" + std::to_string(f.line) + ": " + f.reason;
    return false;
  }
  out = std::move(tune);
  return true;
}

std::vector<fmt::SmfTrack> BuildTracks(const Tune& tune) {
  // Sized once up front, so the references taken into it below stay valid.
  std::vector<fmt::SmfTrack> tracks(1 + tune.parts.size());
  fmt::SmfTrack& conductor = tracks[0];
  // MIDI tempo is microseconds per quarter note: 120 BPM gives 500000. ParseTune accepts 20 to
  // 300, so its tunes never divide by zero.
  conductor.Tempo(0, 60000000u / tune.tempoBpm);
  // MIDI stores the beat unit as a power of two, so 8 is written as 3.
  uint8_t power = 0;
  while ((1u << power) < tune.beatUnit) ++power;
  conductor.TimeSignature(0, tune.beats, power);
  for (size_t i = 0; i < tune.parts.size(); ++i) {
    const Part& p = tune.parts[i];
    fmt::SmfTrack& t = tracks[1 + i];
    t.Name(0, p.name);
    // Drum parts get no program change, so a program set on one has no effect. Controllers 7 and
    // 10 below are channel volume and pan.
    if (!p.drums) t.Program(0, p.channel, p.program);
    t.Control(0, p.channel, 7, p.volume);
    t.Control(0, p.channel, 10, p.pan);
    for (const NoteEvent& n : p.notes) t.Note(n.tick, n.length, p.channel, n.key, n.velocity);
  }
  for (fmt::SmfTrack& t : tracks) t.EndAt(tune.length);
  return tracks;
}

}  // namespace tunes
