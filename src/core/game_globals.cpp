/*
 * Defines the program's single state object; transition requests overwrite one another, while the
 * first fatal message stays.
 */
#include "core/game_globals.h"

#include "core/story_observer.h"

GameGlobals gg;

GameGlobals::GameGlobals() {
  // Everything else starts at zero; the platform root is a member and already detached.
  g_FatalMessage.clear();
  g_BgmPaused = 0;
  g_DemoIndex = 0;
}

GameGlobals::~GameGlobals() = default;

void GameGlobals::RequestTransition(int32_t exitNumber, int32_t areaId, int32_t arrivalId,
                                    core::TransitionKind kind) {
  RequestTransition(exitNumber, areaId, arrivalId, core::ToInt(kind));
}

void GameGlobals::RequestTransition(int32_t exitNumber, int32_t areaId, int32_t arrivalId, int32_t kind) {
  g_TransitionRequest = core::TransitionRequest{exitNumber, areaId, arrivalId, kind};
  // A clear, whose kind is 0, overwrites the request without reaching the story observer.
  if (kind != 0) Story().OnRequest(exitNumber, areaId, arrivalId, kind);
}

void GameGlobals::SetFatal(const std::string& messageSjis, const std::string& detailUtf8) {
  // An empty message leaves the slot open for a later call.
  if (!g_FatalMessage.empty()) return;
  g_FatalMessage = messageSjis;
  g_FatalDetail = detailUtf8;
}

// 2500 shows as 10000; the stored score is unchanged.
int32_t GetShownHighScore() { return gg.g_HighScore < 10000 ? 10000 : gg.g_HighScore; }
