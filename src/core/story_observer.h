// What a watcher outside the game (the headless runner's transcript, tests) may learn of the
// story as it plays, and the answers it may give in the player's place. Both are reached through
// one program-wide object each that does nothing until replaced, so the game never checks for
// a missing watcher and plays exactly the same with none installed.
#pragma once
#include <cstdint>
#include <string>

class ChoiceMenu;
class EventRunner;
class Entity;
class MessageWindow;
class MidiTrack;
class Player;

// What a keeper's conversation asked of the inn or the shop (a number of the transcript).
enum class KeeperService : int32_t {
  kCounter = 0,  // where she stands at his counter; the value is the answer's result code
  kStay = 1,     // whether she stays the night; the value is the price
  kShop = 2,     // his shop opened; the value is the shop's number
};

class StoryObserver {
 public:
  virtual ~StoryObserver() = default;
  // A page is about to begin in the window (text and plate CP932, plate null or empty for none;
  // speaker null at the fixed place). Its thought balloon is set by the script afterwards: read
  // it from the window before the window's next page.
  virtual void OnSay(const MessageWindow& /*window*/, const char* /*text*/, const Entity* /*speaker*/,
                     const char* /*plate*/) {}
  // The page just begun is a notice of the scene director (narration at the fixed place).
  virtual void OnNotice(const char* /*text*/) {}
  // A row of the menu was confirmed; chosen is its value.
  virtual void OnMenu(const ChoiceMenu& /*menu*/, int32_t /*chosen*/) {}
  virtual void OnSceneStart(int32_t /*kind*/, int32_t /*argumentId*/) {}
  virtual void OnSceneEnd(int32_t /*kind*/, int32_t /*result*/) {}
  virtual void OnFlagChanged(int32_t /*id*/, int32_t /*from*/, int32_t /*to*/) {}
  // A transition was asked for (never the clearing of one).
  virtual void OnRequest(int32_t /*exitNumber*/, int32_t /*areaId*/, int32_t /*arrivalId*/, int32_t /*kind*/) {}
  // A tune started from its beginning; slot -1 when it is none of the music slots.
  virtual void OnMusic(int32_t /*slot*/) {}
  virtual void OnSave(const std::string& /*fileName*/) {}
  // An area was loaded and made the one played, by the play loop or by a scene.
  virtual void OnAreaEntered(int32_t /*areaId*/) {}
  // A keeper's conversation asked where she stands at his counter, or whether she stays at his
  // inn, or opened his shop (keeper null for lines said as narration).
  virtual void OnKeeperService(const Entity* /*keeper*/, KeeperService /*service*/, int32_t /*value*/) {}
  // One logic step of the area play loop ran the world.
  virtual void OnPlayStep() {}
  // One logic step of a scene's wait begins (the director's overlay and skip state as they are).
  virtual void OnSceneStep(const EventRunner& /*runner*/) {}
};

// Answers given in the player's place; every default leaves the player's own input to decide.
class ScriptedAnswers {
 public:
  virtual ~ScriptedAnswers() = default;
  // The window's page is typed out and waits for the advance input: true advances it.
  virtual bool AdvancePage(const MessageWindow& /*window*/) { return false; }
  // The menu is open and waits for a row: the index of the row to confirm, or -1.
  virtual int32_t PickRow(const ChoiceMenu& /*menu*/) { return -1; }
  // Before the live input of a play step is read: true presses the examine command for this
  // step (the answer may first move the heroine).
  virtual bool PressExamine(Player& /*player*/) { return false; }
  // On entering an area: true enters it plainly (the fade-in and the area's tune) instead of
  // playing the scene its entry table gives, so that its places are seen as the map put them.
  virtual bool EnterPlainly() { return false; }
};

// Never null: a do-nothing object until SetStoryObserver / SetScriptedAnswers give another;
// null puts the do-nothing one back.
StoryObserver& Story();
void SetStoryObserver(StoryObserver* observer);
ScriptedAnswers& Answers();
void SetScriptedAnswers(ScriptedAnswers* answers);

// The music slot that holds the tune, -1 for none.
int32_t MusicSlotOf(const MidiTrack* track);
