// The pieces every conversation is made of: the opening that brings speaker and heroine face to
// face, the kinds of line (speech, the heroine's own, narration, thoughts) and the emotion marks
// over a head. Each line shows the runner's message window and waits until it has been read.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "world/effect_kinds.h"

class Effect;
class Entity;
class EventRunner;

namespace talk {

// Emotion marks shown over a speaker's head: the effect kinds of the marks, by their names.
using Mark = EffectKind;
inline constexpr Mark kNoMark{};  // no mark
using EffectKind::kSweat, EffectKind::kIdea, EffectKind::kSurprise, EffectKind::kFlyingDrops, EffectKind::kPuffs,
    EffectKind::kPuzzled, EffectKind::kSweatStays, EffectKind::kHeart, EffectKind::kSong, EffectKind::kSilentSweat;

// When the speaker's head would sit above the view, the camera climbs until a balloon fits over
// it; it never scrolls down.
void FrameSpeaker(EventRunner& runner, const Entity* speaker);
// The usual start of a talk with a person: framing, then both turn toward each other.
void OpenTalk(EventRunner& runner, Entity* speaker);

// A line over the speaker with its name plate, colour and voice. Every line over a speaker
// with a body begins with the speaker in view: the camera glides there first when needed.
void Say(EventRunner& runner, Entity* speaker, const char* text);
// A line over the speaker under another name plate (its colour and voice are its own): "？？？？"
// while the heroine does not know who is speaking.
void SayAs(EventRunner& runner, Entity* speaker, const char* plate, const char* text);
// A line typed without waiting for the key; the next one goes on with it on the same page.
void SayRunOn(EventRunner& runner, Entity* speaker, const char* text);
void SayOnSamePage(EventRunner& runner, Entity* speaker, const char* text);
// A voice without a body on screen: the window at its fixed place with the plate, colour and
// voice given, waiting for the key.
void SayUnseen(EventRunner& runner, const char* plate, int32_t colour, int32_t voice, const char* text);
// The window closed between two parts of a conversation.
void CloseWindow(EventRunner& runner);
// A line over the speaker that ends once it is typed, for a question asked right after it.
void Ask(EventRunner& runner, Entity* speaker, const char* text);
// Both turn toward each other, with no framing.
void FaceEachOther(Entity* speaker);
// A line of the heroine (nothing when there is no heroine).
void HeroineSays(EventRunner& runner, const char* text);
// Narration: no speaker, no name plate, no blip, at the window's fixed place.
void Narrate(EventRunner& runner, const char* text);
// Narration of a format with one "%s" filled in (cut short rather than overrun).
void NarrateFormat(EventRunner& runner, const char* format, const char* item);
// The heroine thinking to herself: her line in a thought balloon.
void HeroineThinks(EventRunner& runner, const char* text);
// Any speaker thinking to itself (a cat, a spirit): the line in a thought balloon.
void Thinks(EventRunner& runner, Entity* speaker, const char* text);

// A mark held over the lines that follow; DropMark takes it away at once.
Effect* HoldMark(Entity* entity, Mark mark);
void DropMark(Entity* entity);
// A mark played to its end before the script goes on.
void PlayMark(EventRunner& runner, Entity* entity, Mark mark);
// A mark that goes by itself while the next line is already shown.
void FlashMark(EventRunner& runner, Entity* entity, Mark mark);
// The same mark over each of them (the absent skipped), all played out together.
void PlayMarks(EventRunner& runner, std::initializer_list<Entity*> entities, Mark mark);

}  // namespace talk
