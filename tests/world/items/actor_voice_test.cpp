// An actor's voice on the headless host: what the mixer hears (volume by setting, pan by place),
// and which lines are refused on the host's clock (priority, interval, distance).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "world/actor_voice.h"
#include "platform/dx_root.h"
#include "platform/sound_system.h"
#include "platform/sys/headless/headless_host.h"
#include "platform/wave_sound.h"
#include "core/game_globals.h"
#include "core/sound_list.h"
#include "core/voice_bank.h"
#include "world/camera.h"
#include "world/entity.h"

namespace {

constexpr uint16_t kClipA = 2311;
constexpr uint16_t kClipB = 2312;
constexpr int32_t kCentreX = Camera::kViewWidth / 2;
constexpr int32_t kCentreY = Camera::kViewHeight / 2;

class ActorVoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = sys::CreateHeadlessHost();
    host_->GetWindow().Open("test", false);
    ASSERT_EQ(root_.CreateSoundSystem(&sound_, nullptr), 1);
    camera_ = std::make_unique<Camera>();
    gg.g_Camera = camera_.get();
    gg.g_SystemSettings[core::SystemSettings::kVoice] = 2;
    speaker_.x = kCentreX;
    speaker_.y = kCentreY;
  }
  void TearDown() override {
    bank_.reset();
    gg.g_Camera = nullptr;
    root_.Shutdown();
    host_.reset();
    sys::SetHost(nullptr);
  }
  // A bank whose group g holds one clip covering every roll.
  VoiceBank& Bank() {
    if (!bank_) bank_ = std::make_unique<VoiceBank>();
    return *bank_;
  }
  void AddClip(int32_t group, uint16_t wave, uint32_t interval, int32_t priority) {
    ASSERT_EQ(Bank().AddClip(sound_, group, wave, interval, priority, 0, 100), 1);
  }
  bool Playing(int32_t group) {
    WaveSound* w = Bank().groups[group].clips[0].sound->buffers[0];
    return host_->GetMixer().IsPlaying(w->buffer);
  }
  // What the mixer puts out over the clip's first frames, per channel.
  struct Heard {
    double left = 0, right = 0;
  };
  Heard Listen() {
    constexpr uint32_t kFrames = 16384;
    std::vector<int16_t> out(2 * kFrames);
    host_->GetMixer().Render(out.data(), kFrames);
    Heard h;
    for (uint32_t i = 0; i < kFrames; ++i) {
      h.left += std::abs(out[2 * i]);
      h.right += std::abs(out[2 * i + 1]);
    }
    return h;
  }
  void Wait(uint32_t ms) { host_->Time().SleepMs(ms); }

  std::unique_ptr<sys::HeadlessHost> host_;
  DxRoot root_;
  SoundSystem* sound_ = nullptr;
  std::unique_ptr<Camera> camera_;
  std::unique_ptr<VoiceBank> bank_;
  Entity speaker_;
};

// Loud adds 300 to what the caller asks, normal plays it as asked; neither goes above full
// volume, and distance up to the limit takes nothing away.
TEST_F(ActorVoiceTest, VolumeFollowsTheSettingAndNeverExceedsFull) {
  AddClip(0, kClipA, 0, 1);
  gg.g_SystemSettings[core::SystemSettings::kVoice] = 3;
  ASSERT_EQ(speaker_.PlayVoice(&Bank(), 0, -300, 0), 1);
  const Heard full = Listen();
  ASSERT_GT(full.left, 0);
  EXPECT_DOUBLE_EQ(full.left, full.right);

  struct Case {
    int32_t setting, volume, dy;
    int32_t heardAt;  // hundredths of a decibel
  } cases[] = {
      {3, 100, 0, 0},      {3, -500, 0, -200},    {2, -300, 0, -300},
      {2, 200, 0, 0},      {2, -300, 9600, -300}, {3, -300, -9600, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "setting " << c.setting << " volume " << c.volume << " dy " << c.dy);
    gg.g_SystemSettings[core::SystemSettings::kVoice] = c.setting;
    speaker_.y = kCentreY + c.dy;
    ASSERT_EQ(speaker_.PlayVoice(&Bank(), 0, c.volume, 0), 1);
    const Heard h = Listen();
    EXPECT_NEAR(h.left / full.left, sys::AudioMixer::GainOf(c.heardAt), 0.002);
    EXPECT_DOUBLE_EQ(h.left, h.right);
  }
  speaker_.y = kCentreY;
  gg.g_SystemSettings[core::SystemSettings::kVoice] = 1;
  EXPECT_EQ(speaker_.PlayVoice(&Bank(), 0, 0, 0), 0);
  EXPECT_FALSE(Playing(0));
  EXPECT_EQ(Listen().left, 0);
}

// The pan is 2000 for every 6400 tenths to the side of the view's centre; the mixer takes the
// pan off the other side.
TEST_F(ActorVoiceTest, PanFollowsThePlaceInTheView) {
  AddClip(0, kClipA, 0, 1);
  struct Case {
    int32_t dx, pan;
  } cases[] = {{0, 0}, {3200, 1000}, {-3200, -1000}, {6400, 2000}, {-9600, -3000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    speaker_.x = kCentreX + c.dx;
    ASSERT_EQ(speaker_.PlayVoice(&Bank(), 0, 0, 0), 1);
    const Heard h = Listen();
    const double weaker = sys::AudioMixer::GainOf(-std::abs(c.pan));
    if (c.pan >= 0) {
      EXPECT_NEAR(h.left / h.right, weaker, 0.002);
    }
    if (c.pan <= 0) {
      EXPECT_NEAR(h.right / h.left, weaker, 0.002);
    }
  }
  // Truncated toward zero on both sides, as the position in tenths is finer than the pan.
  EXPECT_EQ(MixActorVoice(2, 0, 100, 0).pan, 31);
  EXPECT_EQ(MixActorVoice(2, 0, -100, 0).pan, -31);
}

TEST_F(ActorVoiceTest, PriorityAndIntervalOnTheHostClock) {
  AddClip(0, kClipA, 500, 1);
  AddClip(1, kClipB, 500, 1);
  AddClip(2, kClipA, 500, 2);
  ASSERT_EQ(speaker_.PlayVoice(&Bank(), 0, 0, 0), 1);
  EXPECT_TRUE(Playing(0));
  Wait(499);
  EXPECT_EQ(speaker_.PlayVoice(&Bank(), 1, 0, 0), 0);  // equal priority, within the interval
  EXPECT_TRUE(Playing(0));
  Wait(1);
  EXPECT_EQ(speaker_.PlayVoice(&Bank(), 1, 0, 0), 1);  // after it: cuts the first one off
  EXPECT_FALSE(Playing(0));
  EXPECT_TRUE(Playing(1));
  EXPECT_EQ(speaker_.PlayVoice(&Bank(), 2, 0, 0), 1);  // higher priority: at once
  EXPECT_FALSE(Playing(1));
  EXPECT_TRUE(Playing(2));
}

// Too far to be heard, yet the bank remembers the line: a lesser one must wait its interval.
TEST_F(ActorVoiceTest, VoiceTooFarAwayStillHoldsOffLesserOnes) {
  AddClip(0, kClipA, 500, 2);
  AddClip(1, kClipB, 500, 1);
  Entity far = speaker_;
  far.x = kCentreX + 9601;
  EXPECT_EQ(far.PlayVoice(&Bank(), 0, 0, 0), 0);
  EXPECT_FALSE(Playing(0));
  EXPECT_EQ(Bank().lastClip, &Bank().groups[0].clips[0]);
  Wait(100);
  EXPECT_EQ(speaker_.PlayVoice(&Bank(), 1, 0, 0), 0);
  EXPECT_FALSE(Playing(1));
  Wait(400);
  EXPECT_EQ(speaker_.PlayVoice(&Bank(), 1, 0, 0), 1);
  EXPECT_TRUE(Playing(1));
}

TEST_F(ActorVoiceTest, MissingBankOrGroupSaysNothing) {
  EXPECT_EQ(speaker_.PlayVoice(nullptr, 0, 0, 0), 0);
  AddClip(0, kClipA, 0, 1);
  EXPECT_EQ(speaker_.PlayVoice(&Bank(), 5, 0, 0), 0);   // a group without clips
  EXPECT_EQ(speaker_.PlayVoice(&Bank(), 40, 0, 0), 0);  // no such group
  EXPECT_EQ(Bank().lastClip, nullptr);
}

}  // namespace
