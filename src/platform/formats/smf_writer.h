// Writing Standard MIDI Files (format 1): one track of events at absolute times each.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fmt {

struct SmfEvent {
  uint32_t tick = 0;
  std::vector<uint8_t> bytes;  // a channel message, or 0xFF, type, length, data of a meta event
  uint32_t order = 0;          // ties at one tick: lower first (note-offs before note-ons)
};

class SmfTrack {
 public:
  void Channel(uint32_t tick, uint8_t status, uint8_t a, uint8_t b);  // 3-byte messages
  void Program(uint32_t tick, uint8_t channel, uint8_t program);
  void Control(uint32_t tick, uint8_t channel, uint8_t controller, uint8_t value);
  // A note from tick for length ticks; channel 0-15.
  void Note(uint32_t tick, uint32_t length, uint8_t channel, uint8_t key, uint8_t velocity);
  void Tempo(uint32_t tick, uint32_t microsPerQuarter);
  void TimeSignature(uint32_t tick, uint8_t numerator, uint8_t denominatorPower);
  void Name(uint32_t tick, const std::string& name);
  // Extends the track so that its end-of-track event falls at least at tick.
  void EndAt(uint32_t tick) { if (tick > end_) end_ = tick; }

  uint32_t LastTick() const;
  // The track's chunk body: the events in time order with running status, then end of track.
  std::vector<uint8_t> Encode() const;

 private:
  void Add(uint32_t tick, std::vector<uint8_t> bytes, uint32_t order);
  std::vector<SmfEvent> events_;
  uint32_t end_ = 0;
};

// A whole format-1 file ("MThd" then one "MTrk" per track).
std::vector<uint8_t> WriteSmf(const std::vector<SmfTrack>& tracks, uint16_t division);

}  // namespace fmt
