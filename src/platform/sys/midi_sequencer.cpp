/*
 * Plays a sequence against a millisecond clock by sending the events that have fallen due. Rebase
 * ties a clock reading to a tune position, and Poll works out its target from that pair, so errors
 * do not add up between calls. Stop leaves next_ and the position alone, so a later Play resumes
 * there.
 */
#include "platform/sys/midi_sequencer.h"

#include <algorithm>

namespace sys {
namespace {

bool IsChased(uint8_t status) {
  const uint8_t kind = status & 0xF0;
  return kind == 0xB0 || kind == 0xC0 || kind == 0xE0;  // controller, program, pitch bend
}

}  // namespace

void MidiSequencer::SetSequence(const MidiSequence* sequence) {
  if (playing_ && synth_) synth_->AllNotesOff(true);
  sequence_ = sequence;
  next_ = 0;
  positionUs_ = baseUs_ = 0;
  position_ = 0;
  rebase_ = playing_ = started_ = ended_ = false;
}

void MidiSequencer::Seek(int32_t musicTime) {
  const int32_t to = std::clamp(musicTime, 0, Length());
  position_ = to;
  positionUs_ = sequence_ ? sequence_->MusicTimeToUs(to) : 0;
  next_ = 0;
  if (playing_) rebase_ = true;
  if (!sequence_) return;
  const auto& events = sequence_->Events();
  // Events at the point itself are played, not chased.
  next_ = static_cast<size_t>(
      std::lower_bound(events.begin(), events.end(), to,
                       [](const MidiEvent& e, int32_t t) { return e.musicTime < t; }) -
      events.begin());
  if (!synth_) return;
  synth_->AllNotesOff(true);
  synth_->Reset();
  // Replayed in order from the start of the tune, after the reset, so the latest value of each
  // controller is the one that stays.
  for (size_t i = 0; i < next_; ++i) {
    if (IsChased(events[i].status)) synth_->Send(events[i].status, events[i].data1, events[i].data2);
  }
}

void MidiSequencer::Play(uint32_t nowMs) {
  playing_ = true;
  // The position is not rewound: after an end, without a Seek, the next Poll ends the tune again.
  started_ = ended_ = false;
  Rebase(nowMs);
}

void MidiSequencer::Stop() {
  if (playing_ && synth_) synth_->AllNotesOff(true);
  playing_ = false;
  rebase_ = false;
}

void MidiSequencer::Rebase(uint32_t nowMs) {
  baseMs_ = nowMs;
  baseUs_ = positionUs_;
  rebase_ = false;
}

void MidiSequencer::Poll(uint32_t nowMs) {
  if (!playing_) return;
  if (rebase_) Rebase(nowMs);
  started_ = true;
  // The tick wraps; a time before the start counts as the start.
  const int32_t elapsedMs = std::max(static_cast<int32_t>(nowMs - baseMs_), 0);
  const int64_t target = baseUs_ + static_cast<int64_t>(elapsedMs) * 1000;
  if (sequence_) {
    const auto& events = sequence_->Events();
    while (next_ < events.size() && events[next_].us <= target) {
      const MidiEvent& e = events[next_++];
      if (synth_) synth_->Send(e.status, e.data1, e.data2);
    }
  }
  positionUs_ = std::max(positionUs_, target);
  // At zero elapsed time the exact position of a Seek stands; going through microseconds and back
  // could round it one unit down.
  if (elapsedMs > 0 && sequence_) {
    position_ = std::max(position_, std::min(sequence_->UsToMusicTime(positionUs_), Length()));
  }
  const bool allSent = !sequence_ || next_ >= sequence_->Events().size();
  const int64_t endUs = sequence_ ? sequence_->LengthUs() : 0;
  // The last channel event can come before the end of track, so the remaining time has to pass
  // too.
  if (allSent && positionUs_ >= endUs) {
    position_ = Length();
    playing_ = false;
    ended_ = true;
    if (synth_) synth_->AllNotesOff(false);  // notes left on by the file decay naturally
  }
}

}  // namespace sys
