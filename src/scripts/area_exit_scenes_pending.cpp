// Stand-ins for the story moments played as the heroine leaves a room, whose conversations are
// written later. Each does only what the rest of the game relies on: a spirit that joins her is
// added to her spirit slots (and said so the first time), a pact made true is announced; the
// flags, the stage time and the request around them are moved by the area-exit script itself.
// A conversation's own file replaces its stand-in here when it is written.
#include <cstdint>

#include "actors/player.h"
#include "scene/event_runner.h"
#include "texts/area_exit.h"
#include "world/entity_pools.h"

namespace {

constexpr int32_t kWindSpirit = 7010, kFireSpirit = 7020, kWaterSpirit = 7030;

// The spirit joins her unless it already has; the notice only when it is new to her.
void Join(EventRunner& runner, int32_t spiritKind, const char* notice) {
  Player* heroine = GetPlayer();
  if (!heroine || heroine->FindSpiritSlot(spiritKind) >= 0) return;
  heroine->AddSpirit(spiritKind);
  runner.ShowNotice(notice);
  runner.ShowMessageWindow(nullptr);
}

void Announce(EventRunner& runner, const char* notice) {
  runner.ShowNotice(notice);
  runner.ShowMessageWindow(nullptr);
}

}  // namespace

// The little wind spirit freed from the King Slime goes with her.
void EventRunner::RunWindChildScene() { Join(*this, kWindSpirit, texts::area_exit::WIND_SPIRIT_JOINS); }
// His mother entrusts him to her at the top of the hill.
void EventRunner::RunWindMotherScene() { Announce(*this, texts::area_exit::WIND_SPIRIT_TRUE_PACT); }
// The water spirit of the underground lake asks for her help and goes with her.
void EventRunner::RunWaterSpiritMeetingScene() { Join(*this, kWaterSpirit, texts::area_exit::WATER_SPIRIT_JOINS); }
// The sealing stone is put back on its altar; the water spirit's pact becomes true.
void EventRunner::RunSealingStoneScene() {
  Announce(*this, texts::area_exit::SEALING_STONE_BACK);
  Announce(*this, texts::area_exit::WATER_SPIRIT_TRUE_PACT);
}
// The fire spirit waiting in its room goes with her.
void EventRunner::RunFireSpiritMeetingScene() { Join(*this, kFireSpirit, texts::area_exit::FIRE_SPIRIT_JOINS); }

// Talks with nothing to keep: nothing to do until their lines are written.
void EventRunner::RunLakeEntranceRemarkScene() {}
void EventRunner::RunWizardArrivalScene() {}
void EventRunner::RunVolcanoEntranceRemarkScene() {}
void EventRunner::RunGnomeGreetingScene() {}
void EventRunner::RunTempleRoadScene() {}
void EventRunner::RunLabyrinthEntranceScene() {}
