// The play keys of the --state file, and the sessions the runner starts instead of the title
// loop: --area, --demo and --record-demo.
#include <string>

#include "actors/player.h"
#include "platform/formats/demo_format.h"
#include "platform/sys/files.h"
#include "platform/sys/resources.h"
#include "runner/run_context.h"
#include "runner/state_json.h"
#include "scene/event_runner.h"
#include "shell/asset_loader.h"
#include "shell/game_globals.h"
#include "shell/game_session.h"
#include "shell/play_loop.h"
#include "shell/play_seams.h"
#include "world/area.h"
#include "world/camera.h"

namespace runner {

namespace {

const Options* g_options = nullptr;
fmt::Demo g_recorded;

void RecordStep(const Player& p) {
  fmt::ReplayRecord r;
  r.horizontal = static_cast<uint8_t>(p.commands[0]);
  r.jump = static_cast<uint8_t>(p.commands[2]);
  r.down = static_cast<uint8_t>(p.commands[4]);
  r.vertical = static_cast<uint8_t>(p.commands[8]);
  r.magic = static_cast<uint8_t>(p.commands[5]);
  r.look = static_cast<uint8_t>(p.commands[7]);
  r.spiritRequest = p.commands[6] != 0 ? 1 : 0;
  g_recorded.records.push_back(r);
}

void RunChosenSession(Game& game) {
  const Options& o = *g_options;
  if (o.area) {
    play::RunSessionInArea(game, static_cast<int32_t>(*o.area));
  } else if (o.demo) {
    // The demonstration session plays the one after the last.
    gg.g_DemoIndex = static_cast<int32_t>(*o.demo) - 1;
    play::RunDemoSession(game, 10);
  } else if (o.recordDemo) {
    g_recorded.records.clear();
    play::g_LiveInputRecorder = RecordStep;
    play::RunDemoSetUpSession(game, static_cast<int32_t>(*o.recordDemo));
  }
}

}  // namespace

void InstallRunnerSessions(const Options& options) {
  g_options = &options;
  InstallPlaySeams();
  if (options.area || options.demo || options.recordDemo) g_StartupSeams.runTitleLoop = RunChosenSession;
}

bool WriteRecordedDemo(std::string& error) {
  if (!g_options || !g_options->recordDemo || !play::g_LiveInputRecorder) return true;
  // The set-up the session started from: the progress record of the demonstration it took.
  sys::ResourceView view;
  fmt::Demo source;
  if (!sys::FindResource("DATA", static_cast<uint16_t>(9100 + *g_options->recordDemo), view) || !view.data ||
      !fmt::ReadDemo({view.data, view.size}, source, &error))
    return false;
  g_recorded.progress = source.progress;
  const std::vector<uint8_t> bytes = fmt::WriteDemo(g_recorded);
  return sys::fs::WriteAllAtomic(g_options->recordFile, bytes.data(), bytes.size(), &error);
}

void RegisterPlayState() {
  RegisterStateWriter([](JsonWriter& json) {
    json.Int("area", gg.g_CurrentArea ? gg.g_CurrentArea->areaId : 0);
    json.Key("heroine");
    json.BeginObject();
    if (const Player* p = gg.g_Player) {
      json.Int("x", p->x);
      json.Int("y", p->y);
      json.Int("vx", p->vx);
      json.Int("vy", p->vy);
      json.Int("state", p->state);
      json.Int("hp", gg.g_Progress.hp);
      json.Int("mp", gg.g_Progress.mp);
      json.Int("facing", p->facing);
    }
    json.EndObject();
    json.Key("camera");
    json.BeginObject();
    if (const Camera* c = gg.g_Camera) {
      json.Int("x", c->viewX);
      json.Int("y", c->viewY);
    }
    json.EndObject();
    const EventRunner* runner = gg.g_EventRunner;
    json.Int("scene", runner ? runner->sceneKind : 0);
    json.Int("wait", runner ? runner->waitState : 0);
    json.Key("timer");
    json.BeginObject();
    json.Int("on", gg.g_StageTimer.on);
    json.Int("stepsLeft", gg.g_StageTimer.stepsLeft);
    json.Int("limit", gg.g_StageTimer.limit);
    json.EndObject();
    const shell::TransitionRequest& t = gg.g_TransitionRequest;
    json.Key("transition");
    json.BeginArray();
    for (int32_t v : {t.exitNumber, t.areaId, t.arrivalId, t.kind}) json.Int(v);
    json.EndArray();
  });
}

}  // namespace runner
