// The typing blip: which list plays it at which pitch and pan, and when it stays quiet.
#include "message_fixture.h"
#include "platform/sound_system.h"
#include "platform/wave_sound.h"
#include "core/sound_list.h"
#include "texts/messagetest.h"
#include "world/entity.h"

namespace {

namespace t = texts::messagetest;

// Puts two real sound lists in slots 0 and 1, so a test can ask the mixer which one a typed
// character set off.
class MessageSoundTest : public MessageTest {
 protected:
  void SetUp() override {
    MessageTest::SetUp();
    ASSERT_EQ(root.CreateSoundSystem(&gg.g_SoundSystem, nullptr), 1);
    ASSERT_EQ(lists[0].Init(gg.g_SoundSystem, 1001, 2, 1), 1);
    ASSERT_EQ(lists[1].Init(gg.g_SoundSystem, 1002, 2, 1), 1);
    gg.g_SoundSlots[0] = &lists[0];
    gg.g_SoundSlots[1] = &lists[1];
  }
  void TearDown() override {
    // The slots point into this fixture's own lists, so they are cleared before the fixture and
    // its lists go away.
    gg.g_SoundSlots[0] = gg.g_SoundSlots[1] = nullptr;
    MessageTest::TearDown();
    gg.g_SoundSystem = nullptr;
  }
  // The copy of a list that plays, or null.
  WaveSound* Playing(int slot) {
    // Goes by the mixer's state, not by a record of calls; empty buffer places are skipped.
    for (int k = 0; k < lists[slot].count; ++k)
      if (WaveSound* s = lists[slot].buffers[k]; s && host->GetMixer().IsPlaying(s->buffer)) return s;
    return nullptr;
  }
  void StopAll() {
    for (SoundList& l : lists)
      for (int k = 0; k < l.count; ++k) l.buffers[k]->Stop();
  }

  SoundList lists[2];
};

TEST_F(MessageSoundTest, BlipByVoiceAndSpeaker) {
  Entity nearby, far;
  nearby.x = camera.viewX + camera.viewWidth / 2 + 3200;  // half the view right of the centre
  nearby.y = camera.viewY + camera.viewHeight / 2;
  far = nearby;
  // Both speakers stand level with the view's centre, so the distance is purely horizontal: 3200 +
  // 6401 = 9601.
  far.x += 6401;  // 9601 units away
  // The pitch is the one expected at the list that plays: voice 5000 moves to list 1 at 2000,
  // while 4000 keeps list 0 and its own value.
  const struct {
    const char* name;
    int32_t voice;
    Entity* speaker;
    int32_t silent, thought, instant;
    int slot;  // -1: quiet
    int32_t pitch;
  } cases[] = {
      {"low voice", 2500, nullptr, 0, 0, 0, 0, 2500},
      {"high voice", 5000, nullptr, 0, 0, 0, 1, 2000},
      {"voice 4000 stays low", 4000, nullptr, 0, 0, 0, 0, 4000},
      {"silent", 0, nullptr, 1, 0, 0, -1, 0},
      {"thought", 0, nullptr, 0, 1, 0, -1, 0},
      {"typed at once", 0, nullptr, 0, 0, 1, -1, 0},
      {"speaker in view", 0, &nearby, 0, 0, 0, 0, 0},
      {"speaker far away", 0, &far, 0, 0, 0, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A blip left playing from the case before would be found by the quiet cases.
    StopAll();
    MessageWindow& w = Window();
    w.Say(t::A, c.speaker, "", 0, c.voice, MessageWindow::kNoKeyWait, MessageWindow::kNewPage);
    // The flags are set between Say and TypeNext because the blip is decided as the character is
    // typed.
    w.silent = c.silent;
    w.thought = c.thought;
    w.TypeNext(c.instant);
    ASSERT_TRUE(w.AllTyped());
    if (c.slot < 0) {
      EXPECT_EQ(Playing(0), nullptr);
      EXPECT_EQ(Playing(1), nullptr);
      continue;
    }
    WaveSound* s = Playing(c.slot);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Playing(1 - c.slot), nullptr);
    // Pitch is in ten-thousandths above the base frequency: 2500 gives 12500 / 10000, or 1.25
    // times the base, rounded down.
    EXPECT_EQ(s->Frequency(), static_cast<uint32_t>(static_cast<int64_t>(s->baseFrequency) * (10000 + c.pitch) / 10000));
  }
}

}  // namespace
