#include "scene/windows/message_window.h"

#include <cstdlib>
#include <cstring>

#include "platform/wave_sound.h"
#include "scene/events/event_runner.h"
#include "core/story_observer.h"
#include "core/game_globals.h"
#include "core/sound_list.h"
#include "core/system_settings.h"
#include "world/camera.h"
#include "world/entity.h"

namespace {

// A line holds 24 characters; a 25th only when it may not begin the next line.
constexpr int32_t kMaxColumn = 24;
constexpr int32_t kHangColumn = TypedLine::kChars;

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
  size_t i = 0;
  while (src && src[i]) {
    const size_t n = static_cast<uint8_t>(src[i]) >= 0x80 && src[i + 1] ? 2 : 1;
    if (i + n >= size) break;
    std::memcpy(dest + i, src + i, n);
    i += n;
  }
  dest[i] = 0;
}

// The characters still to type on the current line, from cell `from` up to the next "#n" or
// the end (control pairs skipped), at most `limit` of them.
int32_t Upcoming(const GlyphText& text, uint32_t from, const char* (&out)[kHangColumn + 1], int32_t limit) {
  int32_t n = 0;
  for (uint32_t i = from; i < text.count && n < limit;) {
    const char* g = text.cells[i].glyph;
    if (g[0] == '#' && g[1] == 0) {
      if (i + 1 < text.count && text.cells[i + 1].glyph[0] == 'n') break;
      i += 2;
      continue;
    }
    out[n++] = g;
    ++i;
  }
  return n;
}

// How many of the characters from cell `from` on still go on the line that holds `column` of
// them (the last `lastGlyph`, null on an empty line), by the Japanese line rule: a character
// that may not begin a line hangs as the 25th, and where that is not enough the break moves
// back until the next line begins, and this one ends, with a character allowed there. When no
// place keeps the rule the line breaks at 24. More than zero when all of them fit.
int32_t LineRoom(const GlyphText& text, uint32_t from, int32_t column, const char* lastGlyph) {
  const char* next[kHangColumn + 1];
  const int32_t n = Upcoming(text, from, next, kHangColumn + 1);
  int32_t room = kMaxColumn - column < 0 ? 0 : kMaxColumn - column;
  if (n <= room) return n;
  if (!MayBeginLine(next[room]) && column + room < kHangColumn) ++room;
  if (room >= n) return room;
  int32_t r = room;
  while (r > 0 && (!MayBeginLine(next[r]) || !MayEndLine(next[r - 1]))) --r;
  if (r > 0) return r;
  const bool breakNow = column > 0 && MayBeginLine(next[0]) && (!lastGlyph || MayEndLine(lastGlyph));
  // Nowhere keeps the rule: the plain break (with its hanging character, if any).
  return breakNow ? 0 : room;
}

bool MoreOnLine(const GlyphText& text, uint32_t from) {
  const char* next[kHangColumn + 1];
  return Upcoming(text, from, next, 1) > 0;
}

bool BreakFollows(const GlyphText& text, uint32_t from) {
  return from + 1 < text.count && text.cells[from].glyph[0] == '#' && text.cells[from].glyph[1] == 0 &&
         text.cells[from + 1].glyph[0] == 'n';
}

}  // namespace

MessageWindow::MessageWindow() : text(cells_, kCells) {
  for (int i = 0; i < kLineBuffers; ++i) lineBuffers[i] = &lineStore_[i];
}

void MessageWindow::Say(const char* message, Entity* who, const char* plate, COLORREF plateColour,
                        int32_t voiceValue, int32_t waitForKey, int32_t newPage) {
  Story().OnSay(*this, message, who, plate);
  if (who != lastSpeaker || !who) {
    lastSpeaker = who;
    openDelay.Start(kOpenFrames);
  }
  speaker = who;
  lastTypeTime = nextDelay = now = 0;
  silent = thought = 0;
  blink = 0;
  fixed = 0;
  switch (gg.g_SystemSettings[core::SystemSettings::kMessageSpeed]) {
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
  typedIndex = text.count;
  text.Append(message, 1);
  waitingMark = 0;
  advanceMode = waitForKey ? AdvanceMode::kKey : AdvanceMode::kNone;
  if (!plate || !plate[0]) {
    hasNamePlate = 0;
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

void MessageWindow::AppendText(const char* message, int32_t clear) {
  if (clear) ClearText();
  typedIndex = text.count;
  text.Append(message, 1);
  waitingMark = 0;
}

void MessageWindow::ClearText() {
  text.Clear();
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

void MessageWindow::TypeNext(int32_t instant) {
  COLORREF colour = kGrey;
  if (typedIndex < text.count && text.cells[typedIndex].glyph[0] == '#' && text.cells[typedIndex].glyph[1] == 0) {
    ++typedIndex;
    const char letter = typedIndex < text.count ? text.cells[typedIndex].glyph[0] : 0;
    if (letter == 'b') colour = kBlue;
    if (letter == 'n') CloseLine();
    ++typedIndex;
  }
  if (typedIndex >= text.count) return;

  // Text added to a full line (AppendText) begins the next one.
  if (column > 0 && LineRoom(text, typedIndex, column, lineBuffers[line - 1]->chars[column - 1].glyph) == 0)
    CloseLine();
  const GlyphCell& cell = text.cells[typedIndex++];

  TypedChar& c = lineBuffers[line - 1]->chars[column];
  std::memcpy(c.glyph, cell.glyph, sizeof c.glyph);
  std::memcpy(c.reading, cell.reading, sizeof c.reading);
  c.rubyShift = cell.rubyShift;
  c.colour = colour;
  c.byteLength = cell.glyph[1] ? 2 : 1;
  ++column;
  // The line closes as soon as its last character is typed; one that ends the text at the
  // 24th column closes as well, but not one that a "#n" closes next.
  const bool full = MoreOnLine(text, typedIndex) ? LineRoom(text, typedIndex, column, c.glyph) == 0
                                                 : column >= kMaxColumn && !BreakFollows(text, typedIndex);
  if (column >= kHangColumn || full) CloseLine();

  if (!silent && !thought && !instant) PlayTypeSound();
  nextDelay = static_cast<uint32_t>(typingMs * PauseFactor(cell.glyph));
}

void MessageWindow::PlayTypeSound() {
  const bool high = voice > 4000;
  SoundList* list = gg.g_SoundSlots[high ? kSoundTypingHigh : kSoundTyping];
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
  if (std::abs(dx) + std::abs(dy) > 9600) return;
  WaveSound* s = list->Next();
  if (!s) return;
  s->Stop();
  s->SetPitch(pitch);
  s->SetVolume(0);
  s->SetPan(dx * 2000 / 6400);
  s->Play();
}

bool MessageWindow::Step(const EventRunner& runner) {
  if (openDelay.elapsed < openDelay.length) {
    ++openDelay.elapsed;
    return false;
  }
  // The demonstrations never stop on a message: nothing is typed and the wait ends at once.
  if (gg.g_GameMode != kGameModePlay) return runner.Playing().waitState == WaitState::kMessage;
  blink = static_cast<int16_t>(blink >= 39 ? 0 : blink + 1);
  if (AllTyped()) {
    switch (advanceMode) {
      case AdvanceMode::kKey:
        waitingMark = 1;
        if (!runner.IsAdvancePressed(1) && !Answers().AdvancePage(*this)) return false;
        break;
      case AdvanceMode::kCountdown:
        if (countdown > 0) {
          --countdown;
          return false;
        }
        break;
      default: break;
    }
    return runner.Playing().waitState == WaitState::kMessage;
  }
  if (advanceMode != AdvanceMode::kCountdown && runner.IsAdvancePressed(1)) {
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
