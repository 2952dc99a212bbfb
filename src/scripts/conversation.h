// A conversation as data: its lines in order, each with who says it, how, the mark held over the
// speaker while it is read and the turn made before it; one function plays them. A mark on
// several lines in a row of the same speaker is held once over all of them and dropped after the
// last, so a table never pairs a hold with a drop by hand. A mark that stays up over somebody
// else's lines is kept by its row and dropped by the row the table names.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "scripts/talk_lines.h"

class Entity;
class EventRunner;

namespace talk {

// Who says a line: the heroine, the narrator, or one of the cast the lines are played with, by
// its place in the cast. A speaker who is not there (null, or past the cast given) says nothing.
enum class Who : uint8_t {
  kHeroine,   // the heroine, whoever plays her at the time of the line
  kNarrator,  // no speaker: narration at the window's fixed place
  kFirst,     // the cast given to Play, in its order
  kSecond,
  kThird,
  kFourth,
  kFifth,
};

// How the line is shown.
enum class Way : uint8_t {
  kSays,    // speech in a balloon over the speaker, brought into view first (talk::Say)
  kThinks,  // a thought balloon over the speaker (talk::Thinks)
  kPlain,   // the window's own speech over the speaker, the camera left where it is, narration
            // when the speaker is not there (steps::Line)
  kPlainThinks,  // as kPlain, in a thought balloon
  kRunOn,        // typed without waiting for the key, the next line going on with it (talk::SayRunOn)
  kOnSamePage,   // added to the page of the line before, then waiting (talk::SayOnSamePage)
};

// How long a line's mark stays over its speaker.
enum class Hold : uint8_t {
  kLine,     // while the line is read (and over the speaker's next rows of the same mark)
  kKeep,     // from this line on, over whatever rows follow, until a row drops it (Line::drops)
  kFlash,    // shown as the line begins and left to go by itself
  kPlayOut,  // played to its end before the line is shown
};

// A turn made just before the line (an absent actor does not turn).
enum class Turn : uint8_t {
  kNone,           // nobody turns
  kHeroineAround,  // the heroine turns round
  kSpeakerAround,  // the speaker turns round
  kHeroineLeft,    // the heroine faces left
  kHeroineRight,   // the heroine faces right
  kSpeakerLeft,    // the speaker faces left
  kSpeakerRight,   // the speaker faces right
};

struct Line {
  Who who;
  const char* text;
  Mark mark = kNoMark;      // held over the speaker while the line is read
  Turn turn = Turn::kNone;  // made before the line
  Way way = Way::kSays;
  const char* plate = nullptr;  // another name plate than the speaker's own (such as "？？？？")
  Hold hold = Hold::kLine;
  std::optional<Who> drops = {};  // whose mark is taken away once this line has been read
};

// A row in the window's own speech, for scenes that leave the camera where it is.
constexpr Line Plain(Who who, const char* text, Mark mark = kNoMark, Hold hold = Hold::kLine,
                     const char* plate = nullptr) {
  return {.who = who, .text = text, .mark = mark, .way = Way::kPlain, .plate = plate, .hold = hold};
}

// The lines in order, with the cast that kFirst, kSecond ... stand for. Each line waits until it
// has been read; the window stays open after the last.
void Play(EventRunner& runner, std::span<const Line> lines, std::initializer_list<Entity*> cast = {});

}  // namespace talk
