// Saves that are there but do not load, through the real program's title loop: "つづきから" over
// a damaged automatic save and a diary that is a folder of its name, chosen in the diary list
// where it is shown as damaged, each end in the notice that the save is damaged and the title
// comes back.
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
std::string AsTranscribed(const char* sjis) {
  std::string text = sys::SjisToUtf8(sjis);
  for (size_t at; (at = text.find("#n")) != std::string::npos;) text.replace(at, 2, "\\u000a");
  return text;
}

size_t Occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(DamagedSave, ContinueAndADamagedDiarySayTheSaveIsDamaged) {
  const auto dir = MakeTempFolder("tesari_damaged_save");
  ASSERT_FALSE(dir.empty());
  std::ofstream(dir / "saves.tdx", std::ios::binary) << "not a saved game";
  ASSERT_TRUE(std::filesystem::create_directory(dir / "save05.tdx"));
  const HeadlessRun run =
      RunHeadlessIn(dir, dir, "run", "--auto-advance --choose 102 --choose 103 --choose 5 --choose 106 --ms 60000");
  EXPECT_EQ(run.status, 0) << run.error;
  EXPECT_EQ(Occurrences(run.transcript, "\"scene\": 16,"), 2u) << run.transcript;
  EXPECT_EQ(Occurrences(run.transcript, "\"scene\": 15,"), 0u);
  EXPECT_EQ(Occurrences(run.transcript, AsTranscribed(texts::scenes::DAMAGED_SAVE)), 2u);
  EXPECT_EQ(Occurrences(run.transcript, "\"scene\": 6,"), 0u) << "no area was played";
  // The list showed the diary with its date, as damaged.
  const auto when = sys::fs::LastWriteTime((dir / "save05.tdx").string());
  ASSERT_TRUE(when);
  EXPECT_NE(run.transcript.find(sys::SjisToUtf8(diary::EntryText(5, &*when, nullptr).c_str())), std::string::npos)
      << run.transcript;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "save05.tdx"));
  std::filesystem::remove_all(dir);
}

}  // namespace
