/*
 * Turns the bytes of a Standard MIDI File into a time-ordered event list and a tempo map, and
 * converts between microseconds and music time. Parse checks the header, then feeds each track
 * chunk to one MidiParser, which gathers events and tempo changes in ticks across tracks. Build
 * runs once, after the last track, because a tempo change in one track moves the events of the
 * others. It completes the tempo map before placing any event, since TickToUs reads that map.
 */
#include "platform/sys/midi_sequence.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace sys {
namespace {

// A bounds-checked big-endian reader: every read past the end fails and leaves ok false.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool ok() const { return ok_; }
  size_t left() const { return size_ - pos_; }
  const uint8_t* here() const { return data_ + pos_; }

  uint8_t U8() {
    if (pos_ >= size_) return Fail();
    return data_[pos_++];
  }
  uint32_t Be(int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | U8();
    return v;
  }
  // A variable-length quantity: at most four bytes (28 bits), as the file format allows.
  uint32_t Vlq() {
    // Each byte adds seven bits and a clear top bit ends the number: 0x81 0x48 gives 1 * 128 + 72
    // = 200. A fourth byte with its top bit still set is a failure.
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t b = U8();
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    return Fail();
  }
  void Skip(uint32_t n) {
    if (n > left()) {
      Fail();
      return;
    }
    pos_ += n;
  }

 private:
  // Moving to the end makes every later U8 fail too, so a caller can read several fields and test
  // ok() once.
  uint8_t Fail() {
    ok_ = false;
    pos_ = size_;
    return 0;
  }
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
};

struct RawEvent {
  uint64_t tick;
  uint8_t status, data1, data2;
};

struct RawTempo {
  uint64_t tick;
  uint32_t usPerQuarter;
};

int DataBytes(uint8_t status) {
  const uint8_t kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

}  // namespace

class MidiParser {
 public:
  // The last tick whose music time still fits an int32_t; the casts in Build rely on it. With 96
  // ticks a quarter it is 2147483647 * 96 / 768 = 268435455.
  explicit MidiParser(uint16_t division)
      : maxTick_(static_cast<uint64_t>(INT32_MAX) * division / MidiSequence::kUnitsPerQuarter) {}

  // One "MTrk" chunk's body. Running status carries across meta and system-exclusive events,
  // as many writers expect.
  bool Track(const uint8_t* data, uint32_t size, std::string* error) {
    Reader r(data, size);
    uint64_t tick = 0;
    uint8_t running = 0;
    while (r.left() > 0) {
      tick += r.Vlq();
      if (!r.ok()) return Error(error, "truncated delta time");
      if (tick > maxTick_) return Error(error, "tune too long");
      // Meta events and the end of track count here too, so silence after the last note is part of
      // the length.
      lastTick_ = std::max(lastTick_, tick);
      uint8_t status = r.U8();
      if (!r.ok()) return Error(error, "truncated event");
      if (status == 0xFF) {
        const uint8_t type = r.U8();
        const uint32_t len = r.Vlq();
        if (!r.ok() || len > r.left()) return Error(error, "truncated meta event");
        if (type == 0x2F) return true;  // end of track: anything after it is ignored
        if (type == 0x51 && len == 3) {
          const uint8_t* t = r.here();
          // Three bytes, high one first: 07 A1 20 is 500000 microseconds a quarter. Zero is
          // refused because UsToMusicTime divides by this value.
          const uint32_t us = (t[0] << 16) | (t[1] << 8) | t[2];
          if (us == 0) return Error(error, "tempo of zero");
          tempo_.push_back({tick, us});
        }
        r.Skip(len);
        continue;
      }
      if (status == 0xF0 || status == 0xF7) {
        const uint32_t len = r.Vlq();
        r.Skip(len);
        if (!r.ok()) return Error(error, "truncated system-exclusive event");
        continue;
      }
      if (status >= 0xF0) return Error(error, "system message in a track");
      uint8_t first;
      if (status & 0x80) {
        running = status;
        first = r.U8();
      } else {
        // A byte below 0x80 here is already the first data byte of a repeated status: after 90 3C
        // 40, a delta time and 3E 40 make another note-on.
        if (!running) return Error(error, "data byte without a status");
        first = status;
        status = running;
      }
      const uint8_t second = DataBytes(status) == 2 ? r.U8() : 0;
      if (!r.ok()) return Error(error, "truncated channel event");
      if ((first | second) & 0x80) return Error(error, "bad data byte");
      events_.push_back({tick, status, first, second});
    }
    return true;  // a track without an end-of-track event ends with its chunk
  }

  void Build(MidiSequence& seq, uint16_t division) {
    seq.division_ = division;
    std::stable_sort(tempo_.begin(), tempo_.end(),
                     [](const RawTempo& a, const RawTempo& b) { return a.tick < b.tick; });
    // The map starts with the default of 500000 microseconds a quarter at tick 0, so TickToUs has
    // a point to work from; a tempo change at tick 0 overwrites it.
    seq.tempo_.assign(1, {});
    for (const RawTempo& t : tempo_) {
      auto& last = seq.tempo_.back();
      if (t.tick == last.tick) {
        last.usPerQuarter = t.usPerQuarter;  // the later of two changes at one tick wins
      } else {
        // TickToUs sees only the changes before this one, which is why they are sorted first. At
        // 96 ticks a quarter, a first change at tick 192 lands at 192 * 500000 / 96 = 1000000
        // microseconds.
        const int64_t us = std::llround(seq.TickToUs(static_cast<double>(t.tick)));
        seq.tempo_.push_back({t.tick, us, t.usPerQuarter});
      }
    }
    // Tracks were read in order, so a stable sort keeps ties in track order.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const RawEvent& a, const RawEvent& b) { return a.tick < b.tick; });
    seq.events_.reserve(events_.size());
    for (const RawEvent& e : events_) {
      MidiEvent out;
      out.us = std::llround(seq.TickToUs(static_cast<double>(e.tick)));
      out.musicTime = static_cast<int32_t>(e.tick * MidiSequence::kUnitsPerQuarter / division);
      out.status = e.status;
      out.data1 = e.data1;
      out.data2 = e.data2;
      seq.events_.push_back(out);
    }
    seq.length_ = static_cast<int32_t>(lastTick_ * MidiSequence::kUnitsPerQuarter / division);
  }

 private:
  static bool Error(std::string* error, const char* what) {
    if (error) *error = what;
    return false;
  }
  uint64_t maxTick_;
  uint64_t lastTick_ = 0;
  std::vector<RawEvent> events_;
  std::vector<RawTempo> tempo_;
};

std::unique_ptr<MidiSequence> MidiSequence::Parse(const uint8_t* data, uint32_t size,
                                                  std::string* error) {
  auto fail = [error](const char* what) {
    if (error) *error = what;
    return nullptr;
  };
  if (!data) return fail("no data");
  Reader r(data, size);
  // Fourteen bytes are the id, the length and three two-byte header fields, so the fixed reads
  // below cannot run out.
  if (size < 14 || std::memcmp(data, "MThd", 4) != 0) return fail("not a Standard MIDI File");
  r.Skip(4);
  const uint32_t headerSize = r.Be(4);
  if (headerSize < 6 || headerSize > r.left()) return fail("bad header");
  const uint32_t format = r.Be(2);
  const uint32_t tracks = r.Be(2);
  const uint32_t division = r.Be(2);
  r.Skip(headerSize - 6);
  if (format > 1) return fail("only formats 0 and 1 are played");
  if (tracks == 0 || (format == 0 && tracks != 1)) return fail("bad track count");
  if (division & 0x8000) return fail("time-code division is not supported");
  if (division == 0) return fail("division of zero");

  MidiParser parser(static_cast<uint16_t>(division));
  uint32_t found = 0;
  while (found < tracks) {
    if (r.left() < 8) return fail("file ends before its last track");
    char id[4];
    std::memcpy(id, r.here(), 4);
    r.Skip(4);
    const uint32_t chunkSize = r.Be(4);
    if (chunkSize > r.left()) return fail("chunk runs past the end of the file");
    if (std::memcmp(id, "MTrk", 4) == 0) {
      // Track reads through its own Reader, so r stays at the chunk's start until the Skip below,
      // even when the track ended early.
      if (!parser.Track(r.here(), chunkSize, error)) return nullptr;
      ++found;
    }
    r.Skip(chunkSize);  // unknown chunks are skipped, as the format asks
  }
  auto seq = std::unique_ptr<MidiSequence>(new MidiSequence());
  parser.Build(*seq, static_cast<uint16_t>(division));
  return seq;
}

// The governing tempo is the last one at or before the tick. With 500000 from tick 0 and 250000
// from tick 192 at division 96, tick 288 gives 1000000 + 96 * 250000 / 96 = 1250000.
double MidiSequence::TickToUs(double tick) const {
  auto it = std::upper_bound(tempo_.begin(), tempo_.end(), tick,
                             [](double t, const TempoPoint& p) { return t < static_cast<double>(p.tick); });
  const TempoPoint& p = *(it == tempo_.begin() ? it : it - 1);
  return static_cast<double>(p.us) +
         (tick - static_cast<double>(p.tick)) * p.usPerQuarter / division_;
}

int64_t MidiSequence::MusicTimeToUs(int32_t musicTime) const {
  if (musicTime <= 0 || division_ == 0) return 0;
  const double tick = static_cast<double>(musicTime) * division_ / kUnitsPerQuarter;
  return std::llround(TickToUs(tick));
}

int32_t MidiSequence::UsToMusicTime(int64_t us) const {
  if (us <= 0 || division_ == 0) return 0;
  auto it = std::upper_bound(tempo_.begin(), tempo_.end(), us,
                             [](int64_t u, const TempoPoint& p) { return u < p.us; });
  const TempoPoint& p = *(it == tempo_.begin() ? it : it - 1);
  const double tick = static_cast<double>(p.tick) +
                      static_cast<double>(us - p.us) * division_ / p.usPerQuarter;
  // The small addition keeps a whole unit that floating point left a hair short, such as
  // 767.9999999, from being floored to 767.
  const double units = std::floor(tick * kUnitsPerQuarter / division_ + 1e-6);
  return units >= INT32_MAX ? INT32_MAX : static_cast<int32_t>(units);
}

}  // namespace sys
