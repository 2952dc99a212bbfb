// The opening logo shown once after loading: it fades in, opens a band of light, holds, and fades
// out; Enter, Space or the magic/examine key or button skips to the fade-out.
#pragma once

class Display;

void RunOpeningLogo(Display* display);
