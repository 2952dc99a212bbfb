// A stand-in for the game's start-up, until the shell's own start-up code replaces it: it shows
// that the foundation works on a real display. It opens the window, shows an embedded picture,
// plays a tune, plays a sound on every key press, and ends on Escape or when the window closes.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/formats/dib.h"
#include "platform/formats/wave_format.h"
#include "platform/sys/audio.h"
#include "platform/sys/host.h"
#include "platform/sys/keycodes.h"
#include "platform/sys/midi.h"
#include "platform/sys/resources.h"
#include "platform/sys/sdl/sdl_host.h"

namespace {

struct Picture {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(640 * 480, 0);
  sys::PaletteEntry palette[256] = {};
};

// The first of the game's full-screen pictures that is embedded, centred.
bool LoadPicture(Picture& out) {
  for (uint32_t id : {841u, 150u, 200u}) {
    sys::ResourceView view;
    if (!sys::FindResource("BITMAP", id, view)) continue;
    fmt::DibImage image;
    std::string error;
    if (!fmt::ReadDib({view.data, view.size}, image, error) || image.bitsPerPixel != 8) {
      std::fprintf(stderr, "tesari: BITMAP %u: %s\n", id, error.empty() ? "not 8-bit" : error.c_str());
      continue;
    }
    for (int i = 0; i < 256; ++i)
      out.palette[i] = {image.palette[i].red, image.palette[i].green, image.palette[i].blue, 0};
    const int32_t w = std::min(image.width, 640), h = std::min(image.height, 480);
    const int32_t x0 = (640 - w) / 2, y0 = (480 - h) / 2;
    for (int32_t y = 0; y < h; ++y)
      std::copy_n(image.TopRow(y), w, &out.pixels[static_cast<size_t>(y0 + y) * 640 + x0]);
    return true;
  }
  // Nothing to show: a colour ramp, so that the window is seen to work.
  std::fprintf(stderr, "tesari: none of the BITMAP resources 841, 150, 200 is embedded\n");
  for (int i = 0; i < 256; ++i)
    out.palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2), 0};
  for (int32_t y = 0; y < 480; ++y)
    for (int32_t x = 0; x < 640; ++x) out.pixels[static_cast<size_t>(y) * 640 + x] = static_cast<uint8_t>((x + y) / 5);
  return false;
}

// The resource type/id, or else the first one of that type.
bool FindPreferred(std::string_view type, uint32_t id, sys::ResourceView& view) {
  if (sys::FindResource(type, id, view)) return true;
  for (const auto& r : sys::AllResources())
    if (std::string_view(r.type) == type) {
      view = {r.begin, r.Size()};
      return true;
    }
  return false;
}

sys::VoiceId LoadSound(sys::AudioMixer& mixer) {
  sys::ResourceView view;
  if (!FindPreferred("WAVE", 1001, view)) return -1;
  fmt::WaveInfo info;
  std::string error;
  if (!fmt::ParseWave({view.data, view.size}, info, &error)) {
    std::fprintf(stderr, "tesari: WAVE: %s\n", error.c_str());
    return -1;
  }
  sys::PcmFormat format{info.channels, info.bitsPerSample, info.sampleRate};
  sys::SampleId sample = mixer.AddSample(format, view.data + info.dataOffset, info.dataSize);
  return sample < 0 ? -1 : mixer.CreateVoice(sample);
}

bool LoadTune(sys::MidiPlayer& player) {
  sys::ResourceView view;
  return FindPreferred("MIDI", 3001, view) && player.Load(view.data, view.size);
}

}  // namespace

int main() {
  auto host = sys::CreateSdlHost();
  sys::Window& window = host->GetWindow();
  if (!window.Open("Tesari", false)) {
    host->MessageBox("The window could not be opened.", "Tesari", sys::MsgBoxIcon::Error);
    return 1;
  }
  window.Show(true);
  window.SetTimer(10);

  Picture picture;
  LoadPicture(picture);
  sys::AudioMixer& mixer = host->GetMixer();
  const sys::VoiceId sound = LoadSound(mixer);
  sys::MidiPlayer music(&mixer);
  if (LoadTune(music)) music.Play(host->GetClock().TickMs());

  const sys::Rect dest{0, 0, 640, 480};
  sys::Keyboard& keyboard = host->GetKeyboard();
  keyboard.SetBufferSize(32);
  bool redraw = true;  // the picture never changes: draw it when the window needs it
  for (;;) {
    host->PumpEvents();
    sys::Msg msg;
    while (window.PeekMessage(msg)) {
      if (msg.type == sys::MsgType::Quit) return 0;
      if (msg.type == sys::MsgType::Close ||
          (msg.type == sys::MsgType::KeyDown && msg.param == sys::key::kEscape))
        window.Destroy();
      if (msg.type == sys::MsgType::Paint || msg.type == sys::MsgType::Activate ||
          msg.type == sys::MsgType::Size)
        redraw = true;
    }
    sys::InputEvent events[32];
    const sys::EventRead read = keyboard.ReadEvents(events, 32);
    for (uint32_t i = 0; i < read.count; ++i)
      if (events[i].data == 0x80 && sound >= 0) mixer.Play(sound, false);
    music.Poll(host->GetClock().TickMs());
    if (redraw) host->GetVideo().Present(picture.pixels.data(), 640, 640, 480, picture.palette, dest);
    redraw = false;
    window.WaitMessage(20);  // the 10 ms timer paces the passes
  }
}
