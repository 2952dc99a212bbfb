/*
 * Collects MIDI events in any order and serialises them into a file. The adding methods build
 * finished message bytes and store them through Add with a tick and a rank; nothing is sorted
 * until Encode, which also turns absolute ticks into distances and drops repeated status bytes.
 * WriteSmf wraps each encoded track in a chunk. The ranks at one tick are 0 for meta events, 1 for
 * controllers and programs, 2 for note-offs and 3 for note-ons and other channel messages.
 */
#include "platform/formats/smf_writer.h"

#include <algorithm>

#include "platform/formats/byte_io.h"

namespace fmt {

namespace {
// Seven bits a byte, highest group first, the top bit set on all but the last byte. The groups are
// found lowest first, so they are gathered in buf and pushed in reverse: 200 gives 0x81 0x48. Five
// bytes hold any 32-bit value.
void VarLen(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t buf[5];
  int n = 0;
  buf[n++] = v & 0x7F;
  while (v >>= 7) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
  while (n) out.push_back(buf[--n]);
}

void BigEndian32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}
}  // namespace

void SmfTrack::Add(uint32_t tick, std::vector<uint8_t> bytes, uint32_t order) {
  events_.push_back({tick, std::move(bytes), order});
}

void SmfTrack::Channel(uint32_t tick, uint8_t status, uint8_t a, uint8_t b) {
  // Controllers and programs go before the notes of the same tick so that they apply to them.
  const bool setup = (status & 0xF0) == 0xB0 || (status & 0xF0) == 0xC0;
  Add(tick, {status, static_cast<uint8_t>(a & 0x7F), static_cast<uint8_t>(b & 0x7F)},
      setup ? 1 : 3);
}

void SmfTrack::Program(uint32_t tick, uint8_t channel, uint8_t program) {
  Add(tick, {static_cast<uint8_t>(0xC0 | (channel & 15)), static_cast<uint8_t>(program & 0x7F)}, 1);
}

void SmfTrack::Control(uint32_t tick, uint8_t channel, uint8_t controller, uint8_t value) {
  Channel(tick, static_cast<uint8_t>(0xB0 | (channel & 15)), controller, value);
}

void SmfTrack::Note(uint32_t tick, uint32_t length, uint8_t channel, uint8_t key,
                    uint8_t velocity) {
  // A note-off at its own note-on's tick would sort ahead of it by rank and leave the note
  // sounding.
  if (length == 0) length = 1;
  const uint8_t ch = channel & 15;
  Add(tick, {static_cast<uint8_t>(0x90 | ch), static_cast<uint8_t>(key & 0x7F),
             static_cast<uint8_t>(std::clamp<int>(velocity, 1, 127))}, 3);
  // A note-on with velocity 0 is a note-off and keeps the running status.
  Add(tick + length, {static_cast<uint8_t>(0x90 | ch), static_cast<uint8_t>(key & 0x7F), 0}, 2);
}

void SmfTrack::Tempo(uint32_t tick, uint32_t us) {
  // The tempo takes three bytes, high byte first: 500000 gives 07 A1 20.
  Add(tick, {0xFF, 0x51, 3, static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8),
             static_cast<uint8_t>(us)}, 0);
}

void SmfTrack::TimeSignature(uint32_t tick, uint8_t numerator, uint8_t denominatorPower) {
  Add(tick, {0xFF, 0x58, 4, numerator, denominatorPower, 24, 8}, 0);
}

void SmfTrack::Name(uint32_t tick, const std::string& name) {
  std::vector<uint8_t> b = {0xFF, 0x03};
  VarLen(b, static_cast<uint32_t>(name.size()));
  b.insert(b.end(), name.begin(), name.end());
  Add(tick, std::move(b), 0);
}

uint32_t SmfTrack::LastTick() const {
  uint32_t last = end_;
  for (const SmfEvent& e : events_) last = std::max(last, e.tick);
  return last;
}

std::vector<uint8_t> SmfTrack::Encode() const {
  std::vector<const SmfEvent*> sorted;
  sorted.reserve(events_.size());
  for (const SmfEvent& e : events_) sorted.push_back(&e);
  // Stable, so that events equal in tick and rank keep the order they were added in.
  std::stable_sort(sorted.begin(), sorted.end(), [](const SmfEvent* a, const SmfEvent* b) {
    return a->tick != b->tick ? a->tick < b->tick : a->order < b->order;
  });
  std::vector<uint8_t> out;
  uint32_t now = 0;
  uint8_t running = 0;
  for (const SmfEvent* e : sorted) {
    VarLen(out, e->tick - now);
    now = e->tick;
    const uint8_t status = e->bytes[0];
    if (status == 0xFF) {
      running = 0;  // meta events cancel running status for safety with strict readers
      out.insert(out.end(), e->bytes.begin(), e->bytes.end());
    } else {
      // Left out when it repeats the last one, so a note-on and its note-off can share one status
      // byte. The starting value 0 equals no channel status.
      if (status != running) out.push_back(status);
      running = status;
      out.insert(out.end(), e->bytes.begin() + 1, e->bytes.end());
    }
  }
  // With the last event at 480 and EndAt(960), the end marker gets a distance of 480.
  VarLen(out, LastTick() - now);
  out.insert(out.end(), {0xFF, 0x2F, 0x00});
  return out;
}

std::vector<uint8_t> WriteSmf(const std::vector<SmfTrack>& tracks, uint16_t division) {
  std::vector<uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  out.push_back(static_cast<uint8_t>(tracks.size() >> 8));
  out.push_back(static_cast<uint8_t>(tracks.size()));
  out.push_back(static_cast<uint8_t>(division >> 8));
  out.push_back(static_cast<uint8_t>(division));
  for (const SmfTrack& t : tracks) {
    // Encoded first because the chunk's length is written ahead of its body.
    std::vector<uint8_t> body = t.Encode();
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    BigEndian32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

}  // namespace fmt
