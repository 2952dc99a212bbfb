// The title picture's phases, its pulse and its pieces on the back buffer.
#include "scene/title/title_picture.h"

#include "platform/display.h"
#include "platform/image_data.h"
#include "platform/surface.h"
#include "core/key_colour.h"

namespace {

// The pieces of the title picture, in pixels of the picture.
constexpr int32_t kPieceW = 160, kPieceH = 96;
// Source corners: emblem and mover lie side by side in the top 96 lines, with the strip below
// them.
constexpr int32_t kEmblemX = 0, kEmblemY = 0;
constexpr int32_t kMoverX = 160, kMoverY = 0;
constexpr int32_t kStripX = 0, kStripY = 96, kStripW = 480, kStripH = 128;
constexpr uint32_t kPictureBitmap = 841;

}  // namespace

// From -256 the slide takes 64 steps of 4 to reach 0.
void TitlePicture::Start() {
  phase = 0;
  phaseCountdown = 300;
  pulse = 0;
  pulseDirection = 0;
  slide = -256;
  pieceX = 80;
  pieceY = 64;
  pieceSpeed = -80;
  idleCountdown = kIdleSteps;
}

// Advances one step and returns true once the idle count is used up. Phase 4 holds the pieces
// still while the pulse goes on.
bool TitlePicture::Step() {
  switch (phase) {
    case 0:
    case 2:
      if (--phaseCountdown < 0) ++phase;
      break;
    case 1:
      slide += 4;
      if (slide >= 0) {
        phase = 2;
        phaseCountdown = 20;
      }
      break;
    case 3:
      // The piece flies an arc of 31 steps: pieceY rises from 64 to 8 and returns to 64, while
      // pieceX goes from 80 to 235.
      pieceSpeed += 5;
      pieceX += 5;
      pieceY += pieceSpeed / 10;
      if (pieceSpeed >= 75) phase = 4;
      break;
    default: break;
  }
  // Swings between 0 and 160, which Draw turns into 0 to 16 pixels.
  if (pulseDirection == 0) {
    if (++pulse >= 160) pulseDirection = 1;
  } else if (--pulse <= 0) {
    pulseDirection = 0;
  }
  if (idleCountdown <= 0) return true;
  --idleCountdown;
  return false;
}

void TitlePicture::Draw(Display* display) const {
  if (!picture_ || !display || !display->backBuffer) return;
  Surface* back = display->backBuffer;
  // Later pieces cover earlier ones, so the strip goes first.
  picture_->BltRectTo(back, 80, 80, kStripX, kStripY, kStripW, kStripH);
  picture_->BltRectTo(back, pieceX, pieceY - 32, kMoverX, kMoverY, kPieceW, kPieceH);
  picture_->BltRectTo(back, 80, pulse / 10 + slide + 16, kEmblemX, kEmblemY, kPieceW, kPieceH);
}

void TitlePicture::LoadPicture(Display* display) {
  // Frees an earlier picture first; if loading fails, picture_ stays null and Draw does nothing.
  FreePicture(display);
  ImageData image;
  if (display && image.LoadBitmapResource(kPictureBitmap)) {
    Surface* made = nullptr;
    if (display->CreateSurfaceFromImage(&made, &image, {.keyColour = kKeyColour}) && made) picture_ = made;
  }
  image.Free();
}

void TitlePicture::FreePicture(Display* display) {
  if (picture_ && display) display->DestroyChild(picture_->indexInParent);
  picture_ = nullptr;
}
