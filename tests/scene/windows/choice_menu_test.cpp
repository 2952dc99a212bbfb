// The choice menu's rows, cursor and input, alone and under the real frame runner: wrapping and
// disabled rows, keys and buttons, the confirm that ends the wait, the linked description, the
// glow and the star, and a demonstration that never stops on a question.
#include <cstring>
#include <string>

#include "choice_fixture.h"
#include "texts/choicetest.h"

namespace {

namespace t = texts::choicetest;
using sys::key::kC;
using sys::key::kX;
constexpr uint32_t kEnter = input::kKeyEnter, kSpace = input::kKeySpace, kUp = input::kKeyUp,
                   kDown = input::kKeyDown;

std::string Typed(const GlyphText& text) {
  std::string s;
  for (uint32_t i = 0; i < text.count; ++i) s += text.cells[i].glyph;
  return s;
}

TEST_F(ChoiceTest, RowsSizeTheWindow) {
  ChoiceMenu& m = Menu();
  m.Init(240);
  EXPECT_EQ(m.AddChoice(ToInt(ResultCode::kYes), t::YES), 0);
  EXPECT_EQ(m.AddChoice(ToInt(ResultCode::kNo), t::NO), 1);
  // "いいえ" is six bytes: 6 x 8 + 96 wide from 320 - 72, two rows of 32 and 48 high.
  EXPECT_EQ(m.widest, 6u);
  EXPECT_EQ(m.FullWidth(), 144);
  EXPECT_EQ(m.Left(), 248);
  EXPECT_EQ(m.FullHeight(), 112);
  EXPECT_EQ(m.GetSelectedValue(), ToInt(ResultCode::kYes));

  // Init forgets the rows and every setting a caller may have changed.
  m.rowHeight = 22;
  m.linkedWindow = &runner->Windows().message;
  m.cursor = 1;
  m.Init(96);
  EXPECT_EQ(m.count, 0);
  EXPECT_EQ(m.cursor, 0);
  EXPECT_EQ(m.rowHeight, 32);
  EXPECT_EQ(m.linkedWindow, nullptr);
  EXPECT_EQ(m.widest, 0u);
  EXPECT_EQ(m.top, 96);
  EXPECT_EQ(m.openDelay.elapsed, 0);
  EXPECT_EQ(m.openDelay.length, 20);
}

TEST_F(ChoiceTest, SixteenRowsAtMostAndDescriptionsCutWhole) {
  ChoiceMenu& m = Menu();
  m.Init(16);
  for (int i = 0; i < ChoiceMenu::kEntries; ++i) EXPECT_EQ(m.AddChoice(i, t::BUY), i);
  EXPECT_EQ(m.AddChoice(99, t::SELL), -1);
  EXPECT_EQ(m.count, 16);

  // 300 bytes of two-byte characters: 254 of them fit, never half a character.
  m.Init(16);
  std::string longText;
  while (longText.size() < 300) longText += t::ABOUT_BUY;
  m.AddItem(1, t::BUY, longText.c_str(), 1);
  const size_t n = std::strlen(m.entries[0].subText);
  EXPECT_LE(n, 255u);
  EXPECT_EQ(n % 2, 0u);
  EXPECT_EQ(std::memcmp(m.entries[0].subText, longText.data(), n), 0);
  m.AddItem(2, t::SELL, nullptr, 1);
  EXPECT_STREQ(m.entries[1].subText, "");
}

TEST_F(ChoiceTest, CursorWrapsAndSkipsDisabledRows) {
  struct Case {
    const char* what;
    int enabled[4];
    int16_t from;
    int32_t direction;
    int16_t to;
  };
  const Case cases[] = {
      {"down", {1, 1, 1, 1}, 1, 1, 2},
      {"down from the last row wraps to the first", {1, 1, 1, 1}, 3, 1, 0},
      {"up from the first row wraps to the last", {1, 1, 1, 1}, 0, -1, 3},
      {"down skips a disabled row", {1, 0, 1, 1}, 0, 1, 2},
      {"up skips disabled rows across the wrap", {0, 1, 1, 0}, 1, -1, 2},
      {"a disabled start row is left on the first move", {0, 1, 1, 1}, 0, 1, 1},
      {"with every row disabled the cursor comes back", {0, 0, 0, 0}, 2, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChoiceMenu& m = Menu();
    m.Init(240);
    for (int i = 0; i < 4; ++i) m.AddItem(i, t::BUY, "", c.enabled[i]);
    m.cursor = c.from;
    sounds.clear();
    m.MoveCursor(c.direction);
    EXPECT_EQ(m.cursor, c.to);
    ASSERT_EQ(sounds.size(), 1u) << "the cursor sound plays even when the cursor cannot move";
    EXPECT_EQ(sounds[0].slot, 5);
  }
}

TEST_F(ChoiceTest, KeysChooseThroughTheFrameRunner) {
  struct Case {
    const char* what;
    std::vector<std::pair<uint32_t, uint32_t>> taps;  // ms, key
    int32_t value;
    int cursorSounds;
  };
  const Case cases[] = {
      {"Enter takes the first row", {{300, kEnter}}, 10, 0},
      {"down, down, up, then Enter", {{300, kDown}, {400, kDown}, {500, kUp}, {600, kEnter}}, 20, 3},
      {"up wraps to the last row, Space confirms", {{300, kUp}, {400, kSpace}}, 30, 1},
      {"the spirit key moves down, the examine key confirms", {{300, kC}, {400, kX}}, 20, 1},
      {"keys during the opening are not read", {{50, kDown}, {100, kEnter}, {300, kDown}, {400, kEnter}}, 20, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start = host->Time().TickMs();
    steps = 0;
    sounds.clear();
    for (auto [ms, key] : c.taps) Taps({ms}, key);
    Menu().Init(240);
    Menu().AddChoice(10, t::BUY);
    Menu().AddChoice(20, t::SELL);
    Menu().AddChoice(30, t::LEAVE);
    EXPECT_EQ(Ask(), c.value);
    EXPECT_EQ(Sounds(5), c.cursorSounds);
    EXPECT_EQ(Sounds(6), 1);
    EXPECT_EQ(runner->Playing().waitState, WaitState::kNone);
    EXPECT_EQ(gg.g_InputCooldown, 60);
    // The wait ends in the step of the confirm: no later step ran.
    EXPECT_EQ(sounds.back().step, steps);
    EXPECT_LT(Elapsed(), c.taps.back().first + 40);
    EXPECT_EQ(runner->Windows().shownMenu, &Menu()) << "the menu stays up until the caller closes it";
  }
}

TEST_F(ChoiceTest, ConfirmOnADisabledRowIsIgnoredWithTheRestOfItsStep) {
  Menu().Init(240);
  Menu().AddItem(10, t::BUY, "", 0);
  Menu().AddItem(20, t::SELL, "", 1);
  // Enter and Down arrive in the same step: the refused Enter drops the Down after it.
  Input({{sys::ScriptedInput::Kind::kKey, 300, kEnter, true, 0},
         {sys::ScriptedInput::Kind::kKey, 300, kDown, true, 0},
         {sys::ScriptedInput::Kind::kKey, 320, kEnter, false, 0},
         {sys::ScriptedInput::Kind::kKey, 320, kDown, false, 0}});
  Taps({500}, kEnter);  // still on the disabled row: refused
  Taps({600}, kDown);
  Taps({700}, kEnter);
  EXPECT_EQ(Ask(), 20);
  EXPECT_EQ(Sounds(5), 1);
  EXPECT_EQ(Sounds(6), 1);
  EXPECT_GE(Elapsed(), 700u);
}

TEST_F(ChoiceTest, AConfirmUnderAnotherWaitOnlySounds) {
  Menu().Init(240);
  Menu().AddChoice(10, t::BUY);
  Menu().AddChoice(20, t::SELL);
  runner->ShowChoiceMenu(&Menu());
  runner->WaitFrames(80);  // the wait is now for frames, the menu is still stepped
  Taps({300}, kDown);
  Taps({400}, kEnter);
  runner->RunFrames();
  EXPECT_EQ(steps, 79);  // the 80th step ends the wait before its world update
  EXPECT_EQ(Sounds(5), 1);
  EXPECT_EQ(Sounds(6), 1);
  EXPECT_EQ(Menu().cursor, 1);
}

TEST_F(ChoiceTest, YesNoQuestionClosesItsMenu) {
  Taps({300}, kDown);
  Taps({400}, kEnter);
  EXPECT_EQ(runner->AskYesNo(240), ResultCode::kNo);
  EXPECT_EQ(runner->Windows().shownMenu, nullptr);
  EXPECT_EQ(Menu().count, 2);
  EXPECT_EQ(Menu().top, 240);
}

TEST_F(ChoiceTest, LinkedWindowTypesTheSelectedRowsDescription) {
  ChoiceMenu& m = Menu();
  MessageWindow& w = runner->Windows().message;
  m.Init(16);
  m.AddItem(1, t::BUY, t::ABOUT_BUY, 1);
  m.AddItem(2, t::SELL, t::ABOUT_SELL, 1);
  m.AddItem(3, t::LEAVE, t::ABOUT_LEAVE, 1);
  m.linkedWindow = &w;
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(m.Step(*runner));
  EXPECT_EQ(w.text.count, 0u) << "nothing while the menu opens";
  m.Step(*runner);
  EXPECT_EQ(Typed(w.text), t::ABOUT_BUY);
  EXPECT_EQ(m.shown, 1);
  // Typing restarts from the first character of the new description, on the first line.
  w.typedIndex = 3;
  w.line = 2;
  m.MoveCursor(-1);
  EXPECT_EQ(Typed(w.text), t::ABOUT_LEAVE);
  EXPECT_EQ(w.typedIndex, 0u);
  EXPECT_EQ(w.line, 1);
  m.Step(*runner);
  EXPECT_EQ(Typed(w.text), t::ABOUT_LEAVE) << "the description is not typed again each step";
}

TEST_F(ChoiceTest, GlowAndStarCycle) {
  ChoiceMenu& m = Menu();
  m.Init(240);
  m.AddChoice(1, t::YES);
  for (int i = 0; i < 20; ++i) m.Step(*runner);
  EXPECT_EQ(m.pulse, 0);
  struct Seen {
    int after;  // steps since the opening ended
    int32_t pulse;
    int16_t blink;
  };
  int stepped = 0;
  for (Seen s : {Seen{1, 20, 1}, Seen{39, 780, 39}, Seen{40, 800, 0}, Seen{50, 1000, 10}, Seen{51, 980, 11},
                 Seen{100, 0, 20}, Seen{101, 20, 21}}) {
    for (; stepped < s.after; ++stepped) m.Step(*runner);
    EXPECT_EQ(m.pulse, s.pulse) << s.after;
    EXPECT_EQ(m.blink, s.blink) << s.after;
  }
}

TEST_F(ChoiceTest, ADemonstrationNeverWaitsForAnAnswer) {
  gg.g_GameMode = kGameModeDemo;
  Menu().Init(240);
  Menu().AddItem(10, t::BUY, "", 0);
  Menu().AddItem(20, t::SELL, "", 1);
  Taps({100}, kDown);  // nobody's keys are read in a demonstration
  EXPECT_EQ(Ask(), 20) << "the first row that can be chosen";
  EXPECT_EQ(steps, 20) << "answered in the first step after the opening";
  EXPECT_TRUE(sounds.empty());
}

class ChoiceControllerTest : public ChoiceTest {
 protected:
  bool WithController() const override { return true; }
};

TEST_F(ChoiceControllerTest, StickMovesOnceAStepAndButtonsChoose) {
  Menu().Init(240);
  for (int i = 0; i < 4; ++i) Menu().AddChoice(10 * (i + 1), t::BUY);
  using In = sys::ScriptedInput;
  Input({
      // Two stick movements in one step: only the first is read.
      {In::Kind::kAxis, 300, 1, false, 1000},
      {In::Kind::kAxis, 300, 1, false, -1000},
      {In::Kind::kAxis, 400, 1, false, 0},   // back to the middle: nothing
      {In::Kind::kButton, 500, 2, true, 0},  // the spirit button moves down
      {In::Kind::kButton, 520, 2, false, 0},
      {In::Kind::kAxis, 600, 1, false, -1000},  // up
      {In::Kind::kAxis, 620, 1, false, 0},
      {In::Kind::kButton, 700, 1, true, 0},  // the examine button confirms
      {In::Kind::kButton, 720, 1, false, 0},
  });
  EXPECT_EQ(Ask(), 20);
  EXPECT_EQ(Sounds(5), 3);
  EXPECT_EQ(Sounds(6), 1);
}

TEST_F(ChoiceControllerTest, TheExamineButtonOnADisabledRowIsIgnored) {
  Menu().Init(240);
  Menu().AddItem(10, t::BUY, "", 0);
  Menu().AddItem(20, t::SELL, "", 1);
  using In = sys::ScriptedInput;
  Input({{In::Kind::kButton, 300, 1, true, 0},
         {In::Kind::kButton, 320, 1, false, 0},
         {In::Kind::kAxis, 400, 1, false, 1000},
         {In::Kind::kAxis, 420, 1, false, 0},
         {In::Kind::kButton, 500, 1, true, 0},
         {In::Kind::kButton, 520, 1, false, 0}});
  EXPECT_EQ(Ask(), 20);
  EXPECT_EQ(Sounds(6), 1);
  EXPECT_GE(Elapsed(), 500u);
}

}  // namespace
