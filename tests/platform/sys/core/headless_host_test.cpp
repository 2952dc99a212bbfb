#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/sys/headless/headless_host.h"
#include "temp_folder.h"

namespace {

using sys::HeadlessHost;
using sys::LockResult;
using sys::Msg;
using sys::MsgType;
using sys::ScriptedInput;

std::vector<MsgType> TakeMessages(sys::Window& w) {
  std::vector<MsgType> out;
  Msg m;
  while (w.PeekMessage(m)) out.push_back(m.type);
  return out;
}

class Headless : public ::testing::Test {
 protected:
  void SetUp() override { host_ = sys::CreateHeadlessHost(); }
  std::unique_ptr<HeadlessHost> host_;
};

TEST_F(Headless, ClockStartsAt1000AndMovesOnlyInThePump) {
  EXPECT_EQ(&sys::GetHost(), host_.get());
  auto& clock = host_->GetClock();
  EXPECT_EQ(clock.TickMs(), 1000u);
  EXPECT_EQ(clock.TickMs(), 1000u);
  host_->PumpEvents();
  EXPECT_EQ(clock.TickMs(), 1010u);
  clock.SleepMs(3);
  host_->PumpEvents();  // back onto the 10 ms grid
  EXPECT_EQ(clock.TickMs(), 1020u);
}

TEST_F(Headless, ShownWindowIsActiveAndTimerWaitsNeverBlock) {
  auto& w = host_->GetWindow();
  ASSERT_TRUE(w.Open("caption", false));
  w.Show(true);
  EXPECT_EQ(TakeMessages(w), std::vector<MsgType>{MsgType::kActivate});
  w.SetTimer(10);
  // An empty queue: the wait queues the timer's tick at once instead of sleeping.
  w.WaitMessage(1000);
  EXPECT_EQ(TakeMessages(w), std::vector<MsgType>{MsgType::kTimer});
  EXPECT_EQ(host_->GetClock().TickMs(), 1000u);
  // Every pump pass is a timer period; ticks never pile up.
  host_->PumpEvents();
  host_->PumpEvents();
  EXPECT_EQ(TakeMessages(w), std::vector<MsgType>{MsgType::kTimer});
  w.Destroy();
  EXPECT_EQ(TakeMessages(w), std::vector<MsgType>{MsgType::kQuit});
}

TEST_F(Headless, InactiveWaitWithoutTimerLetsScriptedTimeGoOn) {
  auto& w = host_->GetWindow();
  w.Open("c", true);
  w.Show(true);
  host_->ScheduleInput({{ScriptedInput::Kind::kDeactivate, 1010}, {ScriptedInput::Kind::kActivate, 1050}});
  TakeMessages(w);
  host_->PumpEvents();
  EXPECT_EQ(TakeMessages(w), std::vector<MsgType>{MsgType::kDeactivate});
  // The pump waits while inactive; on the virtual clock each wait is a pass.
  int waits = 0;
  Msg m;
  while (!w.PeekMessage(m) && waits < 100) {
    w.WaitMessage(0);
    ++waits;
  }
  EXPECT_EQ(m.type, MsgType::kActivate);
  EXPECT_EQ(host_->GetClock().TickMs(), 1050u);
}

TEST_F(Headless, ScriptedKeysArriveAtTheirTimeWithClockStamps) {
  auto& w = host_->GetWindow();
  w.Open("c", false);
  w.Show(true);
  host_->ScheduleInput({{ScriptedInput::Kind::kKey, 1025, 0x2E, true},
                        {ScriptedInput::Kind::kKey, 1015, 0x01, true},
                        {ScriptedInput::Kind::kButton, 1015, 3, true},
                        {ScriptedInput::Kind::kAxis, 1020, 0, false, -700}});
  sys::InputEvent e[8];
  host_->PumpEvents();  // 1010
  EXPECT_EQ(host_->GetKeyboard().ReadEvents(e, 8).count, 0u);
  host_->PumpEvents();  // 1020: the Escape due at 1015
  ASSERT_EQ(host_->GetKeyboard().ReadEvents(e, 8).count, 1u);
  EXPECT_EQ(e[0].code, 0x01u);
  EXPECT_EQ(e[0].time, 1020u);
  auto msgs = TakeMessages(w);
  EXPECT_NE(std::find(msgs.begin(), msgs.end(), MsgType::kKeyDown), msgs.end());
  ASSERT_EQ(host_->GetController().ReadEvents(e, 8).count, 2u);
  EXPECT_EQ(e[0].code, 51u);
  EXPECT_EQ(e[1].code, 0u);
  EXPECT_EQ(static_cast<int32_t>(e[1].data), -700);
  EXPECT_LT(e[0].sequence, e[1].sequence);
  host_->PumpEvents();  // 1030
  ASSERT_EQ(host_->GetKeyboard().ReadEvents(e, 8).count, 1u);
  EXPECT_EQ(e[0].code, 0x2Eu);
}

TEST_F(Headless, LastPictureAndPaletteStayReadable) {
  std::vector<uint8_t> picture(656 * 480, 0);  // rows of 656 bytes, as a locked surface has
  sys::PaletteEntry palette[256];
  palette[7] = {10, 20, 30, 0};
  picture[0] = 7;
  picture[656 + 639] = 9;  // pitch 656: the last pixel of row 1
  host_->PumpEvents();
  host_->GetVideo().Present(picture.data(), 656, 640, 480, palette, {0, 0, 640, 480});
  auto& v = host_->HVideo();
  ASSERT_TRUE(v.HasPicture());
  EXPECT_EQ(v.Width(), 640);
  EXPECT_EQ(v.Pixels()[0], 7);
  EXPECT_EQ(v.Pixels()[640 + 639], 9);
  EXPECT_EQ(v.Palette()[7].green, 20);
  EXPECT_EQ(v.PresentTime(), 1010u);
  host_->GetVideo().Present(nullptr, 640, 640, 480, palette, {});  // refused, the last one stays
  EXPECT_EQ(v.PresentCount(), 1u);

  // A picture not kept is counted but leaves nothing to read, until one is kept again.
  v.SetPictureKept(false);
  picture[0] = 8;
  host_->GetVideo().Present(picture.data(), 656, 640, 480, palette, {0, 0, 640, 480});
  EXPECT_EQ(v.PresentCount(), 2u);
  EXPECT_FALSE(v.HasPicture());
  v.SetPictureKept(true);
  host_->GetVideo().Present(picture.data(), 656, 640, 480, palette, {0, 0, 640, 480});
  ASSERT_TRUE(v.HasPicture());
  EXPECT_EQ(v.Pixels()[0], 8);
}

TEST_F(Headless, MessageBoxesAreCaptured) {
  testing::internal::CaptureStderr();
  host_->MessageBox("text", "caption", sys::MsgBoxIcon::kInfo, "/caf\xc3\xa9/usr/");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "caption: text /caf\xc3\xa9/usr/\n");
  ASSERT_EQ(host_->MessageBoxes().size(), 1u);
  EXPECT_EQ(host_->MessageBoxes()[0].captionSjis, "caption");
  EXPECT_EQ(host_->MessageBoxes()[0].detailUtf8, "/caf\xc3\xa9/usr/");
}

// Headless runs go side by side, each on its own folder: they take no program-wide lock, and the
// folder's lock keeps two runs off one folder, however each names it.
TEST_F(Headless, RunsAreKeptApartByTheirFoldersOnly) {
  const std::filesystem::path one = MakeTempFolder("tesari_headless_lock"), two = MakeTempFolder("tesari_headless_lock");
  ASSERT_FALSE(one.empty());
  ASSERT_FALSE(two.empty());
  std::filesystem::create_directory_symlink(one, two / "link");
  auto other = std::make_unique<HeadlessHost>(), third = std::make_unique<HeadlessHost>();
  std::string error;
  EXPECT_EQ(host_->AcquireInstanceLock(error), LockResult::kTaken);
  EXPECT_EQ(other->AcquireInstanceLock(error), LockResult::kTaken);
  EXPECT_EQ(host_->AcquireFolderLock(one.string() + "/", error), LockResult::kTaken);
  EXPECT_EQ(other->AcquireFolderLock(two.string() + "/", error), LockResult::kTaken);  // another folder
  EXPECT_EQ(third->AcquireFolderLock((two / "link").string() + "/", error), LockResult::kHeld);
  host_.reset();  // the run ends: its folder is free
  EXPECT_EQ(third->AcquireFolderLock((two / "link").string() + "/", error), LockResult::kTaken);
  std::filesystem::remove_all(one);
  std::filesystem::remove_all(two);
}

}  // namespace
