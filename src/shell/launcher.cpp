/*
 * Paints a start window with three buttons into a plain pixel buffer and turns mouse and key
 * events into a launch result. RunLauncher owns the loop: it renders and presents when the focus
 * has changed, then passes each event to Handle until a result of 0 or more comes back. The focus
 * is the one piece of state that Handle and Render share. ButtonRect serves both the hit test and
 * the drawing, so the clickable area and the painted button cannot drift apart.
 */
#include "shell/launcher.h"

#include <memory>
#include <string>

#include "platform/image_data.h"
#include "platform/sys/host.h"
#include "platform/sys/keycodes.h"
#include "platform/sys/text.h"
#include "core/game_globals.h"
#include "texts/startup.h"
#include "texts/sys.h"

namespace startup {
namespace {

constexpr uint32_t kFace = 0xD4D0C8, kLight = 0xFFFFFF, kShadow = 0x808080, kDark = 0x404040, kText = 0x000000;
// The launcher's picture (24 bits) and where it stands.
constexpr uint32_t kPictureBitmap = 151;
// The button row is as wide as the picture: 3 * 150 + 2 * 15 = 480, so both run from x 20 to 500.
// Change a width or the gap and this alignment goes.
constexpr int32_t kPictureX = 20, kPictureY = 16, kPictureW = 480, kPictureH = 384;
constexpr int32_t kVersionY = 410, kCopyrightY = 432;
constexpr int32_t kButtonY = 464, kButtonW = 150, kButtonH = 36, kButtonGap = 15;

const char* ButtonText(int32_t b) {
  return b == 0 ? texts::startup::BUTTON_FULL : b == 1 ? texts::startup::BUTTON_WINDOW : texts::startup::BUTTON_QUIT;
}

// Borrows the caller's pixels, which must already hold kWidth * kHeight entries; nothing here
// resizes them.
struct Canvas {
  std::vector<uint32_t>& px;
  void Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t c) {
    // Clipped to the window on all four sides, so a rectangle partly outside is cut and one of no
    // width or height draws nothing.
    for (int32_t j = std::max(0, y); j < std::min(Launcher::kHeight, y + h); ++j)
      for (int32_t i = std::max(0, x); i < std::min(Launcher::kWidth, x + w); ++i) px[j * Launcher::kWidth + i] = c;
  }
  // Raised (or sunken) 3-D edges one pixel wide.
  void Edge(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t topLeft, uint32_t bottomRight) {
    Fill(x, y, w, 1, topLeft);
    Fill(x, y, 1, h, topLeft);
    // Drawn after the top and left lines, so the bottom right colour takes the top right and
    // bottom left corners.
    Fill(x, y + h - 1, w, 1, bottomRight);
    Fill(x + w - 1, y, 1, h, bottomRight);
  }
  // Draws CP932 text through an 8-bit mask, centred on cx when centred.
  void Text(sys::Font* font, const std::string& sjis, int32_t x, int32_t y, bool centred, uint32_t colour) {
    if (!font) return;
    if (centred) x -= font->Measure(sjis) / 2;
    // The mask is as large as the window, so one index serves both the mask and the pixels.
    std::vector<uint8_t> mask(static_cast<size_t>(Launcher::kWidth) * Launcher::kHeight, 0);
    font->Draw(mask.data(), Launcher::kWidth, Launcher::kWidth, Launcher::kHeight, x, y, sjis, 1);
    for (size_t i = 0; i < mask.size(); ++i)
      if (mask[i]) px[i] = colour;
  }
};

void DrawPicture(Canvas& c) {
  ImageData image;
  if (!image.LoadBitmapResource(kPictureBitmap) || image.header.biBitCount != 24) return;
  // A smaller picture leaves the rest in the face colour and a larger one is cropped. These writes
  // bypass Fill's clipping, so the limit also keeps them inside the buffer.
  const int32_t w = std::min(image.header.biWidth, kPictureW), h = std::min(image.header.biHeight, kPictureH);
  for (int32_t y = 0; y < h; ++y) {
    // Rows are stored bottom up.
    const uint8_t* row = image.pixels + static_cast<size_t>(image.header.biHeight - 1 - y) * image.stride;
    for (int32_t x = 0; x < w; ++x) {
      // The bytes lie blue, green, red; p[2] therefore goes to the top of 0x00RRGGBB.
      const uint8_t* p = row + x * 3;
      c.px[(kPictureY + y) * Launcher::kWidth + kPictureX + x] = uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
    }
  }
}

}  // namespace

sys::Rect Launcher::ButtonRect(int32_t b) {
  const int32_t x = kPictureX + b * (kButtonW + kButtonGap);
  return {x, kButtonY, x + kButtonW, kButtonY + kButtonH};
}

int32_t Launcher::ResultOf(int32_t b) { return b == 0 ? kLaunchFullScreen : b == 1 ? kLaunchWindow : kLaunchQuit; }

int32_t Launcher::Handle(const sys::LauncherEvent& e) {
  switch (e.kind) {
    case sys::LauncherEvent::Kind::kClose:
      return kLaunchQuit;
    case sys::LauncherEvent::Kind::kMouseDown:
      for (int32_t b = 0; b < kButtons; ++b) {
        const sys::Rect r = ButtonRect(b);
        // Right and bottom are exclusive: button 0 covers x 20 to 169, and a click at 170, in the
        // gap, gives -1. A click returns its result without moving the focus.
        if (e.x >= r.left && e.x < r.right && e.y >= r.top && e.y < r.bottom) return ResultOf(b);
      }
      return -1;
    case sys::LauncherEvent::Kind::kKeyDown:
      switch (e.key) {
        case sys::key::kEscape:
          return kLaunchQuit;
        case sys::key::kReturn:
        case sys::key::kNumpadEnter:
        case sys::key::kSpace:
          return ResultOf(focus);
        case sys::key::kTab:
        case sys::key::kRight:
        case sys::key::kDown:
          focus = (focus + 1) % kButtons;
          return -1;
        case sys::key::kLeft:
        case sys::key::kUp:
          // Adding kButtons - 1 instead of subtracting 1 keeps the remainder from going negative:
          // from 0 it gives 2 % 3 = 2.
          focus = (focus + kButtons - 1) % kButtons;
          return -1;
        default:
          return -1;
      }
    case sys::LauncherEvent::Kind::kNone:
      return -1;
  }
  return -1;
}

void Launcher::Render(std::vector<uint32_t>& pixels) const {
  // Refills the whole buffer, so the focus marks of the previous rendering do not remain.
  pixels.assign(static_cast<size_t>(kWidth) * kHeight, kFace);
  Canvas c{pixels};
  c.Edge(kPictureX - 1, kPictureY - 1, kPictureW + 2, kPictureH + 2, kShadow, kLight);
  DrawPicture(c);
  const std::unique_ptr<sys::Font> font = sys::Font::Create(texts::sys::FACE_PGOTHIC, 0, 14);
  c.Text(font.get(), "Version: " + gg.g_VersionText, kWidth / 2, kVersionY, true, kText);
  c.Text(font.get(), gg.g_VersionCopyright, kWidth / 2, kCopyrightY, true, kText);
  for (int32_t b = 0; b < kButtons; ++b) {
    const sys::Rect r = ButtonRect(b);
    if (b == focus) c.Edge(r.left - 1, r.top - 1, r.Width() + 2, r.Height() + 2, kText, kText);
    c.Edge(r.left, r.top, r.Width(), r.Height(), kLight, kDark);
    c.Edge(r.left + 1, r.top + 1, r.Width() - 2, r.Height() - 2, kFace, kShadow);
    if (b == focus)
      for (int32_t x = r.left + 4; x < r.right - 4; x += 2) {
        c.Fill(x, r.top + 4, 1, 1, kText);
        c.Fill(x, r.bottom - 5, 1, 1, kText);
      }
    c.Text(font.get(), ButtonText(b), (r.left + r.right) / 2, r.top + (kButtonH - 14) / 2, true, kText);
  }
}

int32_t RunLauncher(sys::Host& host) {
  std::unique_ptr<sys::LauncherWindow> window = host.OpenLauncher(gg.g_ProgramTitle, Launcher::kWidth, Launcher::kHeight);
  if (!window) return kLaunchWindow;
  Launcher launcher;
  std::vector<uint32_t> pixels;
  // No button has this number, so the first pass always renders.
  int32_t shownFocus = -1;
  for (;;) {
    if (launcher.focus != shownFocus) {
      launcher.Render(pixels);
      window->Present(pixels.data(), Launcher::kWidth, Launcher::kHeight);
      shownFocus = launcher.focus;
    }
    const int32_t result = launcher.Handle(window->WaitEvent(100));
    // Quit is 0, so the test has to be for 0 or more, not for nonzero.
    if (result >= 0) return result;
  }
}

}  // namespace startup
