/*
 * Turns the line-based text of a demonstration into a starting progress record and a flat list of
 * command steps. Each line loses its comment, is split into words and is handled by its first
 * word, with values range-checked at once and kept in locals. After the last line the mandatory
 * values are checked, and a new-game record for the difficulty is overlaid with whatever the text
 * gave. The caller's object is assigned at the very end, so a failed parse leaves it as it was.
 */
#include "demo_text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "core/catalogue_table.h"
#include "core/progress_record.h"

namespace democ {

namespace {

// Takes a word that is a decimal number from end to end within lo..hi, and leaves v alone
// otherwise. strtoll reports overflow through errno, hence the reset, and stops at the first
// character it can't use, so "12x" fails on *end.
bool ToInt(const std::string& s, long long lo, long long hi, long long& v) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long long x = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || x < lo || x > hi) return false;
  v = x;
  return true;
}

// A demonstration runs at most a few minutes of 9 ms steps; more is a typing slip.
constexpr long long kMaxSteps = 200000;

}  // namespace

bool ParseDemoText(const std::string& text, const std::string& file, DemoSource& out,
                   std::string& error) {
  int lineNo = 0;
  // Gives false so that a check can return it directly. After the loop lineNo stays at the last
  // line read, and errors about the whole text point there.
  auto fail = [&](const std::string& why) {
    error = file + ":" + std::to_string(lineNo) + ": " + why;
    return false;
  };
  long long id = 0, area = 0, difficulty = 0;
  // An empty optional means the line was absent and the new-game value stays.
  std::optional<long long> hp, hpMax, mp, mpMax, money, score, selected, costume;
  struct Spirit {
    int slot;
    int32_t kind, level;
  };
  std::vector<Spirit> spirits;
  std::vector<fmt::ReplayRecord> records;

  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    ++lineNo;
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    const std::string& d = w[0];
    long long a = 0, b = 0;
    auto one = [&](long long lo, long long hi, long long& v) {
      return w.size() == 2 && ToInt(w[1], lo, hi, v);
    };
    if (d == "demo") {
      if (!one(9101, 9105, id)) return fail("expected: demo <resource id 9101..9105>");
    } else if (d == "area") {
      if (!one(1, INT32_MAX, area) || !catalogue::FindArea(static_cast<int32_t>(area)))
        return fail("expected: area <an area id of the catalogue>");
    } else if (d == "difficulty") {
      if (!one(1, 3, difficulty)) return fail("expected: difficulty 1, 2 or 3");
    } else if (d == "hp" || d == "mp") {
      if (w.size() != 3 || !ToInt(w[1], 0, INT32_MAX, a) || !ToInt(w[2], 1, INT32_MAX, b) || a > b)
        return fail("expected: " + d + " <value> <maximum>, the value not above the maximum");
      (d == "hp" ? hp : mp) = a;
      (d == "hp" ? hpMax : mpMax) = b;
    } else if (d == "money" || d == "score") {
      if (!one(0, INT32_MAX, a)) return fail("expected: " + d + " <value>");
      (d == "money" ? money : score) = a;
    } else if (d == "costume") {
      if (!one(1, 12, a)) return fail("expected: costume 1..12");
      costume = a;
    } else if (d == "selected") {
      if (!one(0, 3, a)) return fail("expected: selected <spirit slot 0..3>");
      selected = a;
    } else if (d == "spirit") {
      // Each spirit has its own slot; a demonstration may not put one elsewhere.
      if (w.size() < 3 || w.size() > 4 || !ToInt(w[1], 0, 3, a) || !ToInt(w[2], 7010, 7040, b))
        return fail("expected: spirit <slot 0..3> <kind 7010..7040> [level]");
      // The kind picks the entry: 7020 gives (7020 - 7010) / 10 = 1, so slot 2. The b % 10 test
      // must stay, because 7015 would otherwise divide down to entry 0.
      const long long slotOf[] = {0, 2, 1, 3};  // 7010 wind, 7020 fire, 7030 water, 7040 earth
      if (b % 10 != 0 || slotOf[(b - 7010) / 10] != a)
        return fail("spirit " + w[2] + " belongs in slot " + std::to_string(slotOf[(b - 7010) / 10 % 4]));
      long long level = 1;
      if (w.size() == 4 && !ToInt(w[3], 1, 99, level)) return fail("spirit level outside 1..99");
      spirits.push_back({static_cast<int>(a), static_cast<int32_t>(b), static_cast<int32_t>(level)});
    } else if (d == "steps") {
      if (w.size() < 2 || !ToInt(w[1], 1, kMaxSteps, a)) return fail("expected: steps <count 1..200000> [commands]");
      if (static_cast<long long>(records.size()) + a > kMaxSteps) return fail("more than 200000 steps in all");
      // One record serves the whole line. Where two commands write the same field, as left and
      // dash-left do, the later word wins.
      fmt::ReplayRecord r;
      for (size_t i = 2; i < w.size(); ++i) {
        const std::string& c = w[i];
        if (c == "left") r.horizontal = 1;
        else if (c == "right") r.horizontal = 2;
        else if (c == "dash-left") r.horizontal = 3;
        else if (c == "dash-right") r.horizontal = 4;
        else if (c == "jump") r.jump = 9;
        else if (c == "down") r.down = 10;
        else if (c == "aim-up") r.vertical = 5;
        else if (c == "aim-down") r.vertical = 6;
        else if (c == "magic") r.magic = 11;
        else if (c == "look-up") r.look = 5;
        else if (c == "look-down") r.look = 6;
        else if (c == "spirit") r.spiritRequest = 1;
        else return fail("unknown command '" + c + "'");
      }
      // "steps 40 right jump" appends 40 equal records, so the commands are held for the whole
      // run.
      records.insert(records.end(), static_cast<size_t>(a), r);
    } else {
      return fail("unknown line '" + d + "'");
    }
  }
  // Zero can stand for a missing line because the accepted ranges of all three start above it.
  if (id == 0 || area == 0 || difficulty == 0) return fail("a demonstration needs its demo, area and difficulty lines");
  if (records.empty()) return fail("no steps");

  core::ProgressRecord p = core::NewGameProgress(static_cast<int32_t>(difficulty));
  p.areaId = static_cast<int32_t>(area);
  // Testing the maximum alone is enough, since the hp and mp lines set value and maximum together.
  if (hpMax) p.hpMax = static_cast<int32_t>(*hpMax), p.hp = static_cast<int32_t>(*hp);
  if (mpMax) p.mpMax = static_cast<int32_t>(*mpMax), p.mp = static_cast<int32_t>(*mp);
  if (money) p.money = static_cast<int32_t>(*money);
  if (score) p.score = static_cast<int32_t>(*score);
  if (costume) p.costume = static_cast<int32_t>(*costume);
  // Applied in source order, so a second line for the same slot replaces the first.
  for (const Spirit& s : spirits) {
    p.spirits[s.slot].kind = s.kind;
    p.spirits[s.slot].level = s.level;
  }
  // Checked once the spirits are in place, so a selected line may come before its spirit line.
  if (selected) {
    if (p.spirits[*selected].kind == 0) return fail("the selected slot holds no spirit");
    p.selectedSpirit = static_cast<int16_t>(*selected);
  }
  DemoSource result;
  result.resourceId = static_cast<int>(id);
  result.demo.progress = core::ProgressToBytes(p);
  result.demo.records = std::move(records);
  out = std::move(result);
  return true;
}

}  // namespace democ
