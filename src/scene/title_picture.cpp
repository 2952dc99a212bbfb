// The title screen's animated picture: the title strip, a piece that flies in from the left and
// the emblem that slides down and then bobs with a pulse. Its idle countdown is what turns an
// untouched title screen into the demonstration.
#include "platform/display.h"
#include "platform/surface.h"
#include "scene/event_runner.h"
#include "shell/game_globals.h"

namespace {

// The pieces of the title picture, in pixels of the picture.
constexpr int32_t kPieceW = 160, kPieceH = 96;
constexpr int32_t kEmblemX = 0, kEmblemY = 0;
constexpr int32_t kMoverX = 160, kMoverY = 0;
constexpr int32_t kStripX = 0, kStripY = 96, kStripW = 480, kStripH = 128;

}  // namespace

void EventRunner::StartTitlePicture() {
  titlePhase = 0;
  titlePhaseCountdown = 300;
  titlePulse = 0;
  titlePulseDirection = 0;
  titleSlide = -256;
  titlePieceX = 80;
  titlePieceY = 64;
  titlePieceSpeed = -80;
  titleIdleCountdown = kTitleIdleSteps;
}

bool EventRunner::StepTitlePicture() {
  switch (titlePhase) {
    case 0:
    case 2:
      if (--titlePhaseCountdown < 0) ++titlePhase;
      break;
    case 1:
      titleSlide += 4;
      if (titleSlide >= 0) {
        titlePhase = 2;
        titlePhaseCountdown = 20;
      }
      break;
    case 3:
      titlePieceSpeed += 5;
      titlePieceX += 5;
      titlePieceY += titlePieceSpeed / 10;
      if (titlePieceSpeed >= 75) titlePhase = 4;
      break;
    default: break;
  }
  if (titlePulseDirection == 0) {
    if (++titlePulse >= 160) titlePulseDirection = 1;
  } else if (--titlePulse <= 0) {
    titlePulseDirection = 0;
  }
  if (titleIdleCountdown <= 0) return true;
  --titleIdleCountdown;
  return false;
}

void EventRunner::DrawTitlePicture() {
  Display* display = gg.g_Display;
  if (!titlePicture || !display || !display->backBuffer) return;
  Surface* back = display->backBuffer;
  titlePicture->BltRectTo(back, 80, 80, kStripX, kStripY, kStripW, kStripH);
  titlePicture->BltRectTo(back, titlePieceX, titlePieceY - 32, kMoverX, kMoverY, kPieceW, kPieceH);
  titlePicture->BltRectTo(back, 80, titlePulse / 10 + titleSlide + 16, kEmblemX, kEmblemY, kPieceW, kPieceH);
}
