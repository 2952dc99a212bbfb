/*
 * Loads a tune's bytes from a resource or a file and plays them through the one sequencer its
 * owner holds. Loading only parses the bytes, to check them and learn the length; the sequencer
 * gets them when a play cues the track, and owner->playerTrack then says whose tune it holds.
 * Stopping, unloading and querying therefore compare playerTrack with this track first, so that
 * one track does not disturb or report another's tune. Polling turns the sequencer's state into
 * the started and ended flags.
 */
#include "platform/midi_track.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/host_tick.h"
#include "platform/music_system.h"
#include "platform/sys/files.h"
#include "platform/sys/midi.h"
#include "platform/sys/midi_sequence.h"
#include "platform/sys/resources.h"

namespace {

// A tune file longer than this is refused unread: the game's own tunes are a few tens of kilobytes.
constexpr uint32_t kMaxTuneFileSize = 4u << 20;

std::optional<std::vector<uint8_t>> ReadTuneFile(const std::string& path) {
  auto bytes = sys::fs::ReadAll(path, kMaxTuneFileSize + 1);
  // The limit passed to the read is one byte above the maximum, so 4194304 bytes are accepted
  // while 4194305 show that the file is too long.
  if (bytes && bytes->size() > kMaxTuneFileSize) return std::nullopt;
  return bytes;
}

// Both counters hand out non-zero numbers, because 0 in a track means no device or no play; they
// skip 0 when they wrap.
uint32_t g_nextMciDevice = 1;
uint32_t g_nextSegmentState = 1;

// What the sequencer device would have said, where a debugger would have shown it.
void ReportMciError(const char* what, const std::string& detail) {
  std::fprintf(stderr, "MCI: %s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
}

}  // namespace

MidiTrack::~MidiTrack() { Release(); }

int32_t MidiTrack::Init(MusicSystem* musicOwner, const char* file, uint16_t id, int32_t isResource,
                        int32_t loadNow) {
  owner = musicOwner;
  resourceId = id;
  fromResource = isResource;
  // A track without an owner has no sequencer to reach, so it becomes a silent one.
  backEnd = owner ? owner->backEnd : 2;
  fileName = file ? file : "";
  // Without loadNow the result is 1 even for a tune that does not exist; the failure then shows at
  // the first EnsureLoaded.
  if (loadNow) return EnsureLoaded();
  return 1;
}

int32_t MidiTrack::EnsureLoaded() {
  if (loaded) return 1;
  ResetPlayState();
  // Back end 2 takes neither branch below and so counts as loaded without holding any data.
  int32_t ok = 1;
  if (backEnd == 0) ok = LoadSegment(&length);
  if (backEnd == 1) ok = fromResource ? WriteTempAndOpenMci(&length) : OpenMci(fileName.c_str(), &length);
  loaded = ok ? 1 : 0;
  return loaded;
}

int32_t MidiTrack::LoadSegment(uint32_t* outLength) {
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  if (fromResource) {
    sys::ResourceView view;
    if (!sys::FindResource("MIDI", resourceId, view)) return 0;
    data = view.data;
    size = view.size;
  } else {
    auto bytes = ReadTuneFile(fileName);
    if (!bytes) return 0;
    // segment will point into this vector, so it must stay unchanged until ReleaseSegment clears
    // both. A resource tune is not copied: segment points at the resource's own bytes.
    fileData_ = std::move(*bytes);
    data = fileData_.data();
    size = static_cast<uint32_t>(fileData_.size());
  }
  auto sequence = sys::MidiSequence::Parse(data, size, nullptr);
  if (!sequence) {
    fileData_.clear();
    return 0;
  }
  segment = data;
  segmentSize = size;
  if (outLength) *outLength = static_cast<uint32_t>(sequence->Length());
  return 1;
}

int32_t MidiTrack::WriteTempAndOpenMci(uint32_t* outLength) {
  sys::ResourceView view;
  if (!sys::FindResource("MIDI", resourceId, view)) return 0;
  // The prefix is the user-data folder's absolute path and "tsm": without it there is no place
  // the game may write to.
  if (!owner || owner->tempPrefix.empty()) return 0;
  tempPath = owner->tempPrefix + std::to_string(resourceId) + ".mid";
  std::string error;
  if (!sys::fs::WriteAllAtomic(tempPath, view.data, view.size, &error)) {
    ReportMciError("cannot write the tune's file", error);
    // Kept for the start-up's message: the cause is the disk or the folder, not the device.
    if (owner->fileError.empty()) owner->fileError = error;
    return 0;
  }
  // Set before the open, because CloseMci deletes the file only when this flag is set; a tune that
  // fails to parse would otherwise leave its file behind.
  tempFileWritten = 1;
  if (!OpenMci(tempPath.c_str(), outLength)) {
    CloseMci();  // closes what was opened and deletes the file
    return 0;
  }
  return 1;
}

int32_t MidiTrack::OpenMci(const char* path, uint32_t* outLength) {
  if (!path || !path[0]) return 0;
  auto bytes = ReadTuneFile(path);
  if (!bytes) {
    ReportMciError("cannot open", path);
    return 0;
  }
  std::string error;
  auto sequence = sys::MidiSequence::Parse(bytes->data(), static_cast<uint32_t>(bytes->size()), &error);
  if (!sequence) {
    ReportMciError("not a MIDI file", error);
    return 0;
  }
  // Kept for MciPlayFromStart, which cues these bytes and does not read the file again.
  mciData_ = std::move(*bytes);
  mciDevice = g_nextMciDevice++;
  if (g_nextMciDevice == 0) g_nextMciDevice = 1;
  // Microseconds become milliseconds: 2500000 gives 2500.
  if (outLength) *outLength = static_cast<uint32_t>(sequence->LengthUs() / 1000);
  return 1;
}

void MidiTrack::SetStartPoint(int32_t musicTime) {
  if (backEnd == 0) startPoint = musicTime;
}

bool MidiTrack::Cue(const uint8_t* data, uint32_t size) {
  if (!owner || !owner->performance || !data) return false;
  sys::MidiPlayer& player = *owner->performance;
  // A replay of the tune already in the sequencer needs no second load; the callers seek back to
  // the start themselves.
  if (owner->playerTrack == this && player.IsLoaded()) return true;
  // Cleared before the load, so that after a failed one no track claims the sequencer.
  owner->playerTrack = nullptr;
  if (!player.Load(data, size)) return false;
  owner->playerTrack = this;
  return true;
}

void MidiTrack::PlayFromStart() {
  // Must come before the play: it stops the current track, which on a replay is this one, and
  // would otherwise silence the tune just started.
  if (owner) owner->SetCurrentTrack(this);
  ResetPlayState();
  resumeTime = 0;
  failed = 0;
  if (backEnd == 0) PlaySegment();
  if (backEnd == 1) MciPlayFromStart();
}

void MidiTrack::PlaySegment() {
  ReleaseSegmentState();
  failed = 0;
  if (backEnd != 0) return;
  // A failed cue only sets the flag; PollEvents turns it into started and ended.
  if (!loaded || !Cue(segment, segmentSize)) {
    failed = 1;
    return;
  }
  owner->performance->Seek(startPoint);
  owner->performance->Play(HostTickMs());
  // Taken only once the play has begun, since Stop, IsPlaying and PollEvents read a non-zero value
  // as a play under way.
  segmentState = g_nextSegmentState++;
  if (g_nextSegmentState == 0) g_nextSegmentState = 1;
}

void MidiTrack::ReleaseSegmentState() { segmentState = 0; }

int32_t MidiTrack::MciPlayFromStart() {
  failed = 0;
  if (!mciDevice || !Cue(mciData_.data(), static_cast<uint32_t>(mciData_.size()))) {
    ReportMciError("play failed", mciDevice ? "" : "no device open");
    failed = 1;
    return 0;
  }
  owner->performance->Seek(0);
  owner->performance->Play(HostTickMs());
  return 1;
}

// Stops the sequencer only while it holds this track's tune. playerTrack stays set, so the next
// Cue can reuse the tune if it is still loaded.
void MidiTrack::Stop() {
  const bool inPlayer = owner && owner->performance && owner->playerTrack == this;
  if (backEnd == 0) {
    if (segmentState && inPlayer) owner->performance->Stop();
    ReleaseSegmentState();
  }
  if (backEnd == 1 && mciDevice && inPlayer) owner->performance->Stop();
}

void MidiTrack::Unload() {
  // Done while the track still has its data and play state, because SetCurrentTrack calls Stop on
  // it.
  if (owner && owner->currentTrack == this) owner->SetCurrentTrack(nullptr);
  if (!loaded) return;
  ResetPlayState();
  if (backEnd == 1) CloseMci();
  if (backEnd == 0) ReleaseSegment();
  loaded = 0;
}

void MidiTrack::Release() {
  Unload();
  // A track that was never loaded may still hold a half-finished temporary file or the player.
  CloseMci();
  // Both clean-ups run whatever the back end is, and each clears only what is set. The owner is
  // dropped after them, as they reach the sequencer through it.
  ReleaseSegment();
  owner = nullptr;
}

void MidiTrack::CloseMci() {
  // The sequencer gives the tune up before its bytes are cleared below.
  if (owner && owner->playerTrack == this && owner->performance) {
    owner->performance->Stop();
    owner->performance->Unload();
    owner->playerTrack = nullptr;
  }
  mciDevice = 0;
  mciData_.clear();
  if (tempFileWritten) {
    sys::fs::Remove(tempPath);
    tempFileWritten = 0;
  }
}

void MidiTrack::ReleaseSegment() {
  ReleaseSegmentState();
  if (owner && owner->playerTrack == this && owner->performance) {
    owner->performance->Stop();
    owner->performance->Unload();
    owner->playerTrack = nullptr;
  }
  segment = nullptr;
  segmentSize = 0;
  fileData_.clear();
}

void MidiTrack::ResetPlayState() { started = ended = loopCount = paused = 0; }

uint32_t MidiTrack::GetMciMode() const {
  if (!mciDevice) return MCI_MODE_NOT_READY;
  const bool playing = owner && owner->performance && owner->playerTrack == this && owner->performance->IsPlaying();
  return playing ? MCI_MODE_PLAY : MCI_MODE_STOP;
}

int32_t MidiTrack::IsPlaying() const {
  // The silent back end answers 1 although nothing sounds; its end is seen only through
  // PollEvents.
  if (backEnd == 2) return 1;
  if (backEnd == 1) return GetMciMode() == MCI_MODE_PLAY;
  return segmentState && owner && owner->performance && owner->playerTrack == this &&
         owner->performance->IsPlaying();
}

int32_t MidiTrack::GetSeek() const {
  if (backEnd != 0 || !owner || !owner->performance || owner->playerTrack != this) return 0;
  return owner->performance->Position();
}

void MidiTrack::PollEvents() {
  // Covers the silent back end and a failed play alike, so a wait for the end finishes at this
  // poll.
  if (failed || backEnd == 2) {
    started = ended = 1;
    return;
  }
  const bool inPlayer = owner && owner->performance && owner->playerTrack == this;
  // Runs before the state is read below, so that the flags reflect the current tick.
  if (inPlayer) owner->performance->Poll(HostTickMs());
  if (backEnd == 1) {
    const bool playing = GetMciMode() == MCI_MODE_PLAY;
    // Start and end are never set in the same poll here: the first sets started, and a later one
    // that finds the tune silent sets ended. Back end 0 may set both at once.
    if (!started) {
      // A tune over before the first poll counts as started, so that its end is seen next.
      if (playing || (inPlayer && owner->performance->HasStarted())) started = 1;
    } else if (!playing) {
      ended = 1;
    }
    return;
  }
  if (segmentState && inPlayer) {
    if (owner->performance->HasStarted()) started = 1;
    if (owner->performance->HasEnded()) ended = 1;
  }
}
