/*
 * Sets up a new game's progress and turns the constant catalogue rows into stage, group and area
 * objects. BuildAreaCatalog works downwards, each stage making its groups and each group its
 * areas. Areas take their tunes from gg.g_MusicSlots, so the music has to be set up first.
 * FreeAreaCatalog empties the tables again and has to run before another build.
 */
#include "shell/game.h"

#include "core/catalogue_names.h"
#include "core/catalogue_table.h"
#include "core/game_globals.h"
#include "core/music_slots.h"
#include "world/area.h"
#include "world/stage_record.h"

void ResetProgressForNewGame() {
  core::FillNewGameProgress(gg.g_Progress, gg.g_SystemSettings[core::SystemSettings::kDifficulty]);
  gg.g_HudInfoToggle = 0;
}

// Every row of the catalogue has a record slot, so that a table grown past them fails the build
// rather than the start.
static_assert(catalogue::kStages.size() <= kStageRecordSlots);
static_assert(catalogue::kGroups.size() <= kAreaGroupSlots);
static_assert(catalogue::kAreas.size() <= kAreaSlots);

bool BuildAreaCatalog() {
  bool ok = true;
  for (const catalogue::StageRow& s : catalogue::kStages) {
    StageRecord* stage = nullptr;
    // Takes the first empty slot; with none left the build ends at once.
    for (StageRecord*& slot : gg.g_StageRecords)
      if (!slot) {
        stage = slot = new StageRecord();
        break;
      }
    if (!stage) return false;
    stage->Init(s.number, catalogue::StageName(s.number), s.firstAreaId, s.unlockFlag);
    for (size_t gi = 0; gi < catalogue::kGroups.size(); ++gi) {
      const catalogue::GroupRow& g = catalogue::kGroups[gi];
      if (g.stage != s.number) continue;
      AreaGroup* group = stage->NewAreaGroup();
      if (!group) return false;
      const std::string ownName(g.name);
      // The timed flag goes in inverted: 0 for a timed group, 1 for an untimed one.
      group->Init(g.number, ownName.c_str(), g.timed ? 0 : 1, g.keepState ? 1 : 0, g.timeLimit);
      for (const catalogue::AreaRow& a : catalogue::kAreas) {
        // An area names its group by the row's index in kGroups, while a group names its stage by
        // number. Reordering kGroups would therefore move areas to other groups.
        if (a.group != static_cast<int32_t>(gi)) continue;
        Area* area = group->NewArea();
        if (!area) return false;
        const int slot = core::MusicSlotOfMidi(a.midiId);
        // A tune without a slot gives the area a null track.
        MidiTrack* track = slot >= 0 ? gg.g_MusicSlots[slot] : nullptr;
        area->midiId = a.midiId;
        // Init stands before the && so that it runs for every area even after one has failed; the
        // failure is still returned at the end.
        ok = area->Init(static_cast<uint16_t>(a.mapId), a.areaId, a.backgroundKind,
                        a.named ? catalogue::AreaName(a.areaId) : "", track, a.paletteMode) && ok;
        area->gustMode = a.gustMode;
      }
    }
  }
  return ok;
}

void FreeAreaCatalog() {
  for (Area*& a : gg.g_Areas) {
    delete a;
    a = nullptr;
  }
  for (AreaGroup*& g : gg.g_AreaGroups) {
    delete g;
    g = nullptr;
  }
  for (StageRecord*& s : gg.g_StageRecords) {
    delete s;
    s = nullptr;
  }
  // Would otherwise still point at an area deleted above.
  gg.g_CurrentArea = nullptr;
}
