/*
 * Drives the music system through its back ends on a headless host, where time moves only when a
 * test advances it. A test takes a system from the root, gives it a track from the fixture's file
 * or an embedded resource, starts the track and then polls it. PlayFromStart makes the track
 * current, while its started and ended flags change at a later PollEvents, so each check of them
 * follows a poll. The later tests cover switching back ends and the temporary file that the file
 * back end keeps while a track is loaded.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "file_fault_run.h"
#include "layer_fixture.h"
#include "temp_folder.h"
#include "platform/dx_root.h"
#include "platform/formats/smf_writer.h"
#include "platform/midi_track.h"
#include "platform/music_system.h"
#include "platform/sys/files.h"
#include "platform/sys/resources.h"

namespace {

class MusicTest : public HostTest {
 protected:
  // A fatal failure here skips the test body, but TearDown still runs. At 96 ticks a quarter the
  // two notes fill 192 ticks; a quarter is 768 units, hence the length of 2 * 768 the tests
  // expect.
  void SetUp() override {
    HostTest::SetUp();
    dir = MakeTempFolder("tesari_music").string();
    ASSERT_FALSE(dir.empty());
    // Two quarter notes at 120 beats a minute: one second, 1536 units of music time.
    fmt::SmfTrack track;
    track.Tempo(0, 500000);
    track.Program(0, 0, 5);
    track.Note(0, 96, 0, 60, 100);
    track.Note(96, 96, 0, 62, 100);
    auto bytes = fmt::WriteSmf({track}, 96);
    tune = dir + "/tune.mid";
    ASSERT_TRUE(sys::fs::WriteAllAtomic(tune, bytes.data(), bytes.size()));
  }
  // The root goes first, while the host whose window its music systems were given still exists;
  // the base class destroys that host last.
  void TearDown() override {
    root.Shutdown();
    std::filesystem::remove_all(dir);
    HostTest::TearDown();
  }
  // Back end 0 is the sequencer, 1 plays from a file and 2 is silent. No test deletes the returned
  // system; the root's Shutdown comes in TearDown.
  MusicSystem* Music(int32_t backEnd) {
    MusicSystem* music = nullptr;
    EXPECT_EQ(root.CreateMusicSystem(&music, &host->GetWindow(), nullptr, backEnd), 1);
    return music;
  }
  // The track is handed to the music system as a child, so the caller must not delete it. With
  // loadNow false, Init still succeeds but the track stays unloaded.
  MidiTrack* FileTrack(MusicSystem* music, bool loadNow) {
    auto* track = new MidiTrack();
    EXPECT_EQ(track->Init(music, tune.c_str(), 0, 0, loadNow), loadNow ? 1 : 1);
    music->AddChild(track);
    return track;
  }
  void Advance(uint32_t ms) { host->Time().SleepMs(ms); }
  // The first embedded tune with an id the file back end can name; nullptr when there is none.
  static const sys::ResourceEntry* FirstTune() {
    for (const auto& e : sys::AllResources())
      if (std::string(e.type) == "MIDI" && e.id <= 0xFFFF) return &e;
    return nullptr;
  }
  DxRoot root;
  std::string dir, tune;
};

TEST_F(MusicTest, SilentBackEndStartsAndEndsAtOnce) {
  MusicSystem* music = Music(2);
  MidiTrack* track = nullptr;
  ASSERT_EQ(music->CreateTrack(&track, 3001, 1), 1);
  EXPECT_EQ(track->loaded, 1);
  track->PlayFromStart();
  EXPECT_EQ(music->currentTrack, track);
  EXPECT_EQ(track->started, 0);
  track->PollEvents();
  EXPECT_EQ(track->started, 1);
  EXPECT_EQ(track->ended, 1);
  // Reaching the end does not clear IsPlaying: the finished track still counts as playing.
  EXPECT_EQ(track->IsPlaying(), 1);
  EXPECT_EQ(track->GetSeek(), 0);
}

TEST_F(MusicTest, SequencerStatusFollowsTheVirtualClock) {
  MusicSystem* music = Music(0);
  MidiTrack* track = FileTrack(music, true);
  ASSERT_EQ(track->loaded, 1);
  EXPECT_EQ(track->length, 2u * 768);
  track->PlayFromStart();
  track->PollEvents();
  EXPECT_EQ(track->started, 1);
  EXPECT_EQ(track->ended, 0);
  EXPECT_EQ(track->IsPlaying(), 1);
  Advance(500);
  track->PollEvents();
  EXPECT_EQ(track->ended, 0);
  // Half a second at this tempo is one quarter note, 768 units; the bound of 700 leaves some
  // slack.
  EXPECT_GE(track->GetSeek(), 700);
  // 1100 ms in all, past the tune's one second.
  Advance(600);
  track->PollEvents();
  EXPECT_EQ(track->ended, 1);

  // From a start point: the position begins there.
  track->SetStartPoint(768);
  // A restart clears both flags left by the first run, until the next poll sets them again.
  track->PlayFromStart();
  EXPECT_EQ(track->started, 0);
  EXPECT_EQ(track->ended, 0);
  track->PollEvents();
  EXPECT_GE(track->GetSeek(), 768);
  // From unit 768 only 768 units remain, 500 ms, so 600 ms passes the end.
  Advance(600);
  track->PollEvents();
  EXPECT_EQ(track->ended, 1);
}

TEST_F(MusicTest, StartingAnotherTrackStopsTheCurrentOne) {
  MusicSystem* music = Music(0);
  MidiTrack* a = FileTrack(music, true);
  MidiTrack* b = FileTrack(music, true);
  a->PlayFromStart();
  a->PollEvents();
  EXPECT_EQ(a->IsPlaying(), 1);
  b->PlayFromStart();
  EXPECT_EQ(music->currentTrack, b);
  EXPECT_EQ(a->segmentState, 0u);
  EXPECT_EQ(a->IsPlaying(), 0);
  // True before any poll of b: IsPlaying does not wait for the started flag.
  EXPECT_EQ(b->IsPlaying(), 1);
  // Unloading a track that is not loaded only clears it as the current one.
  MidiTrack* c = FileTrack(music, false);
  music->SetCurrentTrack(c);
  c->Unload();
  EXPECT_EQ(music->currentTrack, nullptr);
  EXPECT_EQ(b->IsPlaying(), 0);
}

TEST_F(MusicTest, TuneThatCannotPlayEndsAtItsFirstPoll) {
  for (int32_t backEnd : {0, 1}) {
    MusicSystem* music = Music(backEnd);
    MidiTrack* track = nullptr;
    // Creation succeeds because the last argument, 0, puts off loading; the failure only shows in
    // EnsureLoaded.
    ASSERT_EQ(music->CreateTrack(&track, 0xFFFF, 0), 1);
    EXPECT_EQ(track->EnsureLoaded(), 0);
    track->PlayFromStart();
    track->PollEvents();
    EXPECT_EQ(track->started, 1) << backEnd;
    EXPECT_EQ(track->ended, 1) << backEnd;
  }
}

TEST_F(MusicTest, FailedSwitchToTheSequencerFallsBackToSilence) {
  MusicSystem* music = Music(2);
  MidiTrack* track = FileTrack(music, true);
  // With no current host the sequencer cannot be created. The fixture still owns the host object,
  // so it can be set again below.
  sys::SetHost(nullptr);
  EXPECT_EQ(music->SetBackEnd(0), 0);
  sys::SetHost(host.get());
  // A failed switch leaves system and track on the silent back end, with the track still loaded
  // and able to run to its end.
  EXPECT_EQ(music->backEnd, 2);
  EXPECT_STREQ(root.lastError, "DirectMusic.CreateDirectMusicPerformance failed.");
  EXPECT_EQ(track->backEnd, 2);
  EXPECT_EQ(track->loaded, 1);
  track->PlayFromStart();
  track->PollEvents();
  EXPECT_EQ(track->ended, 1);
  EXPECT_EQ(music->SetBackEnd(0), 1);
  EXPECT_NE(music->performance, nullptr);
  EXPECT_EQ(track->loaded, 1);
  EXPECT_EQ(track->length, 2u * 768);
}

TEST_F(MusicTest, FileBackEndWritesPlaysAndDeletesItsFile) {
  const sys::ResourceEntry* midi = FirstTune();
  ASSERT_NE(midi, nullptr) << "no MIDI resource embedded";
  const uint16_t id = static_cast<uint16_t>(midi->id);
  MusicSystem* music = Music(1);

  // A folder that is not there: the load fails and leaves nothing behind.
  ASSERT_EQ(music->SetTempPrefix((dir + "/missing/tsm").c_str()), 1);
  MidiTrack* broken = nullptr;
  EXPECT_EQ(music->CreateTrack(&broken, id, 1), 0);

  ASSERT_EQ(music->SetTempPrefix((dir + "/tsm").c_str()), 1);
  MidiTrack* track = nullptr;
  ASSERT_EQ(music->CreateTrack(&track, id, 1), 1);
  // The path is the prefix, the id and ".mid" joined: id 3001 would give tsm3001.mid.
  const std::string file = dir + "/tsm" + std::to_string(id) + ".mid";
  EXPECT_EQ(track->tempPath, file);
  EXPECT_EQ(track->tempFileWritten, 1);
  EXPECT_EQ(sys::fs::ReadAll(file)->size(), midi->Size());
  track->PlayFromStart();
  track->PollEvents();
  EXPECT_EQ(track->started, 1);
  EXPECT_EQ(track->GetMciMode(), MCI_MODE_PLAY);
  EXPECT_EQ(track->GetSeek(), 0);

  // To the sequencer from memory: the file goes, the track is loaded again.
  EXPECT_EQ(music->SetBackEnd(0), 1);
  EXPECT_FALSE(sys::fs::Exists(file));
  EXPECT_EQ(track->tempFileWritten, 0);
  EXPECT_EQ(track->loaded, 1);
  // Switching back writes the file anew, and Unload then deletes it.
  EXPECT_EQ(music->SetBackEnd(1), 1);
  EXPECT_TRUE(sys::fs::Exists(file));
  track->Unload();
  EXPECT_FALSE(sys::fs::Exists(file));

  EXPECT_EQ(music->SetTempPrefix(std::string(300, 'a')), 1);  // any path the system takes
  EXPECT_EQ(music->SetTempPrefix(std::string(sys::fs::kMaxPathLength + 1, 'a')), 0);
}

// The sequencer's file read back: a tune file far longer than any tune, or a FIFO in its place,
// is refused without being read.
TEST_F(MusicTest, FileBackEndRefusesATuneFileThatIsNoTune) {
  const sys::ResourceEntry* midi = FirstTune();
  ASSERT_NE(midi, nullptr) << "no MIDI resource embedded";
  MusicSystem* music = Music(1);
  ASSERT_EQ(music->SetTempPrefix((dir + "/tsm").c_str()), 1);
  MidiTrack* track = nullptr;
  ASSERT_EQ(music->CreateTrack(&track, static_cast<uint16_t>(midi->id), 1), 1);
  const std::string huge = dir + "/huge.mid", fifo = dir + "/fifo.mid";
  ASSERT_TRUE(std::filesystem::copy_file(track->tempPath, huge));
  uint32_t length = 0;
  // The untouched copy must open first, so that the refusal after resizing can only come from its
  // length.
  EXPECT_EQ(track->OpenMci(huge.c_str(), &length), 1);
  // 2^32 bytes is also a length that would read as 0 if cut to 32 bits.
  std::filesystem::resize_file(huge, 1ull << 32);  // sparse
  EXPECT_EQ(track->OpenMci(huge.c_str(), &length), 0);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  // Opening a FIFO for reading normally blocks until a writer comes, so a plain open would hang
  // the test here.
  EXPECT_EQ(track->OpenMci(fifo.c_str(), &length), 0);
  std::filesystem::remove(huge);
  std::filesystem::remove(fifo);
}

TEST_F(MusicTest, FileBackEndLeavesATuneUnloadedWhenItsFileCannotBeWritten) {
  const sys::ResourceEntry* midi = FirstTune();
  ASSERT_NE(midi, nullptr) << "no MIDI resource embedded";
  const uint16_t id = static_cast<uint16_t>(midi->id);
  // Takes the fixture's own tune out of the folder that the fault run is given.
  std::filesystem::remove(tune);
  fault_run::Writer w;
  w.folder = dir;
  w.file = "tsm" + std::to_string(id) + ".mid";
  w.run = [&] {
    MusicSystem* music = Music(1);
    music->SetTempPrefix((dir + "/tsm").c_str());
    MidiTrack* track = nullptr;
    // This ends the whole process, so run needs one of its own. No TearDown follows std::exit, so
    // the track is not unloaded and a written file stays on disk.
    std::exit(music->CreateTrack(&track, id, 1) == 1 ? 0 : 3);
  };
  // Status 3 is the code run picks itself, so a failed write must come back as a refused track and
  // not as a crash.
  w.expectFailure = [](const fault_run::End& end) { EXPECT_EQ(end.status, 3); };  // no track: silence
  fault_run::ExpectWholeOrNothing(w);
}

}  // namespace
