// The speech balloon of every conversation, narration and notice: it floats over (or under) the
// actor who speaks, or stands at a fixed place, shows an optional name plate, types its text a
// character at a time with a blip at the speaker's voice pitch, wraps lines at 24 characters
// by the Japanese line rule (a 25th that may not begin a line hangs; else the break moves back),
// scrolls when its lines are full and draws ruby readings over the words that have
// them. The event runner owns one; a script makes it the active window
// (EventRunner::ShowMessageWindow), fills it with Say and runs frames until it has been read.
#pragma once
#include <cstdint>

#include "platform/win_types.h"
#include "scene/windows/glyph_text.h"

class DeviceContext;
class Display;
class Entity;
using HDC = DeviceContext*;
class EventRunner;

// A counter over the frames an opening lasts.
struct DelayCounter {
  int32_t elapsed = 0;
  int32_t length = 0;
  void Start(int32_t frames) {
    elapsed = 0;
    length = frames;
  }
};

// One typed character, copied out of the glyph text so that a typed line outlives it.
struct TypedChar {
  char glyph[3];
  char reading[9];
  int32_t rubyShift;
  COLORREF colour;
  int32_t byteLength;  // 1 or 2
};

struct TypedLine {
  static constexpr int kChars = 25;
  uint16_t count = 0;  // written when the line is closed
  TypedChar chars[kChars] = {};
};

class MessageWindow {
 public:
  // How a typed-out message ends.
  enum class AdvanceMode : int32_t {
    kNone = 0,       // it is finished once typed
    kKey = 1,        // it waits for the advance input
    kCountdown = 2,  // it waits out its countdown, the advance input neither hurrying nor ending it
  };
  static constexpr uint32_t kCells = 256;
  static constexpr int kLineBuffers = 6;
  static constexpr int32_t kOpenFrames = 20;
  static constexpr int32_t kWidth = 496;
  static constexpr COLORREF kGrey = 0x606060, kBlue = 0xFF0000;
  // Say's waitForKey.
  static constexpr int32_t kWaitForKey = 1;  // once typed, the message waits for the advance input
  static constexpr int32_t kNoKeyWait = 0;   // once typed, the message is finished (captions, questions)
  // Say's newPage.
  static constexpr int32_t kNewPage = 1;   // the old lines are cleared first
  static constexpr int32_t kSamePage = 0;  // the text goes on after the old lines
  // The blip pitch of narration, notices and captions: nobody's voice.
  static constexpr int32_t kNarrationVoice = -1000;

  MessageWindow();
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  // A new message: text (Shift-JIS; "#n" breaks the line, "#b" shows the next character in
  // blue), over speaker (null: at the fixed place, no tail), with a name plate when name is not
  // empty, typed at the message-speed setting with blips at the voice pitch; waitForKey waits
  // for the advance input once typed; newPage clears the old lines first (kWaitForKey or
  // kNoKeyWait, kNewPage or kSamePage). The opening plays
  // again unless the same speaker spoke last.
  void Say(const char* text, Entity* speaker, const char* name, COLORREF nameColour, int32_t voice,
           int32_t waitForKey, int32_t newPage);
  // Narration, a notice or a question's line: Say at the fixed place with no speaker, no name
  // plate and the narration voice, on a new page.
  void Narrate(const char* narration, int32_t waitForKey) {
    Say(narration, nullptr, "", 0, kNarrationVoice, waitForKey, kNewPage);
  }
  // A line of that speaker (not null) under the speaker's own name plate, colour and voice, on a
  // new page.
  void Speak(const char* text, Entity& speaker, int32_t waitForKey);
  // Adds text to be typed (with clear, on an empty window) and leaves everything else alone.
  void AppendText(const char* text, int32_t clear);
  // Empties the text and restarts the lines.
  void ClearText();
  void SetFixedPosition(int32_t x, int32_t y, int32_t useDefaultX);
  // The lines shown (scripts use 3 or 4); kept within the line buffers.
  void SetLayout(int32_t lineCount);
  void PlayTypeSound();
  // Types at most one control pair and one character; instant types without a blip.
  void TypeNext(int32_t instant);
  // One logic step of the active window; true when the message is finished (its wait may end).
  bool Step(const EventRunner& runner);
  // Draws the window on the display's back buffer; viewWidth is the visible width in tenths of
  // a pixel.
  void Draw(Display* display, int32_t viewWidth);

  // The name plate's text colour on that display's back buffer: the name colour, or a darker
  // shade of it that keeps its contrast with the paper.
  COLORREF PlateColour(HDC dc, const Display* display) const;

  // The lines typed so far on screen, top line first (count: the typed characters of it).
  const TypedLine& Line(int i) const { return *lineBuffers[i]; }
  int32_t LineCount(int i) const { return i + 1 == line ? column : lineBuffers[i]->count; }
  bool AllTyped() const { return typedIndex >= text.count; }

  int16_t lines = 4;
  char name[256] = {};
  int32_t hasNamePlate = 0;
  GlyphText text;
  Entity* lastSpeaker = nullptr;
  uint32_t typedIndex = 0;
  int16_t line = 1;
  int16_t column = 0;
  uint32_t lastTypeTime = 0;
  uint32_t nextDelay = 0;
  uint32_t now = 0;
  AdvanceMode advanceMode = AdvanceMode::kNone;
  COLORREF nameColour = 0;
  int32_t voice = 0;
  int32_t waitingMark = 0;
  int16_t blink = 0;
  int32_t countdown = 0;
  int32_t fixed = 0;
  int32_t fixedX = 72, fixedY = 64;
  Entity* speaker = nullptr;
  DelayCounter openDelay;
  TypedLine* lineBuffers[kLineBuffers] = {};
  int32_t silent = 0;
  int32_t thought = 0;
  int32_t typingMs = 80;

 private:
  void CloseLine();
  GlyphCell cells_[kCells] = {};
  TypedLine lineStore_[kLineBuffers];
};

// One row of a window frame from the interface sheet: left, middle and right pieces (cells 34 +
// the index), the middle repeated over width, all height pixels high.
void DrawFrameRow(Display* display, int32_t leftCell, int32_t middleCell, int32_t rightCell, int32_t x, int32_t y,
                  int32_t width, int32_t height);
// A whole window frame at (left, top), width x height pixels, grown from 64 x 64 about its centre
// while the delay runs; true once it is fully open (its contents are drawn only then).
bool DrawOpeningFrame(Display* display, int32_t left, int32_t top, int32_t width, int32_t height,
                      const DelayCounter& delay);
