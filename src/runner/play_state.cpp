// The play keys of the --state file, and the sessions the runner starts instead of the title
// loop: --area, --demo and --record-demo.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/character.h"
#include "actors/player.h"
#include "platform/formats/demo_format.h"
#include "platform/wave_sound.h"
#include "platform/sys/files.h"
#include "platform/sys/resources.h"
#include "runner/run_context.h"
#include "runner/state_json.h"
#include "runner/story_driver.h"
#include "scene/events/event_runner.h"
#include "scripts/dispatchers.h"
#include "render/screen_text_slot.h"
#include "shell/asset_loader.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "shell/game_session.h"
#include "shell/play_loop.h"
#include "shell/play_seams.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "world/gimmick_kinds.h"
#include "world/item.h"
#include "world/item_kinds.h"
#include "world/shot.h"

namespace runner {

namespace {

const Options* g_options = nullptr;

// The play keys of the state file, read from the running game.
constexpr int32_t kNoneAhead = 1000000;  // no enemy in front of her
constexpr int32_t kLevelBand = 640;       // two cells: an enemy on her own floor
bool IsMover(int32_t kind) {
  using namespace gimmicks;
  return kind == kMovingPlatform || kind == kMovingBlock || kind == kThinPlatform;
}
bool IsStageEnemy(const Character& c) { return c.active && chars::IsStageKind(c.kind); }
constexpr const char* kHeroineKeys[] = {"x", "y", "vx", "vy", "state", "hp", "mp", "facing", "airborne"};
struct PlayState {
  int32_t area = 0;
  bool hasHeroine = false, hasCamera = false;
  int32_t heroine[9] = {};
  int32_t camera[2] = {};
  int32_t scene = 0, wait = 0;
  int32_t menuRows = 0;  // the rows of the choice menu on the screen (0: none)
  int32_t timer[3] = {};
  int32_t transition[4] = {};
  int32_t enemyAhead = kNoneAhead;
  int32_t flameAhead = kNoneAhead;  // the nearest shot of the enemies' side in front of her
  // The nearest enemy in front of her on her own level (its centre within two cells of hers up
  // or down): in a maze of stacked halls, what a route jumps at, not one on the floor below.
  int32_t enemyAheadLevel = kNoneAhead;
  // The nearest enemy on either side, centre to centre (dx right of her, dy below her) with its
  // kind and hit points: what a route stamps on or waits out.
  int32_t near[4] = {kNoneAhead, kNoneAhead, 0, 0};
  // The same for the nearest enemy that is not the boss: the minions a boss lets out, which the
  // boss itself, nearer, would hide in near.
  int32_t minion[4] = {kNoneAhead, kNoneAhead, 0, 0};
  // The nearest shot of the enemies' side on either side of her: the gap between the boxes (the
  // larger of the sideways and the up-and-down gap, 0 when they touch), and where it is, centre to
  // centre (right of her and below her positive). A level shot at her back is what she jumps.
  int32_t shotNear = kNoneAhead, shotDx = 0, shotDy = 0;
  // The nearest heart or magic refill lying about, centre to centre (right of her and below her
  // positive), and its kind: what a route fetches in a long fight.
  int32_t pickup[3] = {kNoneAhead, kNoneAhead, 0};
  // The platform or block that moves by itself which she stands on, else the nearest across:
  // centre to centre across (right of her positive), its top less her feet (above them
  // negative), and whether she stands on it. What a route waits for and rides.
  int32_t mover[3] = {kNoneAhead, kNoneAhead, 0};
  // The play screen's captions: whether the panel is drawn, and every text slot that is not idle.
  struct ShownText {
    int32_t slot, state, x, y;
    std::string text;
  };
  int32_t textPanel = 0;
  std::vector<ShownText> texts;
  // The sound slots with a copy playing in a loop: a rumble or a hum nothing stopped shows here.
  std::vector<int32_t> loopingSounds;
};

void CaptureTextsAndLoops(PlayState& s) {
  if (const Game* game = gg.g_Game) {
    s.textPanel = game->textPanelShown;
    for (int32_t i = 0; i < 16; ++i) {
      const ScreenTextSlot& t = game->textSlots[i];
      if (t.state != 4) s.texts.push_back({i, t.state, t.x, t.y, t.text});
    }
  }
  for (int32_t slot = 0; slot < kSoundSlots; ++slot) {
    const SoundList* list = gg.g_SoundSlots[slot];
    if (!list || !list->buffers) continue;
    for (int16_t i = 0; i < list->count; ++i)
      if (list->buffers[i] && list->buffers[i]->IsLooping()) {
        s.loopingSounds.push_back(slot);
        break;
      }
  }
}

// An object of whole numbers under a key, in the order given.
void IntObject(JsonWriter& json, std::string_view key,
               std::initializer_list<std::pair<std::string_view, int64_t>> values) {
  json.Key(key);
  json.BeginObject();
  for (const auto& [name, value] : values) json.Int(name, value);
  json.EndObject();
}

PlayState Capture() {
  PlayState s;
  s.area = gg.g_CurrentArea ? gg.g_CurrentArea->areaId : 0;
  if (const Player* p = GetPlayer()) {
    s.hasHeroine = true;
    const int32_t values[9] = {p->x, p->y, p->vx, p->vy, p->state, gg.g_Progress.hp, gg.g_Progress.mp, p->facing, p->airborne};
    std::copy(std::begin(values), std::end(values), s.heroine);
  }
  if (const Player* p = GetPlayer()) {
    // The nearest enemy in front of her, centre to centre: what a route jumps at.
    const int32_t mid = p->x + p->width / 2, dir = p->facing == 1 ? 1 : -1;
    for (const Character* c : gg.g_CharacterPool)
      if (c && IsStageEnemy(*c)) {
        const int32_t dx = (c->x + c->width / 2 - mid) * dir;
        if (dx > 0 && dx < s.enemyAhead) s.enemyAhead = dx;
        const int32_t nx = c->x + c->width / 2 - mid, ny = c->y + c->height / 2 - (p->y + p->height / 2);
        if (dx > 0 && dx < s.enemyAheadLevel && std::abs(ny) < kLevelBand) s.enemyAheadLevel = dx;
        const int32_t seen[4] = {nx, ny, c->kind, c->hp ? *c->hp : 0};
        if (std::abs(nx) < std::abs(s.near[0])) std::copy(std::begin(seen), std::end(seen), s.near);
        if (c != gg.g_Boss && std::abs(nx) < std::abs(s.minion[0]))
          std::copy(std::begin(seen), std::end(seen), s.minion);
      }
    // Flames and other hostile shots in front of her, nearest edge first: what a route waits out
    // before a flame jet.
    for (const Shot* sh : gg.g_ShotPool)
      if (sh && sh->active && sh->side == 2) {
        const int32_t near = dir == 1 ? sh->x - (p->x + p->width) : p->x - (sh->x + sh->width);
        const int32_t dx = std::max(near, 0);
        const bool inFront = dir == 1 ? sh->x + sh->width > p->x : sh->x < p->x + p->width;
        if (inFront && dx < s.flameAhead) s.flameAhead = dx;
        const int32_t gapX = std::max({sh->x - (p->x + p->width), p->x - (sh->x + sh->width), 0});
        const int32_t gapY = std::max({sh->y - (p->y + p->height), p->y - (sh->y + sh->height), 0});
        if (std::max(gapX, gapY) < s.shotNear) {
          s.shotNear = std::max(gapX, gapY);
          s.shotDx = sh->x + sh->width / 2 - mid;
          s.shotDy = (sh->y + sh->height / 2) - (p->y + p->height / 2);
        }
      }
  }
  if (const Player* p = GetPlayer()) {
    const int32_t mid = p->x + p->width / 2, midY = p->y + p->height / 2;
    for (const Item* it : gg.g_ItemPool) {
      if (!it || !it->active || (it->kind != items::kHeart && it->kind != items::kMagicRefill)) continue;
      const int32_t dx = it->x + it->width / 2 - mid, dy = it->y + it->height / 2 - midY;
      if (std::abs(dx) < std::abs(s.pickup[0])) {
        s.pickup[0] = dx;
        s.pickup[1] = dy;
        s.pickup[2] = it->kind;
      }
    }
    // The one she stands on comes first (a lift of two blocks side by side is two movers).
    for (const Gimmick* g : gg.g_GimmickPool) {
      if (!g || !g->active || g->gone || !IsMover(g->kind)) continue;
      const int32_t dx = g->x + g->width / 2 - mid;
      const bool riding = p->ridingOn == g;
      if (riding || (s.mover[2] == 0 && std::abs(dx) < std::abs(s.mover[0]))) {
        s.mover[0] = dx;
        s.mover[1] = g->y - (p->y + p->height);
        s.mover[2] = riding ? 1 : 0;
      }
    }
  }
  if (const Camera* c = gg.g_Camera) {
    s.hasCamera = true;
    s.camera[0] = c->viewX;
    s.camera[1] = c->viewY;
  }
  if (const EventRunner* r = gg.g_EventRunner) {
    s.scene = static_cast<int32_t>(r->Playing().sceneKind);
    s.wait = static_cast<int32_t>(r->Playing().waitState);
    s.menuRows = r->Windows().shownMenu ? r->Windows().shownMenu->count : 0;
  }
  s.timer[0] = gg.g_StageTimer.on;
  s.timer[1] = gg.g_StageTimer.stepsLeft;
  s.timer[2] = gg.g_StageTimer.limit;
  const core::TransitionRequest& t = gg.g_TransitionRequest;
  const int32_t words[4] = {t.exitNumber, t.areaId, t.arrivalId, t.kind};
  std::copy(std::begin(words), std::end(words), s.transition);
  CaptureTextsAndLoops(s);
  return s;
}

// A session that ended before the run time did leaves its last state, not the shut-down world's.
bool g_frozen = false;
PlayState g_endState;
fmt::Demo g_recorded;

void RecordStep(const Player& p) {
  fmt::ReplayRecord r;
  r.horizontal = static_cast<uint8_t>(p.commands.move);
  r.jump = static_cast<uint8_t>(p.commands.jump);
  r.down = static_cast<uint8_t>(p.commands.crouch);
  r.vertical = static_cast<uint8_t>(p.commands.aim);
  r.magic = static_cast<uint8_t>(p.commands.magic);
  r.look = static_cast<uint8_t>(p.commands.look);
  r.spiritRequest = p.commands.spirit != cmd::kNone ? 1 : 0;
  g_recorded.records.push_back(r);
}

void RunChosenSession(Game& game) {
  const Options& o = *g_options;
  if (o.area) {
    play::RunSessionInArea(game, static_cast<int32_t>(*o.area), PrepareStory);
  } else if (o.demo) {
    play::RunDemoNumber(game, kGameModeDemo, static_cast<int32_t>(*o.demo));
  } else if (o.recordDemo) {
    g_recorded.records.clear();
    play::g_LiveInputRecorder = RecordStep;
    play::RunDemoSetUpSession(game, static_cast<int32_t>(*o.recordDemo));
  }
  g_endState = Capture();
  g_frozen = true;
}

// The title loop with the difficulty asked for in place of the settings file's, as the settings
// menu would have left it before the title's new game.
void RunTitleLoopOnDifficulty(Game& game) {
  gg.g_SystemSettings[core::SystemSettings::kDifficulty] = *g_options->story.difficulty;
  play::RunTitleLoop(game);
}

}  // namespace

void InstallRunnerSessions(const Options& options) {
  g_options = &options;
  story::InstallStory();
  InstallPlaySeams();
  if (options.area || options.demo || options.recordDemo)
    g_StartupSeams.runTitleLoop = RunChosenSession;
  else if (options.story.difficulty)
    g_StartupSeams.runTitleLoop = RunTitleLoopOnDifficulty;
}

bool WriteRecordedDemo(std::string& error) {
  if (!g_options || !g_options->recordDemo) return true;
  if (!play::g_LiveInputRecorder) {
    error = "the run ended before demonstration " + std::to_string(*g_options->recordDemo) +
            "'s session started: nothing recorded into " + g_options->recordFile;
    return false;
  }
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
    const PlayState live = g_frozen ? g_endState : Capture();
    json.Int("area", live.area);
    json.Key("heroine");
    json.BeginObject();
    if (live.hasHeroine)
      for (size_t i = 0; i < std::size(kHeroineKeys); ++i) json.Int(kHeroineKeys[i], live.heroine[i]);
    json.EndObject();
    json.Key("camera");
    json.BeginObject();
    if (live.hasCamera) {
      json.Int("x", live.camera[0]);
      json.Int("y", live.camera[1]);
    }
    json.EndObject();
    json.Key("ahead");
    json.BeginObject();
    json.Int("enemy", live.enemyAhead);
    json.EndObject();
    json.Int("scene", live.scene);
    json.Int("wait", live.wait);
    IntObject(json, "timer", {{"on", live.timer[0]}, {"stepsLeft", live.timer[1]}, {"limit", live.timer[2]}});
    json.Key("transition");
    json.BeginArray();
    for (int32_t v : live.transition) json.Int(v);
    json.EndArray();
    // After the play keys the demonstrations' end states hold.
    json.Key("level");
    json.BeginObject();
    json.Int("enemy", live.enemyAheadLevel);
    json.EndObject();
    json.Key("hazard");
    json.BeginObject();
    json.Int("flame", live.flameAhead);
    json.Int("shot", live.shotNear);
    json.Int("shotDx", live.shotDx);
    json.Int("shotDy", live.shotDy);
    json.EndObject();
    for (const auto& [key, enemy] : {std::pair{"near", live.near}, std::pair{"minion", live.minion}})
      IntObject(json, key, {{"dx", enemy[0]}, {"dy", enemy[1]}, {"kind", enemy[2]}, {"hp", enemy[3]}});
    IntObject(json, "pickup", {{"dx", live.pickup[0]}, {"dy", live.pickup[1]}, {"kind", live.pickup[2]}});
    IntObject(json, "mover", {{"dx", live.mover[0]}, {"dy", live.mover[1]}, {"riding", live.mover[2]}});
    json.Int("menu", live.menuRows);
    json.Int("textPanel", live.textPanel);
    json.Key("texts");
    json.BeginArray();
    for (const PlayState::ShownText& t : live.texts) {
      json.BeginObject();
      json.Int("slot", t.slot);
      json.Int("state", t.state);
      json.Int("x", t.x);
      json.Int("y", t.y);
      json.Key("text");
      json.String(t.text);
      json.EndObject();
    }
    json.EndArray();
    json.Key("loopingSounds");
    json.BeginArray();
    for (int32_t slot : live.loopingSounds) json.Int(slot);
    json.EndArray();
  });
}

}  // namespace runner
