// The title screen's animated picture: the title strip, a piece that flies in from the left and
// the emblem that slides down and then bobs with a pulse. The director owns one; its frame
// routine steps and draws it while the overlay is the title picture. Its idle countdown is what
// turns an untouched title screen into the demonstration.
#pragma once
#include <cstdint>

class Display;
class Surface;

class TitlePicture {
 public:
  static constexpr int32_t kIdleSteps = 6500;

  // The animation from its first phase and the idle countdown full.
  void Start();
  // One logic step; true once the idle countdown has run out (it ends the title's waits).
  bool Step();
  void Draw(Display* display) const;
  // The picture's surface, made from its bitmap (none when the bitmap or the display is missing)
  // and freed again by the title menu.
  void LoadPicture(Display* display);
  void FreePicture(Display* display);
  bool HasPicture() const { return picture_ != nullptr; }
  // F2 on the title: the countdown ends at once.
  void EndIdle() { idleCountdown = 0; }
  bool IdleRanOut() const { return idleCountdown <= 0; }

  int16_t pulseDirection = 0;  // 0 rising, 1 falling
  int32_t pulse = 0;           // 0..160
  int32_t slide = 0;           // -256..0 pixels
  int32_t pieceX = 0, pieceY = 0;
  int32_t pieceSpeed = 0;
  int32_t phase = 0;  // 0..4
  int32_t phaseCountdown = 0;
  int32_t idleCountdown = 0;

 private:
  Surface* picture_ = nullptr;
};
