// Every line of the story's dialogue fits one page of the message window: typed in the real
// window, it never scrolls. A speaker with a name plate has three lines, narration four. And
// where the window breaks a line by itself, the next line never begins with a small kana, a
// closing mark or the like, nor does the line end with an opening bracket.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/sys/text.h"

#include "scene/windows/message_window.h"
#include "texts/area_entry.h"
#include "texts/area_exit.h"
#include "texts/gnome_village.h"
#include "texts/goblin_inn.h"
#include "texts/hot_spring.h"
#include "texts/lake_village.h"
#include "texts/sealed_cave.h"
#include "texts/ending.h"
#include "texts/rival_witch.h"
#include "texts/talk.h"
#include "texts/teacher.h"
#include "texts/stage1.h"
#include "texts/stage2.h"
#include "texts/stage3.h"
#include "texts/touch.h"
#include "texts/town_families.h"
#include "texts/town_friend.h"
#include "texts/town_services.h"
#include "texts/town_street.h"
#include "texts/town_talk.h"
#include "texts/goblins.h"
#include "texts/stage4.h"
#include "texts/stage5.h"

namespace {

// {key, text}, as every text table lists its plain texts.
using Entry = const char* const[2];

struct DialogueTable {
  const char* name;
  std::span<const Entry> entries;
};

// Every table of lines said in the message window.
const DialogueTable kDialogue[] = {
    {"area_entry", std::span<const Entry>(texts::area_entry::kEntries)},
    {"area_exit", std::span<const Entry>(texts::area_exit::kEntries)},
    {"gnome_village", std::span<const Entry>(texts::gnome_village::kEntries)},
    {"goblin_inn", std::span<const Entry>(texts::goblin_inn::kEntries)},
    {"hot_spring", std::span<const Entry>(texts::hot_spring::kEntries)},
    {"lake_village", std::span<const Entry>(texts::lake_village::kEntries)},
    {"sealed_cave", std::span<const Entry>(texts::sealed_cave::kEntries)},
    {"ending", std::span<const Entry>(texts::ending::kEntries)},
    {"rival_witch", std::span<const Entry>(texts::rival_witch::kEntries)},
    {"talk", std::span<const Entry>(texts::talk::kEntries)},
    {"teacher", std::span<const Entry>(texts::teacher::kEntries)},
    {"touch", std::span<const Entry>(texts::touch::kEntries)},
    {"town_families", std::span<const Entry>(texts::town_families::kEntries)},
    {"town_friend", std::span<const Entry>(texts::town_friend::kEntries)},
    {"town_services", std::span<const Entry>(texts::town_services::kEntries)},
    {"town_street", std::span<const Entry>(texts::town_street::kEntries)},
    {"town_talk", std::span<const Entry>(texts::town_talk::kEntries)},
    {"stage1", std::span<const Entry>(texts::stage1::kEntries)},
    {"stage2", std::span<const Entry>(texts::stage2::kEntries)},
    {"stage3", std::span<const Entry>(texts::stage3::kEntries)},
    {"goblins", std::span<const Entry>(texts::goblins::kEntries)},
    {"stage4", std::span<const Entry>(texts::stage4::kEntries)},
    {"stage5", std::span<const Entry>(texts::stage5::kEntries)},
};

// True when the text, typed whole in a window of that many lines, never scrolled its first line
// away.
bool FitsOnePage(MessageWindow& window, const char* text, bool namePlate) {
  window.Say(text, nullptr, namePlate ? "N" : "", 0, 0, 1, 1);
  const TypedLine* first = window.lineBuffers[0];
  while (!window.AllTyped()) window.TypeNext(1);
  return window.lineBuffers[0] == first;
}

TEST(DialoguePages, EveryLineFitsOnePageWithANamePlate) {
  MessageWindow window;
  for (const DialogueTable& table : kDialogue)
    for (const Entry& e : table.entries)
      EXPECT_TRUE(FitsOnePage(window, e[1], true)) << table.name << "." << e[0];
}

// The places where the window broke the text by itself against the line rule, as
// "...end|start..." with the characters around the break; empty when none.
std::string BreakFaults(MessageWindow& window, const char* text) {
  window.Say(text, nullptr, "", 0, 0, 1, 1);
  window.SetLayout(MessageWindow::kLineBuffers);
  // Where the text's own "#n" begins a line: counted in typed characters.
  std::vector<int> ownBreaks;
  int typed = 0;
  for (uint32_t i = 0; i < window.text.count; ++i) {
    const char* g = window.text.cells[i].glyph;
    if (g[0] == '#' && g[1] == 0 && i + 1 < window.text.count) {
      if (window.text.cells[i + 1].glyph[0] == 'n') ownBreaks.push_back(typed);
      ++i;
      continue;
    }
    ++typed;
  }
  while (!window.AllTyped()) window.TypeNext(1);
  std::string faults;
  int start = 0;
  for (int i = 0; i + 1 < window.line; ++i) {
    const TypedLine& done = window.Line(i);
    start += done.count;
    const TypedLine& next = window.Line(i + 1);
    if (done.count == 0 || window.LineCount(i + 1) == 0) continue;
    if (std::find(ownBreaks.begin(), ownBreaks.end(), start) != ownBreaks.end()) continue;
    const char* end = done.chars[done.count - 1].glyph;
    const char* begin = next.chars[0].glyph;
    if (!MayEndLine(end) || !MayBeginLine(begin)) faults += std::string(" ...") + end + "|" + begin + "...";
  }
  return faults;
}

TEST(DialoguePages, NoLineTheWindowBreaksBeginsOrEndsAgainstTheLineRule) {
  MessageWindow window;
  for (const DialogueTable& table : kDialogue)
    for (const Entry& e : table.entries) {
      const std::string faults = BreakFaults(window, e[1]);
      EXPECT_TRUE(faults.empty()) << table.name << "." << e[0] << sys::SjisToUtf8(faults);
    }
}

TEST(DialoguePages, TheRuleCheckSeesABadBreakButNotTheTextsOwn) {
  MessageWindow window;
  // A line the window breaks by hand (a "#n" where a break would put a small kana first) is
  // the text's own choice, and passes; a forced break the window made is seen.
  const std::string small = "\x82\xE1";  // small ya
  EXPECT_EQ(BreakFaults(window, (std::string(23, 'x') + "#n" + small).c_str()), "");
  const std::string dots = "\x81\x63";  // ellipsis
  std::string run;
  for (int i = 0; i < 30; ++i) run += dots;
  EXPECT_NE(BreakFaults(window, run.c_str()), "");
}

TEST(DialoguePages, TheCheckSeesALineTooLong) {
  MessageWindow window;
  const std::string fourLines = "a#nb#nc#nd";
  EXPECT_FALSE(FitsOnePage(window, fourLines.c_str(), true));
  EXPECT_TRUE(FitsOnePage(window, fourLines.c_str(), false));
  const std::string wraps(26 * 3, 'x');  // wraps past the third line
  EXPECT_FALSE(FitsOnePage(window, wraps.c_str(), true));
}

}  // namespace
