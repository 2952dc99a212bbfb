// Village conversations in the room scene: the people and things she talks to are placed beside
// her, and every line read is kept with the plate it showed.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/character.h"
#include "platform/midi_track.h"
#include "scene/room_scene_fixture.h"
#include "world/entity.h"
#include "world/gimmick.h"

class VillageTalkTest : public RoomSceneTest {
 protected:
  int32_t AreaId() const override { return 30200; }

  void OnWorldStep() override {
    EventRunner& r = *runner;
    if (Elapsed() >= busyUntil && r.Playing().waitState == WaitState::kMessage && r.Windows().shownMessage &&
        r.Windows().shownMessage->waitingMark) {
      const MessageWindow& w = *r.Windows().shownMessage;
      plates.push_back(w.hasNamePlate ? std::string(w.name) : std::string());
      colours.push_back(static_cast<int32_t>(w.nameColour));
      voices.push_back(w.voice);
      scenes.push_back({gg.g_CurrentBgm, gg.g_BgmLoop, r.LetterboxWanted(), r.Staging().hudHidden, camera.targetX,
                        camera.targetY, w.thought});
    }
    RoomSceneTest::OnWorldStep();
  }

  // A person of that kind standing dx ahead of the heroine, facing away from her.
  Character* Person(int32_t id, chars::Kind kind, int32_t dx, const char* name = nullptr) {
    return SpawnCharacter(id, kind, 0, heroine->x + dx, kFloorY, dx > 0 ? 1 : 0, name, 1);
  }
  // A thing of that gimmick kind and variant beside her.
  Gimmick* Thing(int32_t id, int32_t kind, uint16_t variant, int32_t dx = 400) {
    return SpawnGimmick(id, kind, variant, heroine->x + dx, kFloorY - 320);
  }
  int32_t Examine(Entity* target) { return ToInt(runner->PlayScene(SceneKind::kTalk, target)); }

  // Who said each line: 'g' the one talked to, 'h' the heroine, 'n' nobody (narration), 'o'
  // anybody else.
  std::string Speakers(const Entity* target) const {
    std::string s;
    for (const Line& l : said)
      s += l.speaker == target ? 'g' : l.speaker == heroine ? 'h' : l.speaker == nullptr ? 'n' : 'o';
    return s;
  }
  // No mark is left over the entity (a mark played out leaves its pointer behind, inactive).
  static bool NoMark(const Entity* e) { return !e->attached || !e->attached->active; }
  // The texts read, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Line& l : said) out.push_back(l.text);
    return out;
  }
  void Forget() {
    said.clear();
    plates.clear();
    colours.clear();
    voices.clear();
    scenes.clear();
    menus.clear();
  }

  // What the screen and the music were while a line was read.
  struct Scene {
    MidiTrack* tune;
    int32_t loop, letterbox, hudHidden, targetX, targetY, thought;
  };
  std::vector<Scene> scenes;
  std::vector<std::string> plates;
  std::vector<int32_t> colours, voices;
};
