// The message window: typing on the clock, line breaks and scrolling, the advance input, the
// countdown, the demonstrations and the door notices.
#include <cstring>

#include "message_fixture.h"
#include "scene/events/door_notice.h"
#include "texts/gimmicks.h"
#include "texts/messagetest.h"

namespace {

namespace t = texts::messagetest;

// Full-width digits one to nine, as CP932 bytes.
std::string Digit(int d) { return std::string("\x82") + static_cast<char>(0x4F + d); }

TEST_F(MessageTest, TypingFollowsTheClockAndPausesAfterPunctuation) {
  const struct {
    int32_t speed;
    uint32_t ms;
  } speeds[] = {{1, 100}, {2, 80}, {3, 60}};
  for (const auto& s : speeds) {
    SCOPED_TRACE(s.speed);
    gg.g_SystemSettings[core::SystemSettings::kMessageSpeed] = s.speed;
    seen.clear();
    steps = 0;
    SayAndWait(Join({t::A, t::I, t::MARU, t::A, t::TEN, t::I, t::SPACE, t::A}), 0);
    EXPECT_EQ(Window().typingMs, static_cast<int32_t>(s.ms));
    // seen[0] is the opening (nothing typed); then one entry per character.
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen[1].step, 21) << "typing starts on the first step after the opening";
    const uint32_t factor[] = {1, 1, 4, 1, 2, 1, 0};
    for (int k = 0; k < 7; ++k) {
      const uint32_t gap = seen[k + 2].ms - seen[k + 1].ms;
      // After a full-width space the next character waits only for the next logic step.
      if (factor[k] == 0)
        EXPECT_LE(gap, 10u) << k;
      else
        EXPECT_EQ(gap, s.ms * factor[k]) << k;
    }
    // Without the key wait the message ends on the step after the last character.
    EXPECT_EQ(steps, seen.back().step);
    EXPECT_EQ(gg.g_InputCooldown, 60);
    EXPECT_EQ(runner->Playing().waitState, WaitState::kNone);
  }
}

TEST_F(MessageTest, LinesHoldTwentyFourOrAClosingTwentyFifth) {
  const struct {
    const char* name;
    std::string text;
    int32_t firstLine, secondLine;
  } cases[] = {
      {"ordinary 25th", Repeat(t::A, 25), 24, 1},
      {"full stop", Repeat(t::A, 24) + t::MARU + t::I, 25, 1},
      {"comma", Repeat(t::A, 24) + t::TEN + t::I, 25, 1},
      {"exclamation", Repeat(t::A, 24) + t::EXCLAIM + t::I, 25, 1},
      {"full-width space", Repeat(t::A, 24) + t::SPACE + t::I, 25, 1},
      {"break", Join({t::A, "#n", t::I, t::I}), 1, 2},
      {"exactly 24", Repeat(t::A, 24), 24, 0},
      // The line rule: what may not begin a line hangs as the 25th character; when two such
      // follow, or an opening bracket would end the line, the break moves back.
      {"small kana", Repeat(t::A, 24) + t::SMALL_YA + t::I, 25, 1},
      {"long-vowel mark", Repeat(t::A, 24) + t::LONG + t::I, 25, 1},
      {"closing bracket", Repeat(t::A, 24) + t::CLOSE + t::I, 25, 1},
      {"bracket and full stop", Repeat(t::A, 24) + t::CLOSE + t::MARU + t::I, 23, 4},
      {"ellipsis pair", Repeat(t::A, 24) + t::DOTS + t::DOTS + t::I, 23, 4},
      {"opening bracket", Repeat(t::A, 23) + t::OPEN + t::I, 23, 2},
      {"small kana after a hanging mark", Repeat(t::A, 24) + t::EXCLAIM + t::SMALL_YA + t::I, 23, 4},
      {"no place keeps the rule", Repeat(t::DOTS, 27), 25, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MessageWindow& w = Window();
    w.Say(c.text.c_str(), nullptr, "", 0, 0, MessageWindow::kNoKeyWait, MessageWindow::kNewPage);
    while (!w.AllTyped()) w.TypeNext(1);
    EXPECT_EQ(w.LineCount(0), c.firstLine);
    EXPECT_EQ(w.line, 2);
    EXPECT_EQ(w.LineCount(1), c.secondLine);
  }
}

TEST_F(MessageTest, ABreakAfterAFullLineLeavesNoBlankLineAndAppendedTextWraps) {
  MessageWindow& w = Window();
  const std::string full = Repeat(t::A, 24) + "#n" + t::I;
  w.Say(full.c_str(), nullptr, "", 0, 0, MessageWindow::kNoKeyWait, MessageWindow::kNewPage);
  while (!w.AllTyped()) w.TypeNext(1);
  EXPECT_EQ(w.LineCount(0), 24);
  EXPECT_EQ(w.LineCount(1), 1);
  EXPECT_EQ(w.line, 2);

  // Text run on after a line of 23: an opening bracket would end the line, so it begins the next.
  const std::string first = Repeat(t::A, 23);
  w.Say(first.c_str(), nullptr, "", 0, 0, MessageWindow::kNoKeyWait, MessageWindow::kNewPage);
  while (!w.AllTyped()) w.TypeNext(1);
  w.AppendText((std::string(t::OPEN) + t::I).c_str(), 0);
  while (!w.AllTyped()) w.TypeNext(1);
  EXPECT_EQ(w.LineCount(0), 23);
  EXPECT_EQ(w.LineCount(1), 2);
}

TEST_F(MessageTest, FullWindowScrollsOneLineAtATime) {
  MessageWindow& w = Window();
  std::string text = Digit(1);
  for (int d = 2; d <= 6; ++d) text += "#n" + Digit(d);
  w.Say(text.c_str(), nullptr, "", 0, 0, MessageWindow::kNoKeyWait, MessageWindow::kNewPage);
  ASSERT_EQ(w.lines, 4);
  while (!w.AllTyped()) {
    w.TypeNext(1);
    ASSERT_LE(w.line, 4);
  }
  EXPECT_EQ(w.line, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w.LineCount(i), 1) << i;
    EXPECT_EQ(std::string(w.Line(i).chars[0].glyph), Digit(3 + i)) << i;
  }
  // A name plate leaves three lines; a layout asks for more only up to the buffers.
  w.Say(t::A, nullptr, t::NAME, 0x00FF00, 0, MessageWindow::kNoKeyWait, MessageWindow::kNewPage);
  EXPECT_EQ(w.lines, 3);
  w.SetLayout(9);
  EXPECT_EQ(w.lines, MessageWindow::kLineBuffers);
}

TEST_F(MessageTest, ControlPairsColourOneCharacterAndATrailingHashTypesNothing) {
  MessageWindow& w = Window();
  w.Say(Join({"#b", t::A, t::I, "#s", t::A, "#"}).c_str(), nullptr, "", 0, 0, MessageWindow::kNoKeyWait,
        MessageWindow::kNewPage);
  while (!w.AllTyped()) w.TypeNext(1);
  ASSERT_EQ(w.LineCount(0), 3);
  EXPECT_EQ(w.Line(0).chars[0].colour, MessageWindow::kBlue);
  EXPECT_EQ(w.Line(0).chars[1].colour, MessageWindow::kGrey);
  EXPECT_EQ(w.Line(0).chars[2].colour, MessageWindow::kGrey);
  // Readings travel with the typed characters.
  w.Say(t::NYUMON, nullptr, "", 0, 0, MessageWindow::kNoKeyWait, MessageWindow::kNewPage);
  while (!w.AllTyped()) w.TypeNext(1);
  EXPECT_NE(w.Line(0).chars[0].reading[0], 0);
  EXPECT_EQ(w.Line(0).chars[1].rubyShift, 1);
}

TEST_F(MessageTest, AdvanceKeyCompletesThePageThenEndsTheWait) {
  // Opening 200 ms, then ten characters 80 ms apart: the first tap falls in the typing.
  Taps({400, 1000});
  SayAndWait(Repeat(t::A, 10), 1);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_LT(seen[seen.size() - 2].typed, 10u);
  EXPECT_EQ(seen.back().typed, 10u);
  EXPECT_GE(seen.back().ms - start, 400u);
  EXPECT_LT(seen.back().ms - start, 430u);
  EXPECT_EQ(Window().waitingMark, 1);
  EXPECT_GE(Elapsed(), 1000u);
  EXPECT_LT(Elapsed(), 1030u);
  EXPECT_EQ(runner->Playing().waitState, WaitState::kNone);
  EXPECT_EQ(gg.g_InputCooldown, 60);
}

TEST_F(MessageTest, HeldSkipKeyRacesThroughMessages) {
  host->ScheduleInput({{sys::ScriptedInput::Kind::kKey, start, sys::key::kS, true, 0}});
  SayAndWait(Repeat(t::A, 10), 1);
  // Twenty opening steps, one that types everything, one that ends the wait.
  EXPECT_EQ(steps, 21);
  EXPECT_TRUE(Window().AllTyped());
}

TEST_F(MessageTest, CountdownIgnoresTheAdvanceKey) {
  Taps({250, 300, 350});
  runner->ShowMessageWindow(&Window());
  Window().Say(Repeat(t::A, 5).c_str(), nullptr, "", 0, 0, MessageWindow::kNoKeyWait,
               MessageWindow::kNewPage);
  Window().advanceMode = MessageWindow::AdvanceMode::kCountdown;
  Window().countdown = 30;
  runner->RunFrames();
  ASSERT_EQ(seen.size(), 6u);
  for (int k = 2; k < 6; ++k) EXPECT_EQ(seen[k].ms - seen[k - 1].ms, 80u) << k;
  // Thirty more steps after the last character, then the step that ends the wait.
  EXPECT_EQ(steps - seen.back().step, 30);
}

TEST_F(MessageTest, DemonstrationEndsTheWaitOnceTheWindowHasOpened) {
  gg.g_GameMode = kGameModeDemo;
  SayAndWait(Repeat(t::A, 10), 1);
  EXPECT_EQ(steps, 20);
  EXPECT_EQ(Window().typedIndex, 0u);
}

TEST_F(MessageTest, DoorNoticeIsReadInTheWindow) {
  ASSERT_EQ(doors::g_ShowNotice, &doors::ShowNoticeInWindow);
  // The door is in the other area of the group: only its placement opens.
  Area far;
  far.group = &group;
  far.gimmickCount = 1;
  far.gimmicks[0] = GimmickPlacement{.kind = 530, .id = 8030, .x = 3200, .y = 2000};
  gg.g_Areas[1] = &far;
  Taps({300, 4000});
  runner->OpenDoorGroup(8030, 1);
  EXPECT_EQ(far.gimmicks[0].state, 1);
  const MessageWindow& w = Window();
  EXPECT_EQ(runner->Windows().shownMessage, &w);
  EXPECT_EQ(w.fixed, 1);
  EXPECT_EQ(w.fixedX, 72);
  EXPECT_EQ(w.fixedY, 64);
  EXPECT_EQ(w.speaker, nullptr);
  EXPECT_EQ(w.hasNamePlate, 0);
  EXPECT_EQ(w.silent, 1);
  EXPECT_EQ(w.voice, -1000);
  EXPECT_EQ(w.advanceMode, MessageWindow::AdvanceMode::kKey);
  std::string typed;
  for (int i = 0; i < w.LineCount(0); ++i) typed += w.Line(0).chars[i].glyph;
  EXPECT_EQ(typed, texts::gimmicks::DOOR_OPENED_FAR);
  // The first tap completed the page, the second one read it.
  EXPECT_GE(Elapsed(), 4000u);
  EXPECT_LT(Elapsed(), 4030u);
  // Opened once: a second opening finds nothing to change and shows nothing.
  const uint32_t before = host->Time().TickMs();
  runner->OpenDoorGroup(8030, 1);
  EXPECT_EQ(host->Time().TickMs(), before);
  gg.g_Areas[1] = nullptr;
}

}  // namespace
