// The logic-step rule and the message pump on the headless host.
#include <gtest/gtest.h>

#include "platform/sys/headless/headless_host.h"
#include "core/frame_pump.h"
#include "shell/game.h"
#include "core/game_globals.h"

namespace {

TEST(LogicSteps, Rule) {
  struct Case {
    const char* what;
    uint32_t last, now, step;
    uint32_t steps, lastAfter;
  };
  // The whole steps that have passed move the last tick on and the rest stays pending, so no time
  // is lost between passes. Only the returned count is held at 20: after 1000 ms at 9 ms, 111
  // whole steps (999 ms) are due, 20 are returned, and the last tick still goes to 1999. The
  // wrapped case is 32 ms in unsigned arithmetic: three steps and 5 ms pending.
  const Case cases[] = {
      {"first pass runs one step whatever the time", 0, 123456, 9, 1, 123456},
      {"1 ms later with the clock 8 ms behind: nothing", 1000, 1008, 9, 0, 1000},
      {"2 ms more: one step, 1 ms pending", 1000, 1010, 9, 1, 1009},
      {"a stall of a second: 20 steps, the lag dropped", 1000, 2000, 9, 20, 1999},
      {"exactly 20 steps due", 1000, 1180, 9, 20, 1180},
      {"the slow scenes' 18 ms step", 1000, 1040, 18, 2, 1036},
      {"a tick that wrapped past zero", 0xFFFFFFF0u, 0x10u, 9, 3, 0xFFFFFFF0u + 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    uint32_t last = c.last;
    EXPECT_EQ(LogicStepsDue(c.now, last, c.step), c.steps);
    EXPECT_EQ(last, c.lastAfter);
  }
}

// The overload on the globals reads the frame time and moves g_LastUpdateTick itself, so a second
// call at the same frame time finds nothing due. The start tick is not 0, because 0 means the
// first pass and would give one step.
TEST(LogicSteps, StalledPassLandsWithinOneStep) {
  gg.g_LastUpdateTick = 5000;
  gg.g_FrameTime = 5000 + 60000;
  EXPECT_EQ(LogicStepsDue(kLogicStepMs), 20u);
  EXPECT_LT(gg.g_FrameTime - gg.g_LastUpdateTick, kLogicStepMs);
  EXPECT_EQ(LogicStepsDue(kLogicStepMs), 0u);
}

class PumpTest : public ::testing::Test {
 protected:
  // The globals outlive each test, so every gate variable is put back to 0 before the window
  // opens; a tick left by an earlier test would decide the first pass here.
  void SetUp() override {
    host_ = sys::CreateHeadlessHost();
    gg.g_AppActive = 0;
    gg.g_WaitTimerTick = 0;
    gg.g_LastFrameTick = 0;
    gg.g_WindowTimer = 0;
    ASSERT_TRUE(host_->GetWindow().Open("pump", false));
  }
  void TearDown() override {
    gg.g_WindowTimer = 0;
    host_.reset();
  }
  std::unique_ptr<sys::HeadlessHost> host_;
};

TEST_F(PumpTest, WindowModeGateOnTheVirtualClock) {
  host_->GetWindow().Show(true);
  MarkMainWindowShown();
  host_->GetWindow().SetTimer(kWindowTimerMs);
  gg.g_WindowTimer = 1;
  uint32_t previous = 0;
  for (int pass = 0; pass < 50; ++pass) {
    PumpMessagesAndWaitFrame();  // returns: the headless gate never blocks
    EXPECT_EQ(gg.g_FrameTime, host_->GetClock().TickMs());
    // The first pass has no earlier frame time to be measured against.
    if (pass > 0) {
      EXPECT_GE(gg.g_FrameTime - previous, kWindowTimerMs) << pass;
    }
    previous = gg.g_FrameTime;
  }
  // The gate closed after the first pass and a timer tick opened it again.
  EXPECT_EQ(gg.g_LastFrameTick, gg.g_FrameTime);
}

// Both sides of the limit: a pass 9 ms after the last frame closes the gate, one exactly 10 ms
// after leaves it open. The flag is cleared by hand in between, so that the second pass starts
// with an open gate.
TEST_F(PumpTest, GateClosesOnPassesCloserThanTheTimer) {
  gg.g_WindowTimer = 1;
  gg.g_AppActive = 1;
  gg.g_LastFrameTick = host_->GetClock().TickMs() + 10 - 9;  // the pump moves the clock 10 ms first
  PumpMessagesAndWaitFrame();
  EXPECT_EQ(gg.g_WaitTimerTick, 1);
  gg.g_WaitTimerTick = 0;
  gg.g_LastFrameTick = host_->GetClock().TickMs() + 10 - 10;
  PumpMessagesAndWaitFrame();
  EXPECT_EQ(gg.g_WaitTimerTick, 0);
}

TEST_F(PumpTest, FullScreenNeverGates) {
  gg.g_WindowTimer = 0;
  gg.g_AppActive = 1;
  for (int i = 0; i < 3; ++i) PumpMessagesAndWaitFrame();
  EXPECT_EQ(gg.g_WaitTimerTick, 0);
  EXPECT_EQ(gg.g_LastFrameTick, 0u);
}

// The activation is scheduled before the pump is called, because that single call has to wait
// through the virtual time until it arrives.
TEST_F(PumpTest, InactiveWaitsUntilReactivated) {
  gg.g_AppActive = 1;
  const uint32_t start = host_->GetClock().TickMs();
  MainWindowProc(sys::Msg{sys::MsgType::kDeactivate});
  EXPECT_EQ(gg.g_AppActive, 0);
  host_->ScheduleInput({sys::ScriptedInput{sys::ScriptedInput::Kind::kActivate, start + 200}});
  PumpMessagesAndWaitFrame();
  EXPECT_EQ(gg.g_AppActive, 1);
  EXPECT_GE(gg.g_FrameTime - start, 190u);
}

TEST_F(PumpTest, TimerMessageOpensTheGate) {
  gg.g_WaitTimerTick = 1;
  MainWindowProc(sys::Msg{sys::MsgType::kTimer});
  EXPECT_EQ(gg.g_WaitTimerTick, 0);
}

using PumpDeathTest = PumpTest;

// EXPECT_EXIT runs the block in a child process, so neither the exit nor the pushed message
// reaches the next round. The exit must come by the second pass; a block that runs to its end
// fails the test.
TEST_F(PumpDeathTest, EscapeAndCloseEndTheProgramWithStatusZero) {
  for (sys::Msg msg : {sys::Msg{sys::MsgType::kKeyDown, 0x01}, sys::Msg{sys::MsgType::kClose}}) {
    EXPECT_EXIT(
        {
          gg.g_AppActive = 1;
          host_->HWindow().Queue().Push(msg);
          PumpMessagesAndWaitFrame();
          PumpMessagesAndWaitFrame();
        },
        ::testing::ExitedWithCode(0), "");
  }
}

TEST_F(PumpTest, OtherKeysAreIgnored) {
  gg.g_AppActive = 1;
  host_->HWindow().Queue().Push(sys::Msg{sys::MsgType::kKeyDown, 0x2C});
  PumpMessagesAndWaitFrame();
  EXPECT_TRUE(host_->GetWindow().IsOpen());
}

}  // namespace
