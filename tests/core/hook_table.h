// The play-loop hooks as a test fills them: one entry per call, an empty entry doing what the
// interface's default does. The fixtures that stand in for the world install the table emptied
// (InstallEmptyTestHooks) and put back what was installed before when they go; a test then sets
// only the entries it watches.
#pragma once
#include <cstdint>

#include "core/play_loop_hooks.h"

struct HookTable {
  int32_t (*loadArea)(Area& area) = nullptr;
  void (*unloadArea)(Area& area) = nullptr;
  void (*updateArea)(Area& area) = nullptr;
  void (*stepBgm)() = nullptr;
  void* (*startRequestedBgm)() = nullptr;
  void (*pauseBgm)() = nullptr;
  void (*resumeBgm)() = nullptr;
  void (*stopBgm)() = nullptr;
  void (*renderWorld)() = nullptr;
  void (*drawHud)(int32_t bossBar) = nullptr;
  void (*drawTextStrip)(int32_t x, int32_t y, const char* text, int32_t style) = nullptr;
  void (*clearScreen)() = nullptr;
  void (*present)() = nullptr;
  bool (*pictureWanted)() = nullptr;
  void (*advanceWorldPass)() = nullptr;
  void (*showScorePanel)(const char* title) = nullptr;
  void (*applyCostumeColours)() = nullptr;
  void (*applyPendingPalette)() = nullptr;
  void (*playSystemSound)(int32_t slot) = nullptr;
  void (*playSystemVoice)(int32_t group) = nullptr;
  void (*pollTune)(MidiTrack* track) = nullptr;
  bool (*stepSceneWindows)(EventRunner& runner) = nullptr;
  bool (*stepOverlay)(EventRunner& runner) = nullptr;
  bool (*stepTally)(EventRunner& runner) = nullptr;
  void (*drawSceneOverlays)(EventRunner& runner) = nullptr;
  void (*writeScoreCodeFile)() = nullptr;
};

class TableHooks final : public PlayLoopHooks {
 public:
  HookTable table;

  int32_t LoadArea(Area& a) override { return table.loadArea ? table.loadArea(a) : PlayLoopHooks::LoadArea(a); }
  void UnloadArea(Area& a) override { if (table.unloadArea) table.unloadArea(a); }
  void UpdateArea(Area& a) override { if (table.updateArea) table.updateArea(a); }
  void StepBgm() override { if (table.stepBgm) table.stepBgm(); }
  void* StartRequestedBgm() override { return table.startRequestedBgm ? table.startRequestedBgm() : nullptr; }
  void PauseBgm() override { if (table.pauseBgm) table.pauseBgm(); }
  void ResumeBgm() override { if (table.resumeBgm) table.resumeBgm(); }
  void StopBgm() override { if (table.stopBgm) table.stopBgm(); }
  void RenderWorld() override { if (table.renderWorld) table.renderWorld(); }
  void DrawHud(int32_t bossBar) override { if (table.drawHud) table.drawHud(bossBar); }
  void DrawTextStrip(int32_t x, int32_t y, const char* text, int32_t style) override {
    if (table.drawTextStrip) table.drawTextStrip(x, y, text, style);
  }
  void ClearScreen() override { if (table.clearScreen) table.clearScreen(); }
  void Present() override { if (table.present) table.present(); }
  bool PictureWanted() override { return !table.pictureWanted || table.pictureWanted(); }
  void AdvanceWorldPass() override { if (table.advanceWorldPass) table.advanceWorldPass(); }
  void ShowScorePanel(const char* title) override { if (table.showScorePanel) table.showScorePanel(title); }
  void ApplyCostumeColours() override { if (table.applyCostumeColours) table.applyCostumeColours(); }
  void ApplyPendingPalette() override { if (table.applyPendingPalette) table.applyPendingPalette(); }
  void PlaySystemSound(int32_t slot) override { if (table.playSystemSound) table.playSystemSound(slot); }
  void PlaySystemVoice(int32_t group) override { if (table.playSystemVoice) table.playSystemVoice(group); }
  void PollTune(MidiTrack* track) override { if (table.pollTune) table.pollTune(track); }
  bool StepSceneWindows(EventRunner& r) override { return table.stepSceneWindows && table.stepSceneWindows(r); }
  bool StepOverlay(EventRunner& r) override { return table.stepOverlay && table.stepOverlay(r); }
  bool StepTally(EventRunner& r) override { return !table.stepTally || table.stepTally(r); }
  void DrawSceneOverlays(EventRunner& r) override { if (table.drawSceneOverlays) table.drawSceneOverlays(r); }
  void WriteScoreCodeFile() override { if (table.writeScoreCodeFile) table.writeScoreCodeFile(); }
};

inline TableHooks& TestHookObject() {
  static TableHooks hooks;
  return hooks;
}
// The entries of the test's table.
inline HookTable& TestHooks() { return TestHookObject().table; }
// Empties the test's table and installs it; returns the hooks installed before, for the fixture
// to put back (SetHooks) when it goes.
inline PlayLoopHooks* InstallEmptyTestHooks() {
  PlayLoopHooks* before = &Hooks();
  TestHooks() = HookTable{};
  SetHooks(&TestHookObject());
  return before;
}
