// One tune of the music system. It is loaded on demand, played from its start point, stopped
// and unloaded; its status (started, ended, loops) is polled once per logic step. A tune that
// cannot be loaded or played reports started and ended at its first poll, so nobody waits for it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dx_node.h"

class MusicSystem;

inline constexpr uint32_t MCI_MODE_NOT_READY = 524;
inline constexpr uint32_t MCI_MODE_STOP = 525;
inline constexpr uint32_t MCI_MODE_PLAY = 526;

class MidiTrack : public DxNode {
 public:
  ~MidiTrack() override;
  int32_t Init(MusicSystem* owner, const char* fileName, uint16_t resourceId, int32_t fromResource, int32_t loadNow);
  int32_t EnsureLoaded();
  // The two halves of a load, for callers that set `loaded` themselves; 1 or 0.
  int32_t LoadSegment(uint32_t* length);
  int32_t WriteTempAndOpenMci(uint32_t* length);
  int32_t OpenMci(const char* path, uint32_t* length);
  void SetStartPoint(int32_t musicTime);
  // Makes the track current, clears its status and plays it from its start point.
  void PlayFromStart();
  // Back end 0: plays the tune from the start point without touching the current track or the
  // status (the resume after a pause).
  void PlaySegment();
  void ReleaseSegmentState();
  int32_t MciPlayFromStart();
  void Stop();
  void Unload();
  void Release() override;
  void CloseMci();
  void ReleaseSegment();
  void ResetPlayState();
  uint32_t GetMciMode() const;
  int32_t IsPlaying() const;
  // The music time reached (back end 0); 0 on the other back ends.
  int32_t GetSeek() const;
  void PollEvents();

  int32_t resumeTime = 0;
  int32_t startPoint = 0;
  std::string tempPath;
  int32_t tempFileWritten = 0;
  MusicSystem* owner = nullptr;
  const uint8_t* segment = nullptr;  // the tune's bytes (back end 0)
  uint32_t segmentSize = 0;
  uint32_t segmentState = 0;  // non-zero while a play of the segment is under way
  int32_t backEnd = 2;
  int32_t wasLoaded = 0;
  std::string fileName;
  uint16_t resourceId = 0;
  int32_t fromResource = 0;
  uint32_t mciDevice = 0;
  uint32_t length = 0;  // back end 0: music time; back end 1: milliseconds
  int32_t started = 0, ended = 0, loopCount = 0, paused = 0, loaded = 0;
  int32_t failed = 0;  // the last play found nothing to play

 private:
  // Puts this tune into the owner's sequencer; false when it does not parse.
  bool Cue(const uint8_t* data, uint32_t size);
  std::vector<uint8_t> fileData_;  // a tune read from a file
  std::vector<uint8_t> mciData_;   // back end 1: the bytes of the opened file
};
