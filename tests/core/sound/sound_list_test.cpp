#include <gtest/gtest.h>

#include <vector>

#include "platform/sys/audio.h"
#include "platform/wave_sound.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "sound_fixture.h"

namespace {

using SoundListTest = SoundTest;

TEST_F(SoundListTest, NextTakesTheCopiesInTurn) {
  for (int16_t copies : {1, 2, 3, 5}) {
    SoundList list;
    ASSERT_EQ(list.Init(sound, 1001, copies, 1), 1);
    std::vector<WaveSound*> seen;
    for (int i = 0; i < 2 * copies + 1; ++i) seen.push_back(list.Next());
    for (int i = 0; i < static_cast<int>(seen.size()); ++i) {
      EXPECT_EQ(seen[i], list.buffers[i % copies]) << copies << " copies, call " << i;
      EXPECT_NE(seen[i], nullptr);
    }
    for (int i = 1; i < copies; ++i) EXPECT_NE(list.buffers[i], list.buffers[0]);
    list.Destroy(0);
  }
  EXPECT_EQ(LiveSounds(), 0);
}

TEST_F(SoundListTest, FirstUseListLoadsWhenPlayedAndAFailedLoadPlaysNothing) {
  SoundList list;
  ASSERT_EQ(list.Init(sound, 1204, 2, 0), 1);
  EXPECT_FALSE(list.IsLoaded());
  EXPECT_EQ(LiveSounds(), 0);
  ASSERT_EQ(PlayFromList(&list, 0, 0, 0), 1);
  ASSERT_TRUE(list.IsLoaded());
  EXPECT_EQ(LiveSounds(), 2);
  EXPECT_TRUE(host->GetMixer().IsPlaying(list.buffers[0]->buffer));
  // Loading again creates nothing.
  EXPECT_EQ(list.EnsureLoaded(), 1);
  EXPECT_EQ(LiveSounds(), 2);
  list.Destroy(0);

  SoundList missing;
  ASSERT_EQ(missing.Init(sound, kMissingWave, 2, 0), 1);
  EXPECT_EQ(missing.Next(), nullptr);
  EXPECT_EQ(PlayFromList(&missing, 0, 0, 0), 0);
  EXPECT_EQ(missing.EnsureLoaded(), 0);
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_EQ(PlayFromList(nullptr, 0, 0, 0), 0);
  // A start-up list whose sound is missing reports the failed start.
  SoundList startUp;
  EXPECT_EQ(startUp.Init(sound, kMissingWave, 1, 1), 0);
  EXPECT_EQ(LiveSounds(), 0);
}

TEST_F(SoundListTest, ReleaseKeepsTheRotationAndSkipsEmptyEntries) {
  SoundList list;
  ASSERT_EQ(list.Init(sound, 1108, 3, 1), 1);
  list.Next();
  list.ReleaseBuffers();
  EXPECT_EQ(LiveSounds(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list.buffers[i], nullptr);
  EXPECT_EQ(list.nextIndex, 1);
  list.ReleaseBuffers();  // already empty: left alone

  ASSERT_EQ(list.EnsureLoaded(), 1);
  EXPECT_EQ(LiveSounds(), 3);
  // A copy whose clone failed stays empty: the release skips it and a play takes copy 0.
  sound->DestroyChild(list.buffers[1]->indexInParent);
  list.buffers[1] = nullptr;
  EXPECT_EQ(list.Next(), list.buffers[0]);
  list.ReleaseBuffers();
  EXPECT_EQ(LiveSounds(), 0);

  // Destroy without freeing the list leaves it ready for a new Init.
  EXPECT_EQ(list.Destroy(0), &list);
  EXPECT_EQ(list.buffers, nullptr);
  list.Destroy(0);  // twice is harmless
  ASSERT_EQ(list.Init(sound, 1001, 2, 1), 1);
  EXPECT_EQ(list.nextIndex, 0);
  EXPECT_EQ(LiveSounds(), 2);
  list.Destroy(0);
}

TEST_F(SoundListTest, SlotsLoadStartUpListsAndReleaseOnlyFirstUseOnes) {
  SoundList* slots[kSoundSlots];
  for (auto*& s : slots) s = reinterpret_cast<SoundList*>(1);  // the loader must clear every slot
  ASSERT_EQ(CreateSoundSlots(sound, slots), 1);
  for (int i = 0; i < kSoundSlots; ++i) {
    if (i >= kUsedSoundSlots) {
      EXPECT_EQ(slots[i], nullptr) << i;
      continue;
    }
    ASSERT_NE(slots[i], nullptr);
    EXPECT_EQ(slots[i]->IsLoaded(), kSoundSlotDefs[i].preload == 1) << "slot " << i;
    // Every first-use sound is embedded too: loading each must work.
    EXPECT_EQ(slots[i]->EnsureLoaded(), 1) << "slot " << i;
  }
  // Leaving an area: the gust list goes, the splash list stays; the gust then plays on demand
  // instead of through an empty entry.
  ReleaseFirstUseSounds(slots);
  for (int i = 0; i < kUsedSoundSlots; ++i) EXPECT_EQ(slots[i]->IsLoaded(), kSoundSlotDefs[i].preload == 1) << i;
  EXPECT_EQ(PlayFromList(SoundSlot(slots, kSoundGust), 0, 0, 0), 1);
  EXPECT_TRUE(slots[kSoundGust]->IsLoaded());
  EXPECT_EQ(SoundSlot(slots, kUsedSoundSlots), nullptr);
  EXPECT_EQ(SoundSlot(slots, -1), nullptr);
  EXPECT_EQ(SoundSlot(slots, kSoundSlots), nullptr);
  EXPECT_EQ(PlayFromList(SoundSlot(slots, 70), 0, 0, 0), 0);

  DestroySoundSlots(slots);
  for (SoundList* s : slots) EXPECT_EQ(s, nullptr);
  EXPECT_EQ(LiveSounds(), 0);
}

}  // namespace
