// One visit of a rebinding screen from the settings menu, made on the stack by the menu:
//   RebindingScreen(runner, RebindingScreen::Device::kKeyboard).Run();
#pragma once
#include <cstdint>

class EventRunner;

class RebindingScreen {
 public:
  enum class Device : int32_t {
    kKeyboard = 0,    // the keyboard's commands and file
    kController = 1,  // the controller's buttons and file
  };
  // How the screen was left.
  static constexpr int32_t kSaved = 1, kLeftUnsaved = 2;

  RebindingScreen(EventRunner& runner, Device device) : runner_(runner), device_(device) {}

  // The screen is built as the start-up builds it and starts from the device's file (not from
  // the keys in use); the director steps and draws it until it closes, and whatever it holds
  // then becomes the keys in use, saved or not. kSaved or kLeftUnsaved.
  int32_t Run();

 private:
  EventRunner& runner_;
  Device device_;
};
