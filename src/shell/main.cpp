// The game's program start on the SDL back end.
#include <ctime>

#include "platform/display.h"
#include "platform/image_data.h"
#include "platform/surface.h"
#include "platform/sys/files.h"
#include "platform/sys/sdl/sdl_host.h"
#include "shell/asset_loader.h"
#include "shell/frame_pump.h"
#include "shell/game_globals.h"
#include "shell/launcher.h"
#include "shell/program_start.h"

namespace {

// Where the title loop goes: until it exists the title picture stays up (black when the picture
// is missing) and Escape ends the program through the message pump.
void ShowTitlePicture(Game&) {
  Display* display = gg.g_Display;
  if (!display || !display->backBuffer) return;
  display->backBuffer->Clear();
  ImageData image;
  if (image.LoadBitmapResource(841)) {
    PALETTEENTRY palette[256];
    for (int i = 0; i < 256; ++i) palette[i] = {image.palette[i].rgbRed, image.palette[i].rgbGreen, image.palette[i].rgbBlue, 0};
    display->SetPalette(palette);
    display->backBuffer->CopyFromImage(&image, 0, 0, 640, 480);
  }
  for (;;) {
    PumpMessagesAndWaitFrame();
    display->Present();
  }
}

}  // namespace

int main() {
  auto host = sys::CreateSdlHost();
  startup::StartOptions options;
  // "usr/" beside where the game was started, else beside the program.
  options.userFolders = {"usr/"};
  if (const std::string program = sys::fs::ProgramFolder(); !program.empty()) options.userFolders.push_back(program + "usr/");
  options.launcher = startup::RunLauncher;
  options.randomSeed = static_cast<uint32_t>(std::time(nullptr));
  g_StartupSeams.runTitleLoop = ShowTitlePicture;
  return startup::RunProgram(*host, options);
}
