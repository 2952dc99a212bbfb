// The settings menu of the title screen, made on the stack by the title menu over the director's
// window and menu: a top list of the settings with their descriptions in the caption window, one
// page per setting that stores the chosen value at once, and the two rebinding screens. The
// caption window is open when it runs; the title menu writes the settings file afterwards.
#pragma once
#include <cstdint>

class EventRunner;

class SettingsMenu {
 public:
  explicit SettingsMenu(EventRunner& runner) : runner_(runner) {}

  // Page 0 is the top list, until it is left; pages 1-8 one setting each. Always 0.
  int32_t Run(int32_t page);

 private:
  void RunTopList();
  void RunPage(int32_t page);
  // The page's title in the caption window's name plate.
  void SetPlate(const char* plate);

  EventRunner& runner_;
};
