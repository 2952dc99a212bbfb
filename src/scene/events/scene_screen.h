// A screen drawn over the world that the director's frame routine waits on until it closes (the
// rebinding screens). The defaults make a screen that closes at once and shows nothing.
#pragma once

class Display;

class SceneScreen {
 public:
  virtual ~SceneScreen() = default;
  // One logic step; true once the screen has closed.
  virtual bool Step() { return true; }
  // Draws it on the display's back buffer, over the world and the windows.
  virtual void Draw(Display*) const {}
};
