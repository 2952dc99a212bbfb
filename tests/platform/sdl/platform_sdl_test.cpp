// The platform layer on the real SDL back end (offscreen video, dummy audio): what the game puts
// on screen, reads from the keyboard and a controller, and plays, arrives through SDL.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/dx_root.h"
#include "platform/image_data.h"
#include "platform/input_device.h"
#include "platform/input_system.h"
#include "platform/midi_track.h"
#include "platform/music_system.h"
#include "platform/sound_system.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "platform/sys/keycodes.h"
#include "platform/sys/sdl/sdl_host.h"
#include "platform/sys/sdl/sdl_window.h"
#include "platform/wave_sound.h"

namespace {

class SdlPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = sys::CreateSdlHost();
    ASSERT_TRUE(host->GetWindow().Open("test", false));
    host->GetWindow().Show(true);  // focused: the input models take events only then
    host->PumpEvents();
  }
  void TearDown() override {
    root.Shutdown();
    host.reset();
  }
  sys::SdlWindow& Window() { return static_cast<sys::SdlWindow&>(host->GetWindow()); }
  // Pumps until done() holds, for at most about limitMs of real time.
  template <typename F>
  bool PumpUntil(F done, uint32_t limitMs) {
    for (uint32_t waited = 0; waited < limitMs; waited += 5) {
      host->PumpEvents();
      if (done()) return true;
      SDL_Delay(5);
    }
    return done();
  }

  std::unique_ptr<sys::Host> host;
  DxRoot root;
};

uint32_t Argb(const PALETTEENTRY& p) {
  return 0xFF000000u | (uint32_t{p.red} << 16) | (uint32_t{p.green} << 8) | p.blue;
}

TEST_F(SdlPlatformTest, SheetCellIsShownThroughTheMasterPalette) {
  Display* display = nullptr;
  ASSERT_EQ(root.CreateDisplay(&display, {.window = &host->GetWindow(), .presentMode = 2, .displayBitsPerPixel = 8}), 1)
      << root.lastError;
  ImageData image;
  std::string error;
  ASSERT_EQ(image.LoadBitmapResource(200, &error), 1) << error;
  ASSERT_EQ(image.header.biBitCount, 8);
  PALETTEENTRY palette[256];
  for (int i = 0; i < 256; ++i)
    palette[i] = {image.palette[i].rgbRed, image.palette[i].rgbGreen, image.palette[i].rgbBlue, 0};
  ASSERT_EQ(display->CreatePalette(palette), 1);

  // Index 0 is the sheets' transparent key; keep a copy of the pixels, the sheet may convert.
  const int32_t imageW = image.header.biWidth, imageH = image.header.biHeight;
  const std::vector<uint8_t> pixels(image.pixels, image.pixels + static_cast<size_t>(imageH) * image.stride);
  const int32_t stride = image.stride;
  SpriteSheet* sheet = nullptr;
  ASSERT_EQ(display->CreateSpriteSheet(&sheet, &image, 64, 64, 0, 0x000000, 0, 1, 0), 1);
  ASSERT_EQ(sheet->CellCount(), (imageW / 64) * (imageH / 64));
  // The first cell that mixes key and picture pixels: it shows both the colours and the keying.
  int32_t k = 0;
  while (k < sheet->CellCount() && !(sheet->Cell(k) && sheet->Cell(k)->HasKey())) ++k;
  ASSERT_LT(k, sheet->CellCount()) << "no keyed cell in BITMAP 200";
  const int32_t columns = imageW / 64, cellX = (k % columns) * 64, cellY = (k / columns) * 64;
  auto indexAt = [&](int32_t x, int32_t y) {  // top-down coordinates in the bitmap
    return pixels[static_cast<size_t>(imageH - 1 - (cellY + y)) * stride + cellX + x];
  };

  // A background of a colour the key (black) is not, the cell over it, presented.
  constexpr uint8_t kBackground = 255;
  ASSERT_NE(Argb(palette[kBackground]), Argb(palette[0]));
  Surface* back = display->backBuffer;
  std::memset(back->Pixels(), kBackground, static_cast<size_t>(back->width) * back->height);
  constexpr int32_t kX = 200, kY = 150;
  ASSERT_EQ(sheet->Cell(k)->BltTo(back, kX, kY), 0);
  ASSERT_EQ(display->Present(), 0);

  // Read back a ring of one pixel round the cell as well: nothing lands beside it.
  const SDL_Rect area{kX - 1, kY - 1, 66, 66};
  std::vector<uint32_t> shown(66 * 66);
  ASSERT_EQ(SDL_RenderReadPixels(Window().Renderer(), &area, SDL_PIXELFORMAT_ARGB8888, shown.data(), 66 * 4), 0)
      << SDL_GetError();
  int32_t keyed = 0, mismatches = 0;
  for (int32_t y = -1; y <= 64; ++y) {
    for (int32_t x = -1; x <= 64; ++x) {
      const bool inside = x >= 0 && y >= 0 && x < 64 && y < 64;
      const uint8_t index = inside ? indexAt(x, y) : 0;
      keyed += inside && index == 0;
      const uint32_t expected = Argb(palette[inside && index != 0 ? index : kBackground]);
      const uint32_t got = shown[static_cast<size_t>(y + 1) * 66 + (x + 1)] | 0xFF000000u;
      if (got != expected && ++mismatches <= 5)
        ADD_FAILURE() << "at (" << x << "," << y << ") index " << int{index} << ": 0x" << std::hex << got
                      << " instead of 0x" << expected;
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(keyed, 0);
  EXPECT_LT(keyed, 64 * 64);
}

TEST_F(SdlPlatformTest, KeyArrivesAsStateAndBufferedEvent) {
  InputSystem* input = nullptr;
  KeyboardDevice* keyboard = nullptr;
  ASSERT_EQ(root.CreateInput(&input, nullptr), 1);
  ASSERT_EQ(input->CreateKeyboard(&keyboard, &host->GetWindow(), 32), 1);
  ASSERT_EQ(keyboard->Acquire(), 1);
  ASSERT_EQ(keyboard->ReadBuffered(), 1);  // nothing from before

  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = SDL_GetWindowID(Window().Handle());
  e.key.keysym.scancode = SDL_SCANCODE_X;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  host->PumpEvents();
  uint8_t keys[256] = {};
  ASSERT_EQ(keyboard->ReadState(keys), 1);
  EXPECT_EQ(keys[sys::key::kX], 0x80);
  EXPECT_EQ(keys[sys::key::kZ], 0);

  e.type = SDL_KEYUP;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  host->PumpEvents();
  ASSERT_EQ(keyboard->ReadState(keys), 1);
  EXPECT_EQ(keys[sys::key::kX], 0);
  ASSERT_EQ(keyboard->ReadBuffered(), 1);
  ASSERT_EQ(keyboard->eventCount, 2u);
  EXPECT_EQ(keyboard->events[0].code, sys::key::kX);
  EXPECT_EQ(keyboard->events[0].data, 0x80u);
  EXPECT_EQ(keyboard->events[1].code, sys::key::kX);
  EXPECT_EQ(keyboard->events[1].data, 0u);
  EXPECT_LT(keyboard->events[0].sequence, keyboard->events[1].sequence);
}

TEST_F(SdlPlatformTest, VirtualControllerButtonStickAndUnplug) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
  if (!SDL_IsGameController(index)) {
    SDL_JoystickDetachVirtual(index);
    GTEST_SKIP() << "SDL " << SDL_MAJOR_VERSION << "." << SDL_MINOR_VERSION
                 << " does not treat its virtual joystick as a game controller";
  }
  SDL_Joystick* stick = SDL_JoystickOpen(index);  // the handle SDL takes the virtual input on
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  ASSERT_TRUE(PumpUntil([&] { return host->GetController().IsConnected(); }, 2000));

  InputSystem* input = nullptr;
  JoystickDevice* pad = nullptr;
  ASSERT_EQ(root.CreateInput(&input, nullptr), 1);
  ASSERT_EQ(input->FindJoystick(&pad, &host->GetWindow()), 1);
  ASSERT_EQ(pad->Acquire(), 1);
  ASSERT_EQ(pad->ReadBuffered(), 1);

  // A is the game's button 1 (object byte 48 + 1); the left stick fully left is x -1000.
  ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1), 0);
  ASSERT_EQ(SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768), 0);
  DIJOYSTATE state;
  ASSERT_TRUE(PumpUntil([&] { return pad->ReadState(&state) == 1 && state.buttons[1] == 0x80 && state.x != 0; },
                        2000))
      << "button " << int{state.buttons[1]} << " x " << state.x << "; SDL sees button "
      << int{SDL_JoystickGetButton(stick, SDL_CONTROLLER_BUTTON_A)} << " axis "
      << SDL_JoystickGetAxis(stick, SDL_CONTROLLER_AXIS_LEFTX) << ", keyboard focus "
      << SDL_GetKeyboardFocus();
  EXPECT_EQ(state.x, -1000);
  EXPECT_EQ(state.y, 0);
  for (int b = 0; b < 32; ++b) {
    if (b == 1) continue;
    EXPECT_EQ(state.buttons[b], 0) << b;
  }
  ASSERT_EQ(pad->ReadBuffered(), 1);
  bool pressed = false, moved = false;
  for (uint32_t i = 0; i < pad->eventCount; ++i) {
    pressed |= pad->events[i].code == 48 + 1 && pad->events[i].data == 0x80;
    moved |= pad->events[i].code == 0 && static_cast<int32_t>(pad->events[i].data) == -1000;
  }
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(moved);

  // Pulled out while held: the button is let go and the stick centred, once.
  SDL_JoystickClose(stick);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  ASSERT_TRUE(PumpUntil([&] { return !host->GetController().IsConnected(); }, 2000));
  ASSERT_EQ(pad->ReadState(&state), 1);
  EXPECT_EQ(state.buttons[1], 0);
  EXPECT_EQ(state.x, 0);
  ASSERT_EQ(pad->ReadBuffered(), 1);
  bool released = false, centred = false;
  for (uint32_t i = 0; i < pad->eventCount; ++i) {
    released |= pad->events[i].code == 48 + 1 && pad->events[i].data == 0;
    centred |= pad->events[i].code == 0 && pad->events[i].data == 0;
  }
  EXPECT_TRUE(released);
  EXPECT_TRUE(centred);
  ASSERT_EQ(pad->ReadBuffered(), 1);
  EXPECT_EQ(pad->eventCount, 0u);
}

// The audio device SDL opened for the host: the test holds its lock to render the mix itself.
SDL_AudioDeviceID PlayingAudioDevice() {
  for (SDL_AudioDeviceID id = 1; id < 16; ++id)
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
  return 0;
}

TEST_F(SdlPlatformTest, SoundPlaysPannedAndPitchedAndEndsByItself) {
  SoundSystem* sound = nullptr;
  ASSERT_EQ(root.CreateSoundSystem(&sound, &host->GetWindow()), 1);
  ASSERT_TRUE(sound->directSound->HasDevice()) << "the dummy audio driver did not open";
  WaveSound* wave = nullptr;
  ASSERT_EQ(sound->CreateWave(&wave, 1003), 1);  // 0.3 s, mono 16-bit at 22050 Hz
  ASSERT_EQ(wave->baseFrequency, 22050u);
  constexpr uint32_t kFrames = 13230 / 2;

  // Towards the left (the right side 10 dB down) and half again as fast: 33075 Hz.
  wave->SetPan(-1000);
  wave->SetPitch(5000);
  EXPECT_EQ(wave->Frequency(), 33075u);

  // With the device held, the mix is rendered here: how long the voice lasts shows the
  // frequency, the two sides show the pan.
  const SDL_AudioDeviceID device = PlayingAudioDevice();
  ASSERT_NE(device, 0u);
  SDL_LockAudioDevice(device);
  wave->Play();
  const uint32_t expectedFrames = kFrames * sys::AudioMixer::kRate / 33075;  // 8820
  std::vector<int16_t> out((expectedFrames + 64) * 2);
  sound->directSound->Render(out.data(), expectedFrames - 2);
  const bool playingNearTheEnd = sound->directSound->IsPlaying(wave->buffer);
  sound->directSound->Render(out.data() + (expectedFrames - 2) * 2, 66);
  const bool playingAfterTheEnd = sound->directSound->IsPlaying(wave->buffer);
  SDL_UnlockAudioDevice(device);
  EXPECT_TRUE(playingNearTheEnd);
  EXPECT_FALSE(playingAfterTheEnd);
  double left = 0, right = 0;
  for (size_t i = 0; i < out.size(); i += 2) {
    left += std::abs(out[i]);
    right += std::abs(out[i + 1]);
  }
  ASSERT_GT(left, 0);
  EXPECT_NEAR(right / left, std::pow(10.0, -0.5), 0.01);

  // Left to the device thread, the sound plays and stops by itself.
  wave->Play();
  EXPECT_TRUE(sound->directSound->IsPlaying(wave->buffer));
  EXPECT_TRUE(PumpUntil([&] { return !sound->directSound->IsPlaying(wave->buffer); }, 10000))
      << "still playing long after its 0.2 s";
}

TEST_F(SdlPlatformTest, TuneStartsFromItsStartPointAndEnds) {
  SoundSystem* sound = nullptr;
  MusicSystem* music = nullptr;
  ASSERT_EQ(root.CreateSoundSystem(&sound, &host->GetWindow()), 1);
  ASSERT_EQ(root.CreateMusicSystem(&music, &host->GetWindow(), sound, 0), 1) << root.lastError;
  ASSERT_EQ(music->backEnd, 0);
  MidiTrack* track = nullptr;
  ASSERT_EQ(music->CreateTrack(&track, 3031, 1), 1);
  ASSERT_EQ(track->loaded, 1);
  constexpr int32_t kFanfare = 218000;  // the boss-defeated fanfare at the end of the battle tune
  ASSERT_GT(track->length, static_cast<uint32_t>(kFanfare));

  track->SetStartPoint(kFanfare);
  track->PlayFromStart();
  EXPECT_EQ(music->currentTrack, track);
  EXPECT_EQ(track->started, 0);
  track->PollEvents();
  EXPECT_EQ(track->started, 1);
  EXPECT_EQ(track->ended, 0);
  EXPECT_EQ(track->IsPlaying(), 1);
  int32_t last = track->GetSeek();
  EXPECT_GE(last, kFanfare);

  // The fanfare runs a few seconds; the position only moves forward until it ends.
  const bool ended = PumpUntil(
      [&] {
        track->PollEvents();
        EXPECT_GE(track->GetSeek(), last);
        last = track->GetSeek();
        return track->ended == 1;
      },
      60000);
  EXPECT_TRUE(ended) << "still at " << track->GetSeek() << " of " << track->length;
  EXPECT_LE(last, static_cast<int32_t>(track->length));
}

}  // namespace
