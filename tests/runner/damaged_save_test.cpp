// Saves that are there but do not load, through the real program's title loop: copying a
// damaged automatic save over a good diary is refused and the diary keeps its bytes; "つづきから"
// over it, and a diary that is a folder of its name, listed with its date and chosen, each end in
// the notice that there is no save data, and the title comes back without an area played.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "headless_run.h"
#include "platform/sys/files.h"
#include "platform/sys/text.h"
#include "scene/title/diary_texts.h"
#include "temp_folder.h"
#include "texts/scenes.h"
#include "texts/title.h"

namespace {

// A text as the transcript writes it: UTF-8, a line break as the JSON escape.
std::string AsTranscribed(const std::string& sjis) {
  std::string text = sys::SjisToUtf8(sjis.c_str());
  for (size_t at; (at = text.find("#n")) != std::string::npos;) text.replace(at, 2, "\\u000a");
  return text;
}

size_t Occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(DamagedSave, TheCopyIsRefusedAndContinueAndTheDiaryShowTheNoSaveNotice) {
  const auto dir = MakeTempFolder("tesari_damaged_save");
  ASSERT_FALSE(dir.empty());
  std::ofstream(dir / "saves.tdx", std::ios::binary) << "not a saved game";
  std::filesystem::copy_file(std::filesystem::path(SAVES_DIR) / "first_chapter_end.tdx", dir / "save02.tdx");
  ASSERT_TRUE(std::filesystem::create_directory(dir / "save05.tdx"));
  const auto goodDiary = sys::fs::ReadAll((dir / "save02.tdx").string());
  const auto damaged = sys::fs::ReadAll((dir / "saves.tdx").string());
  ASSERT_TRUE(goodDiary && damaged);

  // The copy into diary 2 (over it: yes), then continue, then diary 5 from the list, then quit.
  const HeadlessRun run = RunHeadlessIn(
      dir, dir, "run",
      "--auto-advance --choose 104 --choose 2 --choose 108 --choose 102 --choose 103 --choose 5 --choose 106 "
      "--ms 90000");
  EXPECT_EQ(run.status, 0) << run.error;
  EXPECT_EQ(Occurrences(run.transcript, "\"scene\": 15,"), 2u) << run.transcript;
  EXPECT_EQ(Occurrences(run.transcript, "\"scene\": 16,"), 0u);
  EXPECT_EQ(Occurrences(run.transcript, AsTranscribed(texts::scenes::NO_SAVE_DATA)), 2u);
  EXPECT_EQ(Occurrences(run.transcript, "\"scene\": 6,"), 0u) << "no area was played";
  EXPECT_EQ(Occurrences(run.transcript, "\"scene_end\": 9, \"result\": 106"), 1u) << "the title came back to quit";

  // The copy that did not happen said nothing, least of all that it had copied.
  char copied[160];
  std::snprintf(copied, sizeof copied, texts::title::COPIED, 2);
  EXPECT_EQ(Occurrences(run.transcript, AsTranscribed(copied)), 0u) << run.transcript;
  EXPECT_EQ(sys::fs::ReadAll((dir / "save02.tdx").string()), goodDiary);
  EXPECT_EQ(sys::fs::ReadAll((dir / "saves.tdx").string()), damaged);

  // Both lists (the copy's and the load's) showed the folder's slot with its date and nothing
  // else; the good diary beside it with more than its date.
  for (int32_t slot : {2, 5}) {
    SCOPED_TRACE(slot);
    const auto when = sys::fs::LastWriteTime((dir / (slot == 2 ? "save02.tdx" : "save05.tdx")).string());
    ASSERT_TRUE(when);
    const std::string dateOnly = AsTranscribed(diary::EntryText(slot, &*when, nullptr));
    EXPECT_EQ(Occurrences(run.transcript, dateOnly + "\""), slot == 5 ? 2u : 0u) << run.transcript;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "save05.tdx"));
  std::filesystem::remove_all(dir);
}

}  // namespace
