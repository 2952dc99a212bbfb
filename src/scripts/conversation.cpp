// The player of conversation tables.
#include "scripts/conversation.h"

#include "actors/player.h"
#include "scripts/scene_steps.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace talk {

namespace {

// Plays a conversation table row by row: Play finds the speaker, makes the turn, puts up the mark,
// shows the text and then takes the mark down. Speakers are looked up afresh for each row, and a
// place past the end of the cast gives null, as the narrator does. SharesMark is asked from both
// sides, by PutUpMark looking back and by Play looking ahead, so each hold over a run of rows
// meets one drop.
Entity* Speaker(Who who, std::initializer_list<Entity*> cast) {
  if (who == Who::kHeroine) return GetPlayer();
  if (who == Who::kNarrator) return nullptr;
  const size_t place = static_cast<size_t>(who) - static_cast<size_t>(Who::kFirst);
  return place < cast.size() ? cast.begin()[place] : nullptr;
}

void MakeTurn(Turn turn, Entity* speaker) {
  Entity* heroine = GetPlayer();
  switch (turn) {
    case Turn::kNone: return;
    case Turn::kHeroineAround: if (heroine) heroine->TurnAround(); return;
    case Turn::kSpeakerAround: if (speaker) speaker->TurnAround(); return;
    case Turn::kHeroineLeft: if (heroine) heroine->facing = 0; return;
    case Turn::kHeroineRight: if (heroine) heroine->facing = 1; return;
    case Turn::kSpeakerLeft: if (speaker) speaker->facing = 0; return;
    case Turn::kSpeakerRight: if (speaker) speaker->facing = 1; return;
  }
}

void Show(EventRunner& runner, const Line& line, Entity* speaker) {
  // The window's own speech narrates when there is no speaker.
  if (line.way == Way::kPlain || line.way == Way::kPlainThinks) {
    steps::Line(runner, speaker, line.text, line.plate, line.way == Way::kPlainThinks);
    return;
  }
  // Tests who, not a null speaker: an absent cast member must not have the line read out as
  // narration. A plate counts only for kSays and the plain ways.
  if (line.who == Who::kNarrator) {
    Narrate(runner, line.text);
    return;
  }
  switch (line.way) {
    case Way::kSays:
      if (line.plate) SayAs(runner, speaker, line.plate, line.text);
      else Say(runner, speaker, line.text);
      return;
    case Way::kThinks: Thinks(runner, speaker, line.text); return;
    case Way::kRunOn: SayRunOn(runner, speaker, line.text); return;
    case Way::kOnSamePage: SayOnSamePage(runner, speaker, line.text); return;
    // Both have returned above; they are listed so that the switch names every Way.
    case Way::kPlain:
    case Way::kPlainThinks: return;
  }
}

// The same mark goes on over the neighbouring line when that line has the same speaker and both
// hold it for their line only.
bool SharesMark(const Line& a, const Line& b) {
  return a.mark != kNoMark && a.mark == b.mark && a.who == b.who && a.hold == Hold::kLine && b.hold == Hold::kLine;
}

void PutUpMark(EventRunner& runner, const Line& line, Entity* speaker, const Line* before) {
  if (line.mark == kNoMark) return;
  switch (line.hold) {
    case Hold::kLine:
      // With three rows of one speaker and mark, the first holds it, the second and third skip
      // this, and Play drops it after the third.
      if (!before || !SharesMark(*before, line)) HoldMark(speaker, line.mark);
      return;
    // Nothing here takes this mark down again; a later row has to name its owner in drops.
    case Hold::kKeep: HoldMark(speaker, line.mark); return;
    case Hold::kFlash: FlashMark(runner, speaker, line.mark); return;
    case Hold::kPlayOut: PlayMark(runner, speaker, line.mark); return;
  }
}

}  // namespace

void Play(EventRunner& runner, std::span<const Line> lines, std::initializer_list<Entity*> cast) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    Entity* speaker = Speaker(line.who, cast);
    MakeTurn(line.turn, speaker);
    PutUpMark(runner, line, speaker, i == 0 ? nullptr : &lines[i - 1]);
    Show(runner, line, speaker);
    // Runs after Show, so the mark stays up while the line is read. The length test comes first to
    // keep lines[i + 1] inside the table.
    if (line.mark != kNoMark && line.hold == Hold::kLine && (i + 1 == lines.size() || !SharesMark(line, lines[i + 1])))
      DropMark(speaker);
    // The owner is looked up in the cast, since it may be someone other than this row's speaker.
    if (line.drops) DropMark(Speaker(*line.drops, cast));
  }
}

}  // namespace talk
