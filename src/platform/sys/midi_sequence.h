// A parsed Standard MIDI File (formats 0 and 1, metrical division): the channel events of all
// tracks merged in time order, and the tempo map that places them in microseconds.
// Music time is 768 units per quarter note whatever the file's own division.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sys {

struct MidiEvent {
  int64_t us = 0;         // from the start of the tune, through the tempo map
  int32_t musicTime = 0;  // 768 units per quarter note
  uint8_t status = 0;     // a channel message: 0x80..0xEF
  uint8_t data1 = 0;
  uint8_t data2 = 0;
};

class MidiSequence {
 public:
  static constexpr int32_t kUnitsPerQuarter = 768;

  // Null (and a reason in error) when the data is not a file this sequencer can play; never
  // reads outside data[0, size).
  static std::unique_ptr<MidiSequence> Parse(const uint8_t* data, uint32_t size, std::string* error);

  const std::vector<MidiEvent>& Events() const { return events_; }
  // Music time of the last event of any kind (the latest end of track, usually).
  int32_t Length() const { return length_; }
  int64_t LengthUs() const { return MusicTimeToUs(length_); }

  int64_t MusicTimeToUs(int32_t musicTime) const;
  int32_t UsToMusicTime(int64_t us) const;  // rounded down

 private:
  struct TempoPoint {
    uint64_t tick = 0;
    int64_t us = 0;
    uint32_t usPerQuarter = 500000;
  };
  double TickToUs(double tick) const;

  uint16_t division_ = 0;  // ticks per quarter note in the file
  std::vector<TempoPoint> tempo_;  // sorted by tick; the first at tick 0
  std::vector<MidiEvent> events_;
  int32_t length_ = 0;

  friend class MidiParser;
};

}  // namespace sys
