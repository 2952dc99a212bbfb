// Saves that are there but do not load, through the real program's title loop: copying a
// damaged automatic save over a good diary is refused and the diary keeps its bytes; "つづきから"
// over it, and a diary that is a folder of its name, listed with its date and chosen, each end in
// the notice that there is no save data, and the title comes back without an area played. A
// diary cut inside its area blocks is listed with the summary of its progress record and loads
// nothing; a diary whose write fails in the copy leaves the title menu as it was.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "catalogue_suite.h"
#include "core/progress_record.h"
#include "headless_run.h"
#include "platform/formats/save_format.h"
#include "platform/sys/files.h"
#include "platform/sys/text.h"
#include "scene/title/diary_texts.h"
#include "temp_folder.h"
#include "texts/score.h"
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

// The kinds of the state's four spirit slots, in order.
std::vector<int32_t> SpiritKinds(const std::string& state) {
  const size_t from = state.find("\"spirits\": [");
  if (from == std::string::npos) return {};
  const std::string list = state.substr(from, state.find(']', from) - from);
  std::vector<int32_t> kinds;
  const std::regex kind("\"kind\": (-?[0-9]+)");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), kind); it != std::sregex_iterator(); ++it)
    kinds.push_back(std::stoi((*it)[1]));
  return kinds;
}

// The diaries below are the stored one, whole, cut or with other spirit kinds; the list's place
// text needs the catalogue of the test's own process.
class DiaryRun : public CatalogueSuite<> {
 protected:
  static constexpr size_t kRecordAt = 4 + 404;  // a version-120 file's progress record
  void SetUp() override {
    dir_ = MakeTempFolder("tesari_diary_run");
    ASSERT_FALSE(dir_.empty());
    const auto bytes = sys::fs::ReadAll((std::filesystem::path(SAVES_DIR) / "first_chapter_end.tdx").string());
    ASSERT_TRUE(bytes);
    stored_ = *bytes;
    cut_ = CutInAreaBlocks(stored_);
    ASSERT_NE(cut_, 0u) << "the stored diary holds no area blocks to cut";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Halfway through a save's area blocks (after its flags, before its end marker), read from the
  // file itself so that a stored diary with more areas is cut the same way; 0 when it has none.
  static size_t CutInAreaBlocks(const std::vector<uint8_t>& file) {
    fmt::SaveFile save;
    if (!fmt::ReadSave(file, save, fmt::SaveAreaCatalogue{}) || save.areas.empty()) return 0;
    const size_t blocks = fmt::kSaveSummarySize + 4 + 4 * save.flags.size(), end = file.size() - 4;
    return blocks + (end - blocks) / 2;
  }
  static std::string Diary(int32_t slot) {
    char name[16];
    std::snprintf(name, sizeof name, "save%02d.tdx", slot);
    return name;
  }
  void Put(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> Bytes(const std::string& name) const {
    const auto bytes = sys::fs::ReadAll((dir_ / name).string());
    return bytes ? *bytes : std::vector<uint8_t>{};
  }
  static core::ProgressRecord RecordOf(const std::vector<uint8_t>& file) {
    core::ProgressRecord p;
    std::memcpy(static_cast<void*>(&p), file.data() + kRecordAt, sizeof p);
    return p;
  }
  // The list's row of a diary as the transcript has it, closed by the quote after it.
  std::string Row(int32_t slot, const core::ProgressRecord* summary) const {
    const auto when = sys::fs::LastWriteTime((dir_ / Diary(slot)).string());
    return when ? AsTranscribed(diary::EntryText(slot, &*when, summary)) + "\"" : "no such diary";
  }
  HeadlessRun Run(const std::string& args) const { return RunHeadlessIn(dir_, dir_, "run", "--auto-advance " + args); }

  std::filesystem::path dir_;
  std::vector<uint8_t> stored_;
  size_t cut_ = 0;  // where the diaries cut inside their area blocks end
};

// The stored diary cut halfway through its area blocks: its row shows the
// spirits and the place of its whole progress record, and choosing it still plays the notice that
// there is no save data. A diary of another version has no summary at all: its date alone.
TEST_F(DiaryRun, ADiaryCutInItsAreaBlocksIsListedWithItsSummaryAndLoadsNothing) {
  Put(Diary(3), std::vector<uint8_t>(stored_.begin(), stored_.begin() + static_cast<std::ptrdiff_t>(cut_)));
  std::vector<uint8_t> foreign = stored_;
  foreign[0] = 121;
  Put(Diary(4), foreign);
  const core::ProgressRecord record = RecordOf(stored_);
  const std::string letters = AsTranscribed(std::string(texts::title::SPIRIT_WIND) + texts::title::SPIRIT_NONE +
                                            texts::title::SPIRIT_NONE + texts::title::SPIRIT_NONE);

  const HeadlessRun run = Run("--choose 103 --choose 3 --choose 106 --ms 90000");
  EXPECT_EQ(run.status, 0) << run.error;
  const std::string cut = Row(3, &record);
  EXPECT_EQ(Occurrences(run.transcript, cut), 1u) << run.transcript;
  EXPECT_NE(cut.find("    " + letters + "    "), std::string::npos) << cut;
  EXPECT_NE(cut.find(AsTranscribed(diary::PlaceText(record.areaId)) + "\""), std::string::npos) << cut;
  EXPECT_FALSE(diary::PlaceText(record.areaId).empty());
  EXPECT_EQ(Occurrences(run.transcript, Row(4, nullptr)), 1u) << "another version: the date alone";

  EXPECT_EQ(Occurrences(run.transcript, "\"scene\": 15,"), 1u) << run.transcript;
  EXPECT_EQ(Occurrences(run.transcript, AsTranscribed(texts::scenes::NO_SAVE_DATA)), 1u);
  EXPECT_EQ(Occurrences(run.transcript, "\"scene\": 6,"), 0u) << "no area was played";
  EXPECT_EQ(Occurrences(run.transcript, "\"scene_end\": 9, \"result\": 106"), 1u) << "the title came back to quit";
  EXPECT_EQ(Bytes(Diary(3)).size(), cut_);
}

// The letters go by each slot's kind, whatever slot holds it, and the dark spirit adds none; the
// diary then loads with every slot's kind as it was stored and the heroine plays in its area.
TEST_F(DiaryRun, SpiritLettersGoByEachSlotsKindAndTheKindsStayInPlay) {
  using namespace texts::title;
  const struct {
    const char* what;
    int32_t slot;
    int32_t kinds[core::kUsedSpiritSlots];
    std::string letters;
  } cases[] = {
      {"the fire spirit in the first slot", 4, {core::kFireSpirit, 0, 0, 0},
       std::string(SPIRIT_FIRE) + SPIRIT_NONE + SPIRIT_NONE + SPIRIT_NONE},
      {"the dark spirit in the second slot", 6, {core::kWindSpirit, core::kDarkSpirit, 0, 0},
       std::string(SPIRIT_WIND) + SPIRIT_NONE + SPIRIT_NONE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir_ / Diary(4));
    std::filesystem::remove(dir_ / Diary(6));
    std::vector<uint8_t> file = stored_;
    for (int i = 0; i < core::kUsedSpiritSlots; ++i)
      std::memcpy(file.data() + kRecordAt + offsetof(core::ProgressRecord, spirits) + sizeof(core::SpiritSlot) * i,
                  &c.kinds[i], 4);
    Put(Diary(c.slot), file);
    const core::ProgressRecord record = RecordOf(file);

    const HeadlessRun run = Run("--choose 103 --choose " + std::to_string(c.slot) + " --ms 20000");
    EXPECT_EQ(run.status, 0) << run.error;
    const std::string row = Row(c.slot, &record);
    EXPECT_EQ(Occurrences(run.transcript, row), 1u) << run.transcript;
    EXPECT_NE(row.find("    " + AsTranscribed(c.letters) + "    "), std::string::npos) << row;
    EXPECT_EQ(Occurrences(run.transcript, "\"scene\": 15,"), 0u) << "the diary loads";
    EXPECT_EQ(Field(run.state, "area"), record.areaId);
    EXPECT_EQ(SpiritKinds(run.state), std::vector<int32_t>(std::begin(c.kinds), std::end(c.kinds))) << run.state;
  }
}

// The diary's write made to fail at each of its steps: no message at all, the title menu comes
// back and takes the next choice, the diary keeps what it had and no temporary is left; the cause
// goes to standard error, and the program ends as the player chose, not with the fatal message.
TEST_F(DiaryRun, ACopyWhoseDiaryCannotBeWrittenBringsTheTitleMenuBack) {
  const std::vector<uint8_t> old(stored_.begin(), stored_.begin() + static_cast<std::ptrdiff_t>(cut_));
  std::string cannotWrite = sys::SjisToUtf8(texts::score::CANNOT_WRITE);
  cannotWrite = cannotWrite.substr(0, cannotWrite.find('\n'));
  for (const char* fault : {"save03.tdx:create:1", "save03.tdx:write:1", "save03.tdx:short:1", "save03.tdx:rename:1"}) {
    SCOPED_TRACE(fault);
    Put("saves.tdx", stored_);
    Put(Diary(3), old);
    // Copy into diary 3, over it: yes; then quit from the menu that comes back.
    const HeadlessRun run =
        Run(std::string("--fail-io ") + fault + " --choose 104 --choose 3 --choose 108 --choose 106 --ms 90000");
    EXPECT_EQ(run.status, 0) << run.error;
    char copied[160];
    std::snprintf(copied, sizeof copied, texts::title::COPIED, 3);
    EXPECT_EQ(Occurrences(run.transcript, AsTranscribed(copied)), 0u) << run.transcript;
    EXPECT_EQ(Occurrences(run.transcript, "\"notice\""), 0u) << "no message at all";
    EXPECT_EQ(Occurrences(run.transcript, "\"menu\": [\"" + AsTranscribed(texts::title::NEW_GAME)), 2u)
        << run.transcript;
    EXPECT_EQ(Occurrences(run.transcript, "\"scene_end\": 9, \"result\": 106"), 1u);
    EXPECT_EQ(run.error.find(cannotWrite), std::string::npos) << run.error;
    EXPECT_NE(run.error.find("save03.tdx"), std::string::npos) << run.error;
    EXPECT_EQ(Bytes(Diary(3)), old);
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
  }
}

}  // namespace
