/*
 * Holds the installed observer and answers; each pointer starts at a static default object, so
 * Story and Answers can return a reference without a check.
 */
#include "core/story_observer.h"

#include "core/game_globals.h"

namespace {

StoryObserver g_silentObserver;
ScriptedAnswers g_noAnswers;
StoryObserver* g_observer = &g_silentObserver;
ScriptedAnswers* g_answers = &g_noAnswers;

}  // namespace

StoryObserver& Story() { return *g_observer; }
void SetStoryObserver(StoryObserver* observer) { g_observer = observer ? observer : &g_silentObserver; }
ScriptedAnswers& Answers() { return *g_answers; }
void SetScriptedAnswers(ScriptedAnswers* answers) { g_answers = answers ? answers : &g_noAnswers; }

// A null track gives -1 even when a music slot is null too.
int32_t MusicSlotOf(const MidiTrack* track) {
  for (int i = 0; i < kMusicSlots; ++i)
    if (track && gg.g_MusicSlots[i] == track) return i;
  return -1;
}
