// The lines and marks of conversations, shared by every talk script.
#include "scripts/talk_lines.h"

#include <iterator>

#include <cstdio>

#include "actors/player.h"
#include "world/entity_pools.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "core/game_globals.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity.h"

namespace talk {

namespace {
// How far above a speaker's top edge the balloon reaches.
constexpr int32_t kBalloonRise = 2080;
constexpr int32_t kFrameStepX = 10, kFrameStepY = 20;
// Longer than any mark that ends by itself.
constexpr int32_t kMarkSteps = 160;

// How far inside the view's edges a speaker brought into view stands, and how fast the camera
// glides there.
constexpr int32_t kInViewMargin = 320, kInViewStep = 160;

// The view's corner on one axis that takes in [low, high) with the margin, moved as little as
// it can from `corner`.
int32_t CornerTakingIn(int32_t corner, int32_t size, int32_t low, int32_t high) {
  if (high - low + 2 * kInViewMargin > size) return low + (high - low) / 2 - size / 2;
  if (low - kInViewMargin < corner) return low - kInViewMargin;
  if (high + kInViewMargin > corner + size) return high + kInViewMargin - size;
  return corner;
}

// No line is said by somebody off the screen: a speaker with a body not wholly in the view is
// brought in by the camera, the window closed while it glides, before the line begins.
void BringIntoView(EventRunner& runner, const Entity& speaker) {
  const Camera* cam = gg.g_Camera;
  if (!cam || speaker.drawMode == 0) return;
  const bool inside = speaker.x >= cam->viewX && speaker.y >= cam->viewY &&
                      speaker.x + speaker.width <= cam->viewX + cam->viewWidth &&
                      speaker.y + speaker.height <= cam->viewY + cam->viewHeight;
  if (inside) return;
  const int32_t x = CornerTakingIn(cam->viewX, cam->viewWidth, speaker.x, speaker.x + speaker.width);
  const int32_t y = CornerTakingIn(cam->viewY, cam->viewHeight, speaker.y, speaker.y + speaker.height);
  runner.ShowMessageWindow(nullptr);
  runner.ScrollCameraTo(x, y, kInViewStep, kInViewStep, 1);
  runner.RunFrames();
}

void Show(EventRunner& runner, Entity* speaker, const char* text, int32_t thought, int32_t waitForKey = 1,
          int32_t newPage = 1, const char* plate = nullptr) {
  MessageWindow& w = runner.Windows().message;
  // A page that runs on after the last one keeps the view it was begun in.
  if (speaker && newPage) BringIntoView(runner, *speaker);
  runner.ShowMessageWindow(&w);
  if (speaker) {
    w.Say(text, speaker, plate ? plate : speaker->name, speaker->nameColour, speaker->voice, waitForKey, newPage);
    w.thought = thought;
  } else {
    w.Narrate(text, MessageWindow::kWaitForKey);
    w.silent = 1;
  }
  runner.RunFrames();
}
}  // namespace

void FrameSpeaker(EventRunner& runner, const Entity* speaker) {
  const Camera* cam = gg.g_Camera;
  if (!speaker || !cam) return;
  const int32_t top = speaker->y - kBalloonRise;
  if (top < 0 || top >= cam->viewY) return;
  runner.ScrollCameraTo(cam->targetX, top, kFrameStepX, kFrameStepY, 1);
  runner.RunFrames();
}

void FaceEachOther(Entity* speaker) {
  Player* heroine = GetPlayer();
  if (!speaker || !heroine || speaker == heroine) return;
  speaker->FaceToward(*heroine);
  heroine->FaceToward(*speaker);
}

void OpenTalk(EventRunner& runner, Entity* speaker) {
  FrameSpeaker(runner, speaker);
  FaceEachOther(speaker);
}

void Ask(EventRunner& runner, Entity* speaker, const char* text) {
  if (speaker) Show(runner, speaker, text, 0, 0, 1);
}

void Say(EventRunner& runner, Entity* speaker, const char* text) {
  if (!speaker) return;
  Show(runner, speaker, text, 0);
}

void SayAs(EventRunner& runner, Entity* speaker, const char* plate, const char* text) {
  if (speaker) Show(runner, speaker, text, 0, 1, 1, plate);
}

void SayRunOn(EventRunner& runner, Entity* speaker, const char* text) {
  if (speaker) Show(runner, speaker, text, 0, 0, 1);
}

void SayOnSamePage(EventRunner& runner, Entity* speaker, const char* text) {
  if (speaker) Show(runner, speaker, text, 0, 1, 0);
}

void SayUnseen(EventRunner& runner, const char* plate, int32_t colour, int32_t voice, const char* text) {
  MessageWindow& w = runner.Windows().message;
  runner.ShowMessageWindow(&w);
  w.Say(text, nullptr, plate ? plate : "", colour, voice, MessageWindow::kWaitForKey, MessageWindow::kNewPage);
  runner.RunFrames();
}

void CloseWindow(EventRunner& runner) { runner.ShowMessageWindow(nullptr); }

void HeroineSays(EventRunner& runner, const char* text) { Say(runner, GetPlayer(), text); }

void Narrate(EventRunner& runner, const char* text) { Show(runner, nullptr, text, 0); }

void NarrateFormat(EventRunner& runner, const char* format, const char* item) {
  char line[256];
  std::snprintf(line, sizeof line, format, item ? item : "");
  Narrate(runner, line);
}

void HeroineThinks(EventRunner& runner, const char* text) { Thinks(runner, GetPlayer(), text); }

void Thinks(EventRunner& runner, Entity* speaker, const char* text) {
  if (speaker) Show(runner, speaker, text, 1);
}

Effect* HoldMark(Entity* entity, Mark mark) { return entity ? entity->AttachEffect(mark) : nullptr; }

void DropMark(Entity* entity) {
  if (entity) entity->DetachEffect();
}

void PlayMark(EventRunner& runner, Entity* entity, Mark mark) {
  Effect* e = HoldMark(entity, mark);
  if (!e) return;
  runner.QueueActorCommand(ActorCommand::kWaitGone, e);
  auto waiting = [&] {
    for (const ActorCommandSlot& s : runner.Playing().actorCommands)
      if (s.command != ActorCommand::kNone && s.actor == e) return true;
    return false;
  };
  // The animated marks that only follow their owner (sweat drops, puffs, question marks) never
  // end by themselves: step by step, and a mark still there after kMarkSteps is taken away.
  for (int32_t step = 0; step < kMarkSteps && waiting(); ++step) steps::StepWorldOnce(runner);
  if (!waiting()) return;
  for (ActorCommandSlot& s : runner.Playing().actorCommands)
    if (s.actor == e) s.command = ActorCommand::kNone;
  if (entity && entity->attached == e) entity->DetachEffect();
}

void FlashMark(EventRunner& runner, Entity* entity, Mark mark) {
  if (Effect* e = HoldMark(entity, mark)) runner.QueueActorCommand(ActorCommand::kWaitGone, e);
}

void PlayMarks(EventRunner& runner, std::initializer_list<Entity*> entities, Mark mark) {
  Effect* marks[8] = {};
  size_t count = 0;
  for (Entity* e : entities)
    if (count < std::size(marks))
      if (Effect* m = HoldMark(e, mark)) {
        runner.QueueActorCommand(ActorCommand::kWaitGone, m);
        marks[count++] = m;
      }
  auto waiting = [&] {
    for (const ActorCommandSlot& s : runner.Playing().actorCommands)
      for (size_t i = 0; i < count; ++i)
        if (s.command != ActorCommand::kNone && s.actor == marks[i]) return true;
    return false;
  };
  // Waited out together, and as PlayMark does, a mark that never ends by itself is taken away.
  for (int32_t step = 0; step < kMarkSteps && waiting(); ++step) steps::StepWorldOnce(runner);
  for (ActorCommandSlot& s : runner.Playing().actorCommands)
    for (size_t i = 0; i < count; ++i)
      if (s.actor == marks[i]) s.command = ActorCommand::kNone;
  for (Entity* e : entities)
    for (size_t i = 0; i < count; ++i)
      if (e && e->attached == marks[i]) e->DetachEffect();
}

}  // namespace talk
