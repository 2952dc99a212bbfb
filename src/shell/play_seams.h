// Joins play to the program start: the director answering the world's requests, the game's
// play-loop hooks installed, the scene director made and freed with the game, and the title loop
// run after the opening logo. Both program mains call it before the program starts.
#pragma once

void InstallPlaySeams();
