// Background music. Back ends: 0 the system layer's sequencer and synthesizer, playing the tune
// from memory; 1 a ".mid" file written into the user-data folder and played from that file;
// 2 silence, where every tune starts and ends at once. Music time is 768 units per quarter note.
#pragma once
#include <cstdint>
#include <string>

#include "platform/dx_node.h"
#include "platform/win_types.h"

namespace sys {
class MidiPlayer;
}
class SoundSystem;
class MidiTrack;

class MusicSystem : public DxNode {
 public:
  ~MusicSystem() override;
  int32_t Init(HWND window, SoundSystem* soundSystem, int32_t backEnd);
  void Release() override;
  // 1 on success; 0 when back end 0 could not be started: music then stays silent (back end 2).
  int32_t SetBackEnd(int32_t backEnd);
  void SetCurrentTrack(MidiTrack* track);
  int32_t CreateTrack(MidiTrack** out, uint16_t resourceId, int32_t loadNow);
  // Sets tempPrefix; 0 when it is longer than any path the system takes (the tunes of back end 1
  // then fail to load).
  int32_t SetTempPrefix(const std::string& prefix);

  // The sequencer that back ends 0 and 1 play through; one tune at a time.
  sys::MidiPlayer* performance = nullptr;
  int32_t loader = 0;
  uint32_t prepareTime = 0;
  SoundSystem* soundSystem = nullptr;
  HWND window = nullptr;
  int32_t backEnd = 2;
  std::string tempPrefix;  // the tune files' path up to the resource id ("/…/usr/tsm")
  // Back end 1: the tune file that could not be written and why ("cannot write PATH: cause"),
  // empty while every one was.
  std::string fileError;
  MidiTrack* currentTrack = nullptr;
  // The track whose tune the sequencer holds now.
  MidiTrack* playerTrack = nullptr;

 private:
  int32_t CreatePerformance();
  void ClosePerformance();
};
