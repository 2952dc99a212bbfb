/*
 * Checks which voice clip may sound and when, with real embedded clips on the headless host. A
 * pick takes the group's next scripted roll, finds the clip whose range holds it, and weighs that
 * clip against the last one played in the whole bank, so one group can hold back another. PickAt
 * is given the time and hands back a sound list; PlayVoiceFrom puts the voice setting before the
 * pick and uses the host clock, and PlaySystemVoice does so with the bank and setting in the
 * globals. Live sounds are counted at the ends of several tests to show that the banks let go of
 * their clips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/sys/audio.h"
#include "platform/wave_sound.h"
#include "core/game_globals.h"
#include "core/sound_list.h"
#include "core/voice_bank.h"
#include "core/voice_tables.h"
#include "sound_fixture.h"

namespace {

using VoiceBankTest = SoundTest;
// PickAt takes its time as an argument, so the tests that use this base step through the intervals
// without moving the host clock.
constexpr uint32_t kT0 = 5000;

TEST_F(VoiceBankTest, ScriptedRollsAdvanceAlsoOverRefusedPicks) {
  VoiceBank bank;
  ASSERT_EQ(bank.AddClip(sound, 3, 2311, 3000, 1, 0, 50), 1);
  ASSERT_EQ(bank.AddClip(sound, 3, 2312, 3000, 1, 50, 100), 1);
  // The upper end of a range is outside it: with 0-50 and 50-100, a roll of 50 belongs to the
  // second clip alone.
  const uint8_t rolls[] = {0, 50};
  bank.SetOrder(3, rolls, 2);
  SoundList* a = bank.groups[3].clips[0].sound;
  SoundList* b = bank.groups[3].clips[1].sound;

  SoundList* out = nullptr;
  ASSERT_EQ(bank.PickAt(3, kT0, &out), 1);
  EXPECT_EQ(out, a);
  out = nullptr;
  EXPECT_EQ(bank.PickAt(3, kT0 + 100, &out), 0);  // b, refused within a's interval
  EXPECT_EQ(out, nullptr);
  // The refused pick must leave lastTick alone. Counted from kT0 + 100, only 2900 of the 3000 ms
  // would have passed and this pick would fail too.
  EXPECT_EQ(bank.PickAt(3, kT0 + 3000, &out), 1);  // the roll moved on: a again
  EXPECT_EQ(out, a);
  EXPECT_EQ(bank.PickAt(3, kT0 + 6000, &out), 1);
  EXPECT_EQ(out, b);
  EXPECT_EQ(bank.lastTick, kT0 + 6000);
}

// The last clip's priority and interval decide: a higher priority always cuts in, an equal or
// lower one waits out the interval of the clip still sounding.
TEST_F(VoiceBankTest, PriorityAndIntervalOfTheLastClip) {
  // The two groups share one bank, and "after" is the time between their picks. With equal
  // priorities and an interval of 300, 299 ms is refused and 300 allowed; priority 3 over 2 is
  // allowed after 100 ms.
  struct Case {
    int32_t lastPriority;
    uint32_t lastInterval;
    int32_t newPriority;
    uint32_t newInterval;
    uint32_t after;
    bool allowed;
  } cases[] = {
      {2, 300, 3, 2000, 100, true},
      {3, 2000, 2, 300, 100, false},
      {3, 2000, 2, 300, 1999, false},
      {3, 2000, 2, 300, 2000, true},
      {2, 300, 2, 300, 299, false},
      {2, 300, 2, 300, 300, true},
      {1, 3000, 1, 10, 2999, false},  // the new clip's short interval does not count
  };
  for (const Case& c : cases) {
    VoiceBank bank;
    ASSERT_EQ(bank.AddClip(sound, 0, 2301, c.lastInterval, c.lastPriority, 0, 100), 1);
    ASSERT_EQ(bank.AddClip(sound, 1, 2302, c.newInterval, c.newPriority, 0, 100), 1);
    SoundList* first = nullptr;
    ASSERT_EQ(bank.PickAt(0, kT0, &first), 1);
    // A pick only chooses the list, so the test plays a copy itself to have something that the
    // second pick can stop.
    WaveSound* playing = first->Next();
    playing->Play();
    SoundList* second = nullptr;
    const bool allowed = bank.PickAt(1, kT0 + c.after, &second) == 1;
    EXPECT_EQ(allowed, c.allowed) << "priority " << c.lastPriority << " to " << c.newPriority << " after "
                                  << c.after;
    // An allowed pick stops the clip before it; a refused one leaves it sounding.
    EXPECT_EQ(host->GetMixer().IsPlaying(playing->buffer), !c.allowed);
    EXPECT_EQ(bank.lastClip, allowed ? &bank.groups[1].clips[0] : &bank.groups[0].clips[0]);
  }
}

TEST_F(VoiceBankTest, HeroineCallsStaySilentOnTheScriptedGaps) {
  VoiceBank* bank = CreatePlayerVoices(sound);
  // Places in the order of 16 picks, counted from 1, whose roll plays nothing. The second cycle
  // checks that the order starts over at the same place.
  const std::vector<int> silent = {3, 6, 7, 9, 11, 14, 16};
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (int pick = 1; pick <= 16; ++pick) {
      SoundList* out = nullptr;
      const uint32_t now = kT0 + 1000u * static_cast<uint32_t>(cycle * 16 + pick);  // past every interval
      const bool isSilent = std::find(silent.begin(), silent.end(), pick) != silent.end();
      EXPECT_EQ(bank->PickAt(0, now, &out), isSilent ? 0 : 1) << "pick " << pick;
    }
  }
  // The system bank and the heroine's bank hold every clip of their tables.
  int heroineClips = 0;
  // AddClip refuses a full group or a missing sound, so a total below the table's size would mean
  // that a row was dropped.
  for (const VoiceGroup& g : bank->groups) heroineClips += g.clipCount;
  EXPECT_EQ(heroineClips, static_cast<int>(std::size(kPlayerVoiceClips)));
  // Banks from the Create functions are destroyed with 1, those on the stack with 0, after which
  // their fields can still be read.
  bank->Destroy(1);
  VoiceBank* system = CreateSystemVoices(sound);
  int systemClips = 0;
  for (const VoiceGroup& g : system->groups) systemClips += g.clipCount;
  EXPECT_EQ(systemClips, static_cast<int>(std::size(kSystemVoiceClips)));
  system->Destroy(1);
  EXPECT_EQ(LiveSounds(), 0);
}

TEST_F(VoiceBankTest, OutOfRangeAddsAndOrdersAreIgnored) {
  VoiceBank bank;
  EXPECT_EQ(bank.AddClip(sound, -1, 2301, 0, 1, 0, 100), 0);
  EXPECT_EQ(bank.AddClip(sound, kVoiceGroups, 2301, 0, 1, 0, 100), 0);
  EXPECT_EQ(bank.AddClip(sound, 5, kMissingWave, 0, 1, 0, 100), 0);
  EXPECT_EQ(bank.groups[5].clipCount, 0);
  EXPECT_EQ(LiveSounds(), 0);
  for (int i = 0; i < kVoiceClipsPerGroup; ++i) ASSERT_EQ(bank.AddClip(sound, 31, 2301, 0, 1, i, i + 1), 1);
  EXPECT_EQ(bank.AddClip(sound, 31, 2301, 0, 1, 50, 100), 0);
  EXPECT_EQ(bank.groups[31].clipCount, kVoiceClipsPerGroup);
  EXPECT_EQ(LiveSounds(), kVoiceClipsPerGroup);

  // One roll longer than an order may be, so that the oversized case has real bytes behind it.
  uint8_t rolls[kVoiceOrderLength + 1] = {};
  for (int i = 0; i <= kVoiceOrderLength; ++i) rolls[i] = static_cast<uint8_t>(i);
  // The good order comes last: the four before it must be refused and leave the length of group 31
  // at 0.
  struct { int32_t group, n, length; } orders[] = {
      {31, kVoiceOrderLength + 1, 0}, {31, -1, 0}, {kVoiceGroups, 2, 0}, {-1, 2, 0}, {31, kVoiceOrderLength, 32},
  };
  for (const auto& o : orders) {
    bank.SetOrder(o.group, rolls, o.n);
    EXPECT_EQ(bank.groups[31].orderLength, o.length) << o.group << "/" << o.n;
  }
  // Rolls 0-11 hit the twelve one-wide ranges, 12 and on play nothing.
  SoundList* out = nullptr;
  // The clips have interval 0 and equal priority, so picks 10 ms apart are not refused for coming
  // too soon and only the roll decides.
  for (int i = 0; i < kVoiceOrderLength; ++i)
    EXPECT_EQ(bank.PickAt(31, kT0 + 10u * static_cast<uint32_t>(i), &out), i < kVoiceClipsPerGroup ? 1 : 0) << i;
  EXPECT_EQ(bank.PickAt(kVoiceGroups, kT0, &out), 0);
  EXPECT_EQ(bank.PickAt(0, kT0, &out), 0);  // a group with no clips

  // lastClip points into the bank's own groups, so it has to be cleared together with them.
  bank.Destroy(0);
  EXPECT_EQ(bank.lastClip, nullptr);
  EXPECT_EQ(bank.groups[31].clipCount, 0);
  EXPECT_EQ(LiveSounds(), 0);
}

TEST_F(VoiceBankTest, VoiceSettingGivesVolumeOrSilence) {
  struct { int32_t setting; bool plays; int32_t volume; } cases[] = {
      {1, false, 0}, {2, true, -300}, {3, true, 0}, {0, true, -300}, {9, true, -300}};
  for (const auto& c : cases) {
    int32_t volume = 12345;
    EXPECT_EQ(VoiceVolumeFor(c.setting, volume), c.plays) << c.setting;
    // With voices off the volume means nothing, so it is compared only when the setting plays.
    // Unknown settings such as 0 and 9 act like 2.
    if (c.plays) {
      EXPECT_EQ(volume, c.volume) << c.setting;
    }
  }
  VoiceBank bank;
  ASSERT_EQ(bank.AddClip(sound, 7, 2332, 2000, 1, 0, 50), 1);
  const uint8_t rolls[] = {0, 50};
  bank.SetOrder(7, rolls, 2);
  // Voices off: the bank is not touched, not even the scripted roll.
  EXPECT_EQ(PlayVoiceFrom(&bank, 7, 1), 0);
  EXPECT_EQ(bank.groups[7].orderPos, 0);
  EXPECT_EQ(bank.lastClip, nullptr);
  // Picks on the host clock: played, then refused until the interval has passed.
  ASSERT_EQ(PlayVoiceFrom(&bank, 7, 2), 1);
  EXPECT_TRUE(host->GetMixer().IsPlaying(bank.groups[7].clips[0].sound->buffers[0]->buffer));
  // Only rolls 0-49 have a clip here. Without going back to the first roll, the next pick would
  // draw 50 and fail for want of a clip, not because of the interval.
  bank.groups[7].orderPos = 0;
  host->Time().SleepMs(1990);
  EXPECT_EQ(PlayVoiceFrom(&bank, 7, 3), 0);
  bank.groups[7].orderPos = 0;
  // 1990 + 10 ms reaches the clip's interval of 2000 exactly, which is enough.
  host->Time().SleepMs(10);
  EXPECT_EQ(PlayVoiceFrom(&bank, 7, 3), 1);
}

TEST_F(VoiceBankTest, SystemVoicesFollowTheVoiceSetting) {
  VoiceBank* bank = CreateSystemVoices(sound);
  gg.g_SystemVoices = bank;
  // The settings are global and outlive the test, so the old value is put back at the end.
  const int32_t saved = gg.g_SystemSettings[core::SystemSettings::kVoice];
  gg.g_SystemSettings[core::SystemSettings::kVoice] = 1;
  PlaySystemVoice(kSystemVoiceHurryUp);
  EXPECT_EQ(bank->lastClip, nullptr);
  gg.g_SystemSettings[core::SystemSettings::kVoice] = 3;
  PlaySystemVoice(kSystemVoiceHurryUp);
  ASSERT_EQ(bank->lastClip, &bank->groups[kSystemVoiceHurryUp].clips[0]);
  EXPECT_TRUE(host->GetMixer().IsPlaying(bank->lastClip->sound->buffers[0]->buffer));
  PlaySystemVoice(kVoiceGroups);  // outside the bank: nothing
  // Cleared before the bank is destroyed, so that the global does not point at a freed bank.
  gg.g_SystemVoices = nullptr;
  PlaySystemVoice(kSystemVoiceHurryUp);  // no bank yet: nothing
  gg.g_SystemSettings[core::SystemSettings::kVoice] = saved;
  bank->Destroy(1);
}

}  // namespace
