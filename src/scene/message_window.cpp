/*
 * Types a message into the window one character at a time, with a short sound for each, and tells
 * the event runner when its wait for the message is over. Say resets the typing state and appends
 * the message to the text cells; Step then calls TypeNext whenever the current delay has run out.
 * TypeNext moves characters from the cells into the line buffers, and CloseLine scrolls those
 * buffers when the window is full. typedIndex is the shared position: cells before it have been
 * dealt with, cells from it on are still to come.
 */
#include "scene/message_window.h"

#include <cstdlib>
#include <cstring>

#include "platform/wave_sound.h"
#include "scene/event_runner.h"
#include "scene/story_observer.h"
#include "shell/game_globals.h"
#include "shell/sound_list.h"
#include "shell/system_settings.h"
#include "world/camera.h"
#include "world/entity.h"

namespace {

// Characters in a full line; a space, comma or full stop may still hang on as a 25th.
constexpr int32_t kMaxColumn = 24;
constexpr int kBlipSlot = 0, kHighBlipSlot = 1;

bool Is(const char* glyph, uint8_t lead, uint8_t trail) {
  return static_cast<uint8_t>(glyph[0]) == lead && static_cast<uint8_t>(glyph[1]) == trail;
}

// The pause class of a character: 0 after a full-width space, 2 after a comma, 4 after a full
// stop, "!" or "?", 1 after anything else.
int32_t PauseFactor(const char* glyph) {
  if (Is(glyph, 0x81, 0x40)) return 0;                                                // full-width space
  if (Is(glyph, 0x81, 0x41)) return 2;                                                // ten (comma)
  if (Is(glyph, 0x81, 0x42) || Is(glyph, 0x81, 0x49) || Is(glyph, 0x81, 0x48)) return 4;  // maru, ! and ?
  return 1;
}

// Copies a zero-terminated text into a buffer of size bytes, cut before a character that would
// not fit whole.
void CopyCut(char* dest, size_t size, const char* src) {
  // One byte is kept for the terminator: with size 8 and 6 bytes copied, a two-byte character is
  // dropped because 6 + 2 leaves no room for the zero. A null source gives an empty text.
  size_t i = 0;
  while (src && src[i]) {
    const size_t n = static_cast<uint8_t>(src[i]) >= 0x80 && src[i + 1] ? 2 : 1;
    if (i + n >= size) break;
    std::memcpy(dest + i, src + i, n);
    i += n;
  }
  dest[i] = 0;
}

}  // namespace

// The lines are reached through pointers so that scrolling can reorder them without copying their
// characters.
MessageWindow::MessageWindow() : text(cells_, kCells) {
  for (int i = 0; i < kLineBuffers; ++i) lineBuffers[i] = &lineStore_[i];
}

void MessageWindow::Say(const char* message, Entity* who, const char* plate, COLORREF plateColour,
                        int32_t voiceValue, int32_t waitForKey, int32_t newPage) {
  Story().OnSay(*this, message, who, plate);
  // The opening delay runs only when the speaker changes or there is none; a further message from
  // the same speaker starts typing at once.
  if (who != lastSpeaker || !who) {
    lastSpeaker = who;
    openDelay.Start(kOpenFrames);
  }
  speaker = who;
  // A lastTypeTime of 0 makes Step type the first character without waiting.
  lastTypeTime = nextDelay = now = 0;
  silent = thought = 0;
  blink = 0;
  fixed = 0;
  switch (gg.g_SystemSettings[shell::SystemSettings::kMessageSpeed]) {
    case 1: typingMs = 100; break;
    case 2: typingMs = 80; break;
    case 3: typingMs = 60; break;
    default: break;
  }
  if (!who) {
    fixed = 1;
    fixedX = 72;
    fixedY = 64;
  }
  if (newPage) ClearText();
  // Taken before the append, so typing starts at the new message even when the old page is kept.
  typedIndex = text.count;
  text.Append(message, 1);
  waitingMark = 0;
  advanceMode = waitForKey ? ADVANCE_KEY : ADVANCE_NONE;
  if (!plate || !plate[0]) {
    hasNamePlate = 0;
    // A name plate takes the place of one line of text: four lines without it, three with it.
    lines = 4;
  } else {
    hasNamePlate = 1;
    nameColour = plateColour;
    CopyCut(name, sizeof name, plate);
    lines = 3;
  }
  voice = voiceValue;
}

void MessageWindow::Speak(const char* message, Entity& who, int32_t waitForKey) {
  Say(message, &who, who.name, who.nameColour, who.voice, waitForKey, kNewPage);
}

// Adds text under the present speaker, voice and way of advancing, which Say would set anew.
void MessageWindow::AppendText(const char* message, int32_t clear) {
  if (clear) ClearText();
  typedIndex = text.count;
  text.Append(message, 1);
  waitingMark = 0;
}

void MessageWindow::ClearText() {
  text.Clear();
  // line counts from 1 and column from 0, hence the line - 1 wherever a buffer is picked.
  line = 1;
  column = 0;
  typedIndex = 0;
}

void MessageWindow::SetFixedPosition(int32_t x, int32_t y, int32_t useDefaultX) {
  fixed = 1;
  fixedY = y;
  fixedX = useDefaultX ? 72 : x;
}

void MessageWindow::SetLayout(int32_t lineCount) {
  // Kept within 1 and kLineBuffers because line, which indexes the buffers, may grow as far as
  // lines.
  lines = static_cast<int16_t>(lineCount < 1 ? 1 : lineCount > kLineBuffers ? kLineBuffers : lineCount);
  // A layout made smaller than the lines already typed keeps typing on its last line.
  if (line > lines) line = lines;
}

void MessageWindow::CloseLine() {
  lineBuffers[line - 1]->count = static_cast<uint16_t>(column);
  ++line;
  if (line > lines) {
    TypedLine* oldest = lineBuffers[0];
    for (int i = 1; i < lines; ++i) lineBuffers[i - 1] = lineBuffers[i];
    lineBuffers[lines - 1] = oldest;
    --line;
  }
  column = 0;
}

// Handles a leading "#" code and then types one character in the same call. "#b" colours just that
// character blue, "#n" starts a new line before it, and other letters are skipped without effect.
void MessageWindow::TypeNext(int32_t instant) {
  COLORREF colour = kGrey;
  if (typedIndex < text.count && text.cells[typedIndex].glyph[0] == '#' && text.cells[typedIndex].glyph[1] == 0) {
    ++typedIndex;
    const char letter = typedIndex < text.count ? text.cells[typedIndex].glyph[0] : 0;
    if (letter == 'b') colour = kBlue;
    if (letter == 'n') CloseLine();
    ++typedIndex;
  }
  // The code may have been the last thing in the text, leaving no character to type.
  if (typedIndex >= text.count) return;

  const GlyphCell& cell = text.cells[typedIndex++];
  const int32_t nextClass = typedIndex < text.count ? PauseFactor(text.cells[typedIndex].glyph) : 1;

  TypedChar& c = lineBuffers[line - 1]->chars[column];
  std::memcpy(c.glyph, cell.glyph, sizeof c.glyph);
  std::memcpy(c.reading, cell.reading, sizeof c.reading);
  c.rubyShift = cell.rubyShift;
  c.colour = colour;
  c.byteLength = cell.glyph[1] ? 2 : 1;
  ++column;
  // After the 24th character the line stays open if a space, comma, full stop, "!" or "?" comes
  // next, so that none of these begins a line.
  if (column > kMaxColumn || (column == kMaxColumn && nextClass == 1)) CloseLine();

  if (!silent && !thought && !instant) PlayTypeSound();
  // At 80 ms a full stop holds the next character back for 320 ms; after a full-width space there
  // is no delay.
  nextDelay = static_cast<uint32_t>(typingMs * PauseFactor(cell.glyph));
}

void MessageWindow::PlayTypeSound() {
  // Voices above 4000 use the second sound list with the pitch lowered by 3000, so 4500 plays
  // there at 1500.
  const bool high = voice > 4000;
  SoundList* list = gg.g_SoundSlots[high ? kHighBlipSlot : kBlipSlot];
  if (!list) return;
  const int32_t pitch = high ? voice - 3000 : voice;
  if (!speaker) {
    WaveSound* s = list->Next();
    if (!s) return;
    s->SetPitch(pitch);
    s->SetVolume(0);
    s->SetPan(0);
    s->Play();
    return;
  }
  const Camera* cam = gg.g_Camera;
  const int32_t cx = cam ? cam->viewX + cam->viewWidth / 2 : 0;
  const int32_t cy = cam ? cam->viewY + cam->viewHeight / 2 : 0;
  const int32_t dx = speaker->x - cx, dy = speaker->y - cy;
  // Too far from the middle of the view to be heard; checked before a sound is taken from the
  // list.
  if (std::abs(dx) + std::abs(dy) > 9600) return;
  WaveSound* s = list->Next();
  if (!s) return;
  s->Stop();
  s->SetPitch(pitch);
  s->SetVolume(0);
  // The pan follows the horizontal distance: a speaker 3200 units to the right gives 1000.
  s->SetPan(dx * 2000 / 6400);
  s->Play();
}

// True ends the runner's wait, and only if it is waiting for a message. At most one character is
// typed per step unless the player hurries the text.
bool MessageWindow::Step(const EventRunner& runner) {
  if (openDelay.elapsed < openDelay.length) {
    ++openDelay.elapsed;
    return false;
  }
  // The demonstrations never stop on a message: nothing is typed and the wait ends at once.
  if (gg.g_GameMode != 0) return runner.waitState == WaitState::kMessage;
  blink = static_cast<int16_t>(blink >= 39 ? 0 : blink + 1);
  if (AllTyped()) {
    switch (advanceMode) {
      case ADVANCE_KEY:
        waitingMark = 1;
        if (!runner.IsAdvancePressed(1) && !Answers().AdvancePage(*this)) return false;
        break;
      case ADVANCE_COUNTDOWN:
        if (countdown > 0) {
          --countdown;
          return false;
        }
        break;
      default: break;
    }
    return runner.waitState == WaitState::kMessage;
  }
  // A press during typing fills in the rest without sound. Returning false keeps the same press
  // from also turning the page in this step; a message on a countdown cannot be hurried.
  if (advanceMode != ADVANCE_COUNTDOWN && runner.IsAdvancePressed(1)) {
    while (!AllTyped()) TypeNext(1);
    return false;
  }
  now = gg.g_FrameTime;
  if (lastTypeTime == 0 || now - lastTypeTime >= nextDelay) {
    lastTypeTime = now;
    TypeNext(0);
  }
  return false;
}
