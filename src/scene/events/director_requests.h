// The scene director's answers to what the world and the actors ask (core/scene_requests.h):
// each goes to the director of gg.g_EventRunner and answers as if nothing were scripted while
// there is none. The play seams register them at start-up, as does every test program that
// links the game.
#pragma once

void InstallDirectorRequests();
