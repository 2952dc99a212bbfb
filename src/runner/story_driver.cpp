#include "runner/story_driver.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>
#include <tuple>
#include <vector>

#include "actors/player.h"
#include "actors/player_setup.h"
#include "actors/spirits.h"
#include "platform/sys/files.h"
#include "platform/sys/text.h"
#include "runner/boss_track.h"
#include "runner/group_timers.h"
#include "runner/key_script.h"
#include "runner/state_json.h"
#include "scene/windows/choice_menu.h"
#include "scripts/examine_reach.h"
#include "scene/events/event_runner.h"
#include "scene/shop/equipment.h"
#include "scene/windows/message_window.h"
#include "core/story_observer.h"
#include "core/game_globals.h"
#include "core/progress_record.h"
#include "core/system_settings.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"

namespace runner {
namespace {

// A message text as read: "#n" a line break, "#b" (the next character in blue) dropped.
std::string Readable(const char* sjis) {
  std::string plain;
  for (const char* c = sjis; c && *c; ++c) {
    if (c[0] == '#' && (c[1] == 'n' || c[1] == 'b')) {
      if (c[1] == 'n') plain += '\n';
      ++c;
      continue;
    }
    plain += *c;
  }
  return sys::SjisToUtf8(plain);
}

std::string RowText(const ChoiceMenuEntry& entry) {
  std::string sjis;
  for (uint32_t i = 0; i < entry.text.count; ++i) sjis += entry.text.cells[i].glyph;
  return sys::SjisToUtf8(sjis);
}

Entity* FindEntity(int32_t id) {
  if (!gg.g_EntitiesById) return nullptr;
  for (Entity* e : *gg.g_EntitiesById)
    if (e && e != GetPlayer() && e->id == id) return e;
  return nullptr;
}

// Where --examine stands her when she is not yet where the target answers: the place the band of
// the examine command is centred on the target from her side, on the target's own floor, or
// the answering place nearest it (the target's floor first, then her side).
examine::Box PlaceToExamine(const Player& player, const Entity& target,
                            const std::vector<examine::Stretch>& stretches, int32_t& facing) {
  const int32_t centre = target.x + target.width / 2;
  const int32_t gap = (examine::kNear + examine::kFar) / 2;
  const int32_t feet = target.y + target.height;
  const int32_t side = player.x + player.width / 2 <= centre ? 1 : 0;  // 1: she is on its left, facing right
  examine::Box best{0, 0, player.width, player.height};
  std::optional<std::tuple<int32_t, bool, int32_t>> bestCost;
  for (const examine::Stretch& s : stretches) {
    const int32_t wanted = s.facing == 1 ? centre - gap - player.width + 1 : centre + gap;
    // The nearest of the places tried: between them nothing was looked at.
    const int32_t x = s.x0 + (std::clamp(wanted, s.x0, s.x1) - s.x0 + examine::kStep / 2) / examine::kStep * examine::kStep;
    const std::tuple cost{std::abs(s.feet - feet), s.facing != side, std::abs(x - wanted)};
    if (bestCost && cost >= *bestCost) continue;
    bestCost = cost;
    best.x = x;
    best.feet = s.feet;
    facing = s.facing;
  }
  return best;
}

// A rectangle as [x, y, width, height], in tenths of a pixel.
void Box(JsonWriter& json, int32_t x, int32_t y, int32_t width, int32_t height) {
  json.BeginArray();
  for (int32_t v : {x, y, width, height}) json.Int(v);
  json.EndArray();
}

class StoryDriver final : public StoryObserver, public ScriptedAnswers {
 public:
  StoryDriver(RunContext& context, RunFailure fail)
      : context_(context), options_(context.options->story), fail_(fail),
        autoAdvance_(options_.autoAdvance) {
    for (int32_t value : options_.choose) choose_.push_back({value, "--choose " + std::to_string(value)});
    for (const auto& e : options_.examine) (e.ms ? timed_ : queued_).push_back(e);
  }

  // A route's answers, given while the game runs.
  void SetAutoAdvance(bool on) { autoAdvance_ = on; }
  void QueueChoice(int32_t value, std::string origin) { choose_.push_back({value, std::move(origin)}); }

  // The answers still waiting to be given, as they were asked for: the place not yet taken, the
  // examines not yet pressed, then the menu values no menu has taken yet.
  std::vector<std::string> Waiting() const {
    std::vector<std::string> waiting;
    // --at waits for the first entry scene to end.
    if (options_.at && !entered_)
      waiting.push_back("--at " + std::to_string(options_.atX) + "," + std::to_string(options_.atY) +
                        (options_.atFacing >= 0 ? "," + std::to_string(options_.atFacing) : ""));
    for (const auto* list : {&timed_, &queued_})
      for (const StoryOptions::Examine& e : *list)
        waiting.push_back("--examine " + std::to_string(e.id) + (e.ms ? "@" + std::to_string(*e.ms) : ""));
    for (const Choice& c : choose_) waiting.push_back(c.origin);
    return waiting;
  }

  // The pages said since the last area was entered, in the area before, and in the whole run:
  // what a route checks a scene's talk by.
  void WritePages(JsonWriter& json) const {
    json.Key("pages");
    json.BeginObject();
    json.Int("here", pagesHere_);
    json.Int("before", pagesBefore_);
    json.Int("all", pagesAll_);
    json.EndObject();
  }

  const std::vector<std::string>& Events() {
    SettlePage();
    return events_;
  }

  // --- what happens ---
  void OnSay(const MessageWindow& window, const char* text, const Entity* speaker, const char* plate) override {
    SettlePage();
    ++pagesHere_;
    ++pagesAll_;
    saying_ = true;
    if (!Recording()) return;
    JsonWriter& json = Begin();
    json.Key("say");
    json.String(Readable(text));
    json.Key("speaker");
    if (speaker) json.Int(speaker->id);
    else json.Null();
    json.Key("plate");
    if (plate && plate[0]) json.String(sys::SjisToUtf8(plate));
    else json.Null();
    // Where the speaker's body stands (null for one never drawn) and the camera's view, so that a
    // reader can tell whether the balloon points at somebody on screen.
    json.Key("body");
    if (speaker && speaker->drawMode != 0) Box(json, speaker->x, speaker->y, speaker->width, speaker->height);
    else json.Null();
    // The way the body faces as the page begins (0 left, 1 right), after the turn its line makes.
    json.Key("facing");
    if (speaker && speaker->drawMode != 0) json.Int(speaker->facing);
    else json.Null();
    json.Key("view");
    if (const Camera* cam = gg.g_Camera) Box(json, cam->viewX, cam->viewY, cam->viewWidth, cam->viewHeight);
    else json.Null();
    pageAt_ = events_.size();
    pageJson_ = std::move(json);
    pageWindow_ = &window;
    events_.emplace_back();
    saying_ = true;
  }
  void OnNotice(const char* text) override {
    if (saying_) --pagesHere_, --pagesAll_;
    // The notice's page was begun just now: it is recorded as the notice instead.
    if (pageWindow_) {
      pageWindow_ = nullptr;
      events_.erase(events_.begin() + static_cast<std::ptrdiff_t>(pageAt_));
    }
    JsonWriter& json = Begin();
    json.Key("notice");
    json.String(Readable(text));
    End();
  }
  void OnMenu(const ChoiceMenu& menu, int32_t chosen) override {
    JsonWriter& json = Begin();
    json.Key("menu");
    json.BeginArray();
    for (int i = 0; i < menu.count && i < ChoiceMenu::kEntries; ++i) json.String(RowText(menu.entries[i]));
    json.EndArray();
    json.Int("chosen", chosen);
    End();
  }
  void OnSceneStart(int32_t kind, int32_t argumentId) override {
    JsonWriter& json = Begin();
    json.Int("scene", kind);
    json.Int("id", argumentId);
    End();
  }
  void OnSceneEnd(int32_t kind, int32_t result) override {
    JsonWriter& json = Begin();
    json.Int("scene_end", kind);
    json.Int("result", result);
    End();
    if (kind == static_cast<int32_t>(SceneKind::kAreaEntry) && !entered_) {
      entered_ = true;
      PlaceAtStart();
    }
  }
  void OnFlagChanged(int32_t id, int32_t from, int32_t to) override {
    JsonWriter& json = Begin();
    json.Int("flag", id);
    json.Int("from", from);
    json.Int("to", to);
    End();
  }
  void OnRequest(int32_t exitNumber, int32_t areaId, int32_t arrivalId, int32_t kind) override {
    JsonWriter& json = Begin();
    json.Key("request");
    json.BeginArray();
    for (int32_t v : {exitNumber, areaId, arrivalId, kind}) json.Int(v);
    json.EndArray();
    End();
  }
  void OnMusic(int32_t slot) override {
    Begin().Int("music", slot);
    End();
  }
  void OnSave(const std::string& fileName) override {
    JsonWriter& json = Begin();
    json.Key("save");
    json.String(fileName);
    End();
  }
  void OnAreaEntered(int32_t areaId) override {
    pagesBefore_ = pagesHere_;
    pagesHere_ = 0;
    Begin().Int("area", areaId);
    End();
  }
  // The inn's counter asked (the answer's result code), the stay asked (the price) or the shop
  // opened (its number), with the keeper's id and where he stood: what finds the keepers.
  void OnKeeperService(const Entity* keeper, KeeperService service, int32_t value) override {
    JsonWriter& json = Begin();
    json.Int(service == KeeperService::kCounter ? "counter" : service == KeeperService::kStay ? "stay" : "shop", value);
    json.Key("keeper");
    if (keeper) json.Int(keeper->id);
    else json.Null();
    json.Key("body");
    if (keeper) Box(json, keeper->x, keeper->y, keeper->width, keeper->height);
    else json.Null();
    End();
  }
  void OnPlayStep() override {
    ++context_.steps;
    NoteGroupTimer();
    NoteBossStep(context_.steps, false);
  }
  // The overlay (none, title picture, staff roll) and whether F9 may cut the scene short, each
  // time either changes, so that the roll and the "[F9]" label can be checked without pixels.
  void OnSceneStep(const EventRunner& runner) override {
    NoteBossStep(context_.steps, true);
    if (runner.Staging().overlay != overlay_) {
      overlay_ = runner.Staging().overlay;
      Begin().Int("overlay", static_cast<int32_t>(overlay_));
      End();
    }
    if (runner.Playing().skippable != skippable_ || runner.Playing().skipRequested != skipRequested_) {
      skippable_ = runner.Playing().skippable;
      skipRequested_ = runner.Playing().skipRequested;
      JsonWriter& json = Begin();
      json.Key("skip");
      json.BeginObject();
      json.Int("skippable", skippable_);
      json.Int("requested", skipRequested_);
      json.EndObject();
      End();
    }
  }

  // --- answers ---
  bool AdvancePage(const MessageWindow&) override { return autoAdvance_; }
  bool EnterPlainly() override { return options_.plainEntries; }

  int32_t PickRow(const ChoiceMenu& menu) override {
    if (choose_.empty()) return autoAdvance_ ? menu.cursor : -1;
    const Choice wanted = std::move(choose_.front());
    choose_.pop_front();
    for (int32_t i = 0; i < menu.count && i < ChoiceMenu::kEntries; ++i)
      if (menu.entries[i].value == wanted.value && menu.entries[i].enabled) return i;
    std::string rows;
    for (int32_t i = 0; i < menu.count && i < ChoiceMenu::kEntries; ++i)
      rows += (i ? ", " : "") + std::to_string(menu.entries[i].value) + (menu.entries[i].enabled ? "" : " (disabled)");
    fail_(3, wanted.origin + ": the menu has no enabled row with that value (rows: " + rows + ")");
    return -1;
  }

  bool PressExamine(Player& player) override {
    const uint32_t now = context_.host->GetClock().TickMs() - context_.startMs;
    StoryOptions::Examine next;
    if (!timed_.empty() && *timed_.front().ms <= now) {
      next = timed_.front();
      timed_.pop_front();
    } else if (!queued_.empty()) {
      next = queued_.front();
      queued_.pop_front();
    } else {
      return false;
    }
    Entity* target = FindEntity(next.id);
    if (!target) {
      fail_(3, "--examine " + std::to_string(next.id) + ": no entity with that id in area " +
                   std::to_string(gg.g_CurrentArea ? gg.g_CurrentArea->areaId : 0));
      return false;
    }
    // Where the target already answers her (before a counter, say), she stays; otherwise she
    // is put where it is the one that answers, by the order the key offers itself in.
    const examine::Box here{player.x, player.y + player.height, player.width, player.height};
    if (!player.airborne && examine::Answer(here, player.facing) == target) return true;
    const std::vector<examine::Stretch> stretches = examine::AnsweringStretches(*target, player.width, player.height);
    if (stretches.empty()) {
      fail_(3, "--examine " + std::to_string(next.id) + ": answers from no place she can stand in area " +
                   std::to_string(gg.g_CurrentArea ? gg.g_CurrentArea->areaId : 0) +
                   " (another entity answers first there, or it has no conversation)");
      return false;
    }
    int32_t facing = 1;
    const examine::Box box = PlaceToExamine(player, *target, stretches, facing);
    player.facing = facing;
    player.x = box.x;
    player.y = box.feet - player.height;
    player.vx = player.vy = 0;
    player.airborne = 0;
    return true;
  }

 private:
  JsonWriter& Begin() {
    SettlePage();
    saying_ = false;
    line_ = JsonWriter();
    line_.Int("ms", static_cast<int64_t>(context_.host->GetClock().TickMs() - context_.startMs));
    line_.Int("step", static_cast<int64_t>(context_.steps));
    return line_;
  }
  void End() {
    if (Recording()) events_.push_back(line_.Finish());
  }
  // Lines are kept only for a transcript: a long run without one (a soak) must not grow.
  bool Recording() const { return !options_.transcriptFile.empty(); }

  // A page's thought balloon is set by its script after the page begins: read once the next
  // event comes.
  void SettlePage() {
    if (!pageWindow_) return;
    pageJson_.Int("thought", pageWindow_->thought ? 1 : 0);
    events_[pageAt_] = pageJson_.Finish();
    pageWindow_ = nullptr;
  }

  void PlaceAtStart() {
    Player* p = GetPlayer();
    if (!options_.at || !p) return;
    p->x = options_.atX - p->hotspotX * 10;
    p->y = options_.atY - p->hotspotY * 10;
    if (options_.atFacing >= 0) p->facing = options_.atFacing;
    p->vx = p->vy = 0;
  }

  RunContext& context_;
  const StoryOptions& options_;
  RunFailure fail_;
  // A value the next menu takes, and where it was asked for (an option, a route's line).
  struct Choice {
    int32_t value = 0;
    std::string origin;
  };
  std::deque<Choice> choose_;
  bool autoAdvance_;
  std::deque<StoryOptions::Examine> timed_, queued_;
  std::vector<std::string> events_;
  JsonWriter line_;
  JsonWriter pageJson_;
  const MessageWindow* pageWindow_ = nullptr;
  size_t pageAt_ = 0;
  bool entered_ = false;
  SceneOverlay overlay_ = SceneOverlay::kNone;
  int32_t skippable_ = 0, skipRequested_ = 0;
  int64_t pagesHere_ = 0, pagesBefore_ = 0, pagesAll_ = 0;
  bool saying_ = false;  // the last event was a page begun (a notice takes its place)
};

StoryDriver* g_driver = nullptr;
const StoryOptions* g_story = nullptr;
RunFailure g_fail = nullptr;

// She comes into the session's area as through an exit naming that arrival: the area's start is
// put where the heroine's set-up puts one who arrives there, so that her first entry (its camera,
// its entry scene and every respawn) is an arrival's.
void ArriveAt(int32_t areaId, int32_t arrival) {
  Area* area = FindArea(areaId);
  ArrivalPoint at;
  if (!area || !FindArrivalPoint(*area, arrival, at)) {
    g_fail(3, "--arrival " + std::to_string(arrival) + ": no item placement with that id in area " +
                  std::to_string(areaId));
    return;
  }
  area->startX = at.x;
  area->startY = at.y;
  area->startFacing = 1;
}

}  // namespace

void InstallStoryDriver(RunContext& context, RunFailure fail) {
  // Never destroyed: the transcript is still written by the exit handler after static destruction.
  g_driver = new StoryDriver(context, fail);
  g_story = &context.options->story;
  g_fail = fail;
  if (!g_story->bossTrackFile.empty()) StartBossTrack(g_story->bossTrackFile);
  SetStoryObserver(g_driver);
  SetScriptedAnswers(g_driver);
  RegisterStateWriter([](JsonWriter& json) { g_driver->WritePages(json); });
}

void PrepareStory(core::ProgressRecord& p) {
  if (!g_story) return;
  const StoryOptions& o = *g_story;
  if (o.difficulty) {
    // The new game as the settings of that difficulty would have made it, in the same area.
    const int32_t area = p.areaId;
    gg.g_SystemSettings[core::SystemSettings::kDifficulty] = *o.difficulty;
    core::FillNewGameProgress(p, *o.difficulty);
    p.areaId = area;
  }
  if (o.spiritMask) {
    for (int32_t kind : {core::kWindSpirit, core::kFireSpirit, core::kWaterSpirit, core::kEarthSpirit}) {
      const int32_t slot = hero::SlotOfSpirit(kind);
      if (slot < 0 || !(*o.spiritMask & (1u << slot))) continue;
      p.spirits[slot].kind = kind;
      p.spirits[slot].companionOut = 0;
    }
    p.selectedSpirit = 0;
    for (int16_t slot = 0; slot < 4; ++slot)
      if (p.spirits[slot].kind != 0) {
        p.selectedSpirit = slot;
        break;
      }
    p.mp = p.mpMax;
  }
  for (uint32_t id : o.items) GiveEquipment(id);
  if (o.money) p.money = *o.money;
  if (o.hp) {
    if (p.hpMax < *o.hp) p.hpMax = *o.hp;
    p.hp = *o.hp;
  }
  if (EventRunner* r = gg.g_EventRunner)
    for (auto [id, value] : o.flags) r->SetFlag(static_cast<FlagId>(id), value, 1);
  if (o.arrival) ArriveAt(p.areaId, *o.arrival);
}

void SetAutoAdvance(bool on) {
  if (g_driver) g_driver->SetAutoAdvance(on);
}

void QueueChoice(int32_t value, std::string origin) {
  if (g_driver) g_driver->QueueChoice(value, std::move(origin));
}

std::string AnswersLeft() {
  if (!g_driver) return {};
  const std::vector<std::string> waiting = g_driver->Waiting();
  if (waiting.empty()) return {};
  constexpr size_t kNamed = 4;  // the rest counted, so that the line stays short
  std::string text;
  for (size_t i = 0; i < waiting.size() && i < kNamed; ++i) text += (i ? ", " : "") + Excerpt(waiting[i], 200);
  if (waiting.size() > kNamed) text += " and " + std::to_string(waiting.size() - kNamed) + " more";
  return text + (waiting.size() == 1 ? " was" : " were") + " never carried out: the run ended first";
}

bool WriteTranscript(std::string& error) {
  if (!g_driver || !g_story || g_story->transcriptFile.empty()) return true;
  std::string text;
  for (const std::string& line : g_driver->Events()) text += line;
  return sys::fs::WriteAllAtomic(g_story->transcriptFile, text.data(), text.size(), &error);
}

}  // namespace runner
