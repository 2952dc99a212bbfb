#include "platform/dx_root.h"

#include <cstdio>

#include "platform/display.h"
#include "platform/gdi_api.h"
#include "platform/input_system.h"
#include "platform/music_system.h"
#include "platform/sound_system.h"

DxRoot::DxRoot() = default;

void DxRoot::RecordFailure(const char* interfaceName, const char* callName) {
  std::snprintf(lastError, sizeof lastError, "%s.%s failed.", interfaceName ? interfaceName : "",
                callName ? callName : "");
}

namespace {

// Every factory gives the new node its parent before it initialises, so that failures recorded
// during the set-up reach this root, and attaches it only once it works. init is true when the
// set-up worked; otherwise undo frees what the half-made node holds, and the node goes.
template <typename Node, typename Init, typename Undo>
int32_t MakeChild(DxRoot& root, Node** out, Init init, Undo undo) {
  auto* node = new Node();
  node->parent = &root;
  if (!init(*node)) {
    undo(*node);
    delete node;
    return 0;
  }
  *out = node;
  root.AddChild(node);
  return 1;
}

void NothingToUndo(DxNode&) {}

}  // namespace

int32_t DxRoot::CreateDisplay(Display** out, const DisplaySetup& setup) {
  return MakeChild(
      *this, out, [&](Display& d) { return d.Init(setup) != 0; },
      // The half-made display may already own its back buffer: free that with it.
      [](Display& d) { d.DestroyTree(); });
}

int32_t DxRoot::CreateSoundSystem(SoundSystem** out, HWND window) {
  return MakeChild(*this, out, [&](SoundSystem& s) { return s.Init(window) == 0; }, NothingToUndo);
}

int32_t DxRoot::CreateInput(InputSystem** out, HINSTANCE instance) {
  return MakeChild(*this, out, [&](InputSystem& i) { return i.Init(instance) > 0; }, NothingToUndo);
}

int32_t DxRoot::CreateMusicSystem(MusicSystem** out, HWND window, SoundSystem* soundSystem, int32_t backEnd) {
  return MakeChild(
      *this, out, [&](MusicSystem& m) { return m.Init(window, soundSystem, backEnd) != 0; },
      [](MusicSystem& m) { m.Release(); });
}

void DxRoot::Shutdown() {
  DestroyTree();
  if (cursorShown == 0) {
    ShowCursor(1);
    cursorShown = 1;
  }
}
