/*
 * Runs the title's demonstrations over and over and checks that the program holds no more and no
 * less after each. StartSoak must come first; SoakOnPass then watches the game mode on each pass,
 * presses F2 at the title, takes the figures whenever a demonstration ends and asks the window to
 * quit after three per round. FinishSoak writes the report and compares the later rounds with
 * round 2. All of them share g_soak, whose null context means that no soak is running.
 */
#include "runner/soak.h"

#include <dirent.h>

#include <cstdio>
#include <string>
#include <vector>

#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/companion.h"
#include "platform/dx_node.h"
#include "platform/midi_track.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "platform/sys/files.h"
#include "platform/sys/keycodes.h"
#include "platform/wave_sound.h"
#include "runner/heap_count.h"
#include "runner/pool_count.h"
#include "scene/events/event_runner.h"
#include "core/game_globals.h"
#include "world/effect.h"
#include "world/gimmick.h"
#include "world/item.h"
#include "world/shot.h"

namespace runner {
namespace {

constexpr uint32_t kF2RepeatMs = 500;  // F2 again while the title has not taken it yet

// The figures of one return to the title.
struct Figures {
  int64_t heapInUse = 0, blocks = 0, fds = 0, surfaces = 0, sheets = 0, sounds = 0, voices = 0, tracks = 0,
          entities = 0;
};

struct Return {
  int32_t round = 0, demo = 0;
  uint32_t ms = 0;
  Figures figures;
};

// A name and a member pointer, so that the report and the final comparison walk the same table; a
// figure missing from kFields is neither written nor checked.
struct Field {
  const char* name;
  int64_t Figures::*value;
};
constexpr Field kFields[] = {
    {"heapInUse", &Figures::heapInUse}, {"blocks", &Figures::blocks},   {"fds", &Figures::fds},
    {"surfaces", &Figures::surfaces},   {"sheets", &Figures::sheets},   {"sounds", &Figures::sounds},
    {"voices", &Figures::voices},       {"tracks", &Figures::tracks},   {"entities", &Figures::entities},
};

struct Soak {
  RunContext* context = nullptr;
  uint32_t rounds = 0;
  // The memory report's lines so far, written whole at the end like every other output.
  bool reporting = false;
  std::string report;
  int32_t lastMode = 0;
  uint32_t nextF2 = 0;
  int32_t returns = 0;
  // Every return's figures, reserved up front so that keeping them allocates nothing mid-run.
  std::vector<Return> seen;
};
Soak g_soak;

// Walks the node tree depth first from the given node. The kinds are tested independently, and a
// MIDI track counts only while it is loaded.
void CountNodes(const DxNode* node, Figures& f) {
  if (!node) return;
  if (dynamic_cast<const Surface*>(node)) ++f.surfaces;
  if (dynamic_cast<const SpriteSheet*>(node)) ++f.sheets;
  if (dynamic_cast<const WaveSound*>(node)) ++f.sounds;
  if (const auto* track = dynamic_cast<const MidiTrack*>(node); track && track->loaded) ++f.tracks;
  for (int16_t i = 0; i < node->childCount; ++i) CountNodes(node->children[i], f);
}

// Counts the entries of the process's own descriptor folder, leaving out "." and ".."; -1 when it
// cannot be opened.
int64_t OpenFileDescriptors() {
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return -1;
  int64_t n = 0;
  while (const dirent* e = readdir(dir)) n += e->d_name[0] != '.' ? 1 : 0;
  closedir(dir);
  // With 0, 1 and 2 open, the listing shows a fourth for the folder being read, so 4 - 1 = 3.
  return n - 1;  // the listing's own
}

Figures Take() {
  Figures f;
  // The heap first, before anything here allocates.
  f.heapInUse = HeapBytesInUse();
  f.blocks = LiveHeapBlocks();
  f.fds = OpenFileDescriptors();
  CountNodes(&gg.g_DxRoot, f);
  f.voices = g_soak.context->host->GetMixer().VoiceCount();
  f.entities = ActiveIn(gg.g_GimmickPool) + ActiveIn(gg.g_CharacterPool) + ActiveIn(gg.g_BossPartPool) +
               ActiveIn(gg.g_ShotPool) + ActiveIn(gg.g_ItemPool) + ActiveIn(gg.g_CompanionPool) +
               ActiveIn(gg.g_EffectPool);
  return f;
}

// Adds one JSON object on a line of its own. It runs after Take, so its work is not in the figures
// it writes.
void Report(const Return& r) {
  if (!g_soak.reporting) return;
  char line[128];
  std::snprintf(line, sizeof line, "{\"round\": %d, \"demo\": %d, \"ms\": %u", r.round, r.demo, r.ms);
  g_soak.report += line;
  for (const Field& field : kFields) {
    std::snprintf(line, sizeof line, ", \"%s\": %lld", field.name, static_cast<long long>(r.figures.*field.value));
    g_soak.report += line;
  }
  g_soak.report += "}\n";
}

// Both edges are scheduled at once, 39 ms apart, so the key is up again well before kF2RepeatMs
// allows another press.
void PressF2(uint32_t now) {
  g_soak.context->host->ScheduleInput({{sys::ScriptedInput::Kind::kKey, now + 1, sys::key::kF2, true, 0},
                                       {sys::ScriptedInput::Kind::kKey, now + 40, sys::key::kF2, false, 0}});
}

}  // namespace

void StartSoak(RunContext& context) {
  g_soak.context = &context;
  // soakRounds must hold a value here, and the context must stay alive until FinishSoak, since
  // only its address is kept.
  g_soak.rounds = *context.options->soakRounds;
  g_soak.seen.reserve(3 * g_soak.rounds);
  g_soak.reporting = !context.options->memoryReport.empty();
  g_soak.report.clear();
  // A line per return: reserved up front so that reporting allocates nothing mid-run.
  if (g_soak.reporting) g_soak.report.reserve(3 * g_soak.rounds * 512);
}

void SoakOnPass(uint32_t now) {
  if (!g_soak.context) return;
  const int32_t mode = gg.g_GameMode;
  // The step out of demo mode marks the end of a demonstration, so lastMode must be updated on
  // each pass or one end would count repeatedly.
  if (g_soak.lastMode == kGameModeDemo && mode != kGameModeDemo) {
    Return r;
    r.figures = Take();
    // Taken before the count goes up: returns 0, 1 and 2 give round 1, and 3 starts round 2.
    r.round = g_soak.returns / 3 + 1;
    r.demo = gg.g_DemoIndex;
    r.ms = now - g_soak.context->startMs;
    ++g_soak.returns;
    // Past the reserved room a return is still counted and reported but not kept, as growing the
    // vector would disturb the heap being measured.
    if (g_soak.seen.size() < g_soak.seen.capacity()) g_soak.seen.push_back(r);
    Report(r);
    if (g_soak.returns >= static_cast<int32_t>(3 * g_soak.rounds)) g_soak.context->host->GetWindow().PostQuit();
  }
  g_soak.lastMode = mode;
  const EventRunner* runner = gg.g_EventRunner;
  const bool atTitle = mode == 0 && runner && runner->Staging().overlay == SceneOverlay::kTitlePicture;
  // The signed difference keeps the comparison right when the 32-bit clock wraps between the two
  // times.
  if (atTitle && static_cast<int32_t>(now - g_soak.nextF2) >= 0) {
    PressF2(now);
    g_soak.nextF2 = now + kF2RepeatMs;
  }
}

int FinishSoak() {
  if (!g_soak.context) return 0;
  const RunContext* context = g_soak.context;
  // A second call finds no context and returns 0, so the status of the first call is the one to
  // keep.
  g_soak.context = nullptr;  // once, whichever end of the run comes first
  int status = 0;
  if (context->refused) return 1;  // nothing ran: no report, and the refusal already said why
  if (g_soak.reporting) {
    std::string error;
    const std::string& file = context->options->memoryReport;
    if (!sys::fs::WriteAllAtomic(file, g_soak.report.data(), g_soak.report.size(), &error)) {
      std::fprintf(stderr, "tesari-headless: cannot write the memory report %s: %s\n", file.c_str(), error.c_str());
      status = 1;
    }
    g_soak.reporting = false;
  }
  // A run that ended early fails even when the figures it did gather agree.
  if (g_soak.returns < static_cast<int32_t>(3 * g_soak.rounds)) {
    std::fprintf(stderr, "tesari-headless: the soak ended after %d of %u demonstrations\n", g_soak.returns,
                 3 * g_soak.rounds);
    status = 1;
  }
  // Round 2 is the reference: round 1 still loads what is loaded once and kept.
  for (size_t i = 6; i < g_soak.seen.size(); ++i) {
    const Return& r = g_soak.seen[i];
    const Return& ref = g_soak.seen[3 + i % 3];
    for (const Field& field : kFields) {
      const int64_t got = r.figures.*field.value, want = ref.figures.*field.value;
      // Only the heap's byte count has leeway; the other figures must match exactly, and a drop
      // fails just as a rise does.
      const int64_t allowed = field.value == &Figures::heapInUse ? kHeapNoiseBytes : 0;
      if (got - want > allowed || want - got > allowed) {
        std::fprintf(stderr, "tesari-headless: round %d demonstration %d: %s %lld, round 2 had %lld\n", r.round,
                     r.demo, field.name, static_cast<long long>(got), static_cast<long long>(want));
        status = 1;
      }
    }
  }
  return status;
}

}  // namespace runner
