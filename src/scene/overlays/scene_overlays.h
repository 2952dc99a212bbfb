// What the scene director puts over the world besides its windows: the loading caption, the
// staff roll, the letterbox bars and the mark that tells F9 may cut the scene short.
#pragma once

class EventRunner;

// The overlay's step (the staff roll); true when it ended the wait, which it never does.
bool StepSceneOverlay(EventRunner& runner);
void DrawSceneOverlays(EventRunner& runner);
