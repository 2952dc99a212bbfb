// Every line of the story's dialogue fits one page of the message window: typed in the real
// window, it never scrolls. A speaker with a name plate has three lines, narration four.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "scene/message_window.h"
#include "texts/area_entry.h"
#include "texts/area_exit.h"
#include "texts/gnome_village.h"
#include "texts/goblin_inn.h"
#include "texts/hot_spring.h"
#include "texts/lake_village.h"
#include "texts/sealed_cave.h"
#include "texts/talk.h"
#include "texts/teacher.h"
#include "texts/touch.h"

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
    {"talk", std::span<const Entry>(texts::talk::kEntries)},
    {"teacher", std::span<const Entry>(texts::teacher::kEntries)},
    {"touch", std::span<const Entry>(texts::touch::kEntries)},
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

TEST(DialoguePages, TheCheckSeesALineTooLong) {
  MessageWindow window;
  const std::string fourLines = "a#nb#nc#nd";
  EXPECT_FALSE(FitsOnePage(window, fourLines.c_str(), true));
  EXPECT_TRUE(FitsOnePage(window, fourLines.c_str(), false));
  const std::string wraps(26 * 3, 'x');  // wraps past the third line
  EXPECT_FALSE(FitsOnePage(window, wraps.c_str(), true));
}

}  // namespace
