// The program-wide state of the game: one static object, `gg`, from static construction to
// exit. It holds the large fixed tables (settings, progress, palettes, the map grid, the entity
// pools and lists, key bindings, sound and music slots) and the root of the platform tree.
// Members keep their g_ names so that a reader sees at once what is program-wide.
#pragma once
#include <cstdint>
#include <string>

#include "platform/dx_root.h"
#include "platform/gdi_api.h"
#include "platform/win_types.h"
#include "core/progress_record.h"
#include "core/system_settings.h"
#include "core/transition_request.h"
#include "core/map_cell.h"
#include "core/music_slots.h"
#include "core/sheet_resources.h"
#include "core/sound_slots.h"

class Display;
class Surface;
class SpriteSheet;
class InputSystem;
class KeyboardDevice;
class JoystickDevice;
class SoundSystem;
class MusicSystem;
class MidiTrack;
class SoundList;
class VoiceBank;
class EventRunner;
class Game;
class Camera;
class EntityList;
class Entity;
class Player;
class Gimmick;
class Character;
class BossPart;
class Shot;
class Item;
class Companion;
class Effect;
class StageRecord;
class AreaGroup;
class Area;
class SpriteSheetResource;
struct ReplayRecord;

struct StageTimer {
  int32_t on = 0;
  int32_t stepsLeft = 0;
  int32_t limit = 0;
  int32_t spare = 0;
};

inline constexpr int kStageRecordSlots = 16;
inline constexpr int kAreaGroupSlots = 64;
inline constexpr int kAreaSlots = 256;
inline constexpr int kKeySlots = 13;

inline constexpr int kGimmickPoolSize = 64;
inline constexpr int kCharacterPoolSize = 64;
inline constexpr int kBossPartPoolSize = 32;
inline constexpr int kShotPoolSize = 96;
inline constexpr int kItemPoolSize = 128;
inline constexpr int kCompanionPoolSize = 8;
inline constexpr int kEffectPoolSize = 96;

// Every list holds as many entries as the pools that can join it: no member is ever left out.
inline constexpr int kActorCount = 1 + kCharacterPoolSize + kCompanionPoolSize + kBossPartPoolSize;  // 105
inline constexpr int kEntitiesByIdCapacity = kActorCount + kGimmickPoolSize + kItemPoolSize;          // 297
inline constexpr int kSolidEntitiesCapacity = kGimmickPoolSize + kCharacterPoolSize + kBossPartPoolSize;  // 160
inline constexpr int kCombatantsCapacity = kActorCount;  // companions join through SetSide
inline constexpr int kRidersCapacity = kActorCount;
inline constexpr int kTouchItemsCapacity = kItemPoolSize;

// The modes of gg.g_GameMode.
inline constexpr int32_t kGameModePlay = 0;         // the player plays
inline constexpr int32_t kGameModeDemo = 10;        // a demonstration replays its recorded keys
inline constexpr int32_t kGameModeSilentDemo = 11;  // the same without music

class GameGlobals {
 public:
  GameGlobals();
  ~GameGlobals();
  GameGlobals(const GameGlobals&) = delete;
  GameGlobals& operator=(const GameGlobals&) = delete;

  // Stores the four values, replacing any pending request; (0, 0, 0, 0) clears it.
  void RequestTransition(int32_t exitNumber, int32_t areaId, int32_t arrivalId, core::TransitionKind kind);
  // The same with the kind as a number, as maps and the story scripts give it.
  void RequestTransition(int32_t exitNumber, int32_t areaId, int32_t arrivalId, int32_t kind);
  // Nothing pending any more.
  void ClearTransition() { RequestTransition(0, 0, 0, core::TransitionKind::kNone); }
  // difficulty 1 takes easy, 2 normal, any other hard.
  int32_t PickByDifficulty(int32_t easy, int32_t normal, int32_t hard) const {
    return g_Difficulty == 1 ? easy : g_Difficulty == 2 ? normal : hard;
  }
  // Reads the buffered events of the keyboard and the controller, so that each device's list
  // afterwards holds only what arrived since.
  void FlushInputEvents();
  // When no controller is open, looks for one and acquires it: a controller plugged in after
  // start-up is taken up. g_Joystick stays null when none is found.
  void ReacquireJoystick();
  // Records the message shown at exit (the first one recorded wins), with its detail: a line in
  // UTF-8 naming a file and the cause, or empty.
  void SetFatal(const std::string& messageSjis, const std::string& detailUtf8 = {});

  // Version texts (the program start fills them).
  std::string g_VersionCopyright;
  std::string g_ProgramTitle;
  std::string g_FileVersion;
  std::string g_VersionText;

  // Window and display.
  int32_t g_WindowMode = 0;  // 0 full screen, 1 window
  HWND g_hWnd = nullptr;
  Display* g_Display = nullptr;

  // Timing: the tick of the current pass and the logic clock (0: not started).
  uint32_t g_FrameTime = 0;
  // Areas built so far: a picture kept from an earlier build may show sheets since freed.
  uint32_t g_AreaLoads = 0;
  uint32_t g_LastUpdateTick = 0;

  // Settings and input.
  core::SystemSettings g_SystemSettings;
  uint32_t g_DashTapMs = 500;
  int32_t g_KeySlots[kKeySlots] = {};
  InputSystem* g_Input = nullptr;
  KeyboardDevice* g_Keyboard = nullptr;
  JoystickDevice* g_Joystick = nullptr;
  DIJOYSTATE g_JoyState = {};
  int32_t g_HudInfoToggle = 0;
  int32_t g_InputCooldown = 0;
  int32_t g_VictoryPoseIndex = 0;

  // Progress and session.
  core::ProgressRecord g_Progress;
  int32_t& g_Difficulty = g_Progress.difficulty;  // the progress record's own field
  int32_t g_HighScore = 0;
  int32_t g_HighScoreDifficulty = 0;
  bool g_KeepScoreFile = false;  // the start-up could not read "password.txt": none is written
  int32_t g_GameMode = kGameModePlay;
  int32_t g_DemoIndex = 0;
  ReplayRecord* g_ReplayRecords = nullptr;
  int32_t g_ReplayNext = 0;
  int32_t g_ReplayCount = 0;
  core::TransitionRequest g_TransitionRequest;
  StageTimer g_StageTimer;

  // Catalogue and current area.
  StageRecord* g_StageRecords[kStageRecordSlots] = {};
  AreaGroup* g_AreaGroups[kAreaGroupSlots] = {};
  Area* g_Areas[kAreaSlots] = {};
  Area* g_CurrentArea = nullptr;
  MapGrid g_MapGrid;  // [column][row][layer]
  Surface* g_AreaBackground = nullptr;
  SpriteSheet* g_AreaObjectSheets[8] = {};
  // Raised by every area unload: code that runs across an area change (a scene that moved the
  // heroine elsewhere) compares it to see that the world it was stepping is gone.
  uint32_t g_AreaGeneration = 0;
  // The sheets of characters and gimmicks read on first use (core/sheet_resources.h).
  SpriteSheetResource* g_ActorSheetResources[kActorSheetSlots] = {};
  SpriteSheetResource* g_GimmickSheetResources[kGimmickSheetSlots] = {};

  // Entities: the pools and the five lists, made once by the run routine.
  Player* g_Player = nullptr;  // read through GetPlayer(); set only where the pools are made
  Gimmick* g_GimmickPool[kGimmickPoolSize] = {};
  Character* g_CharacterPool[kCharacterPoolSize] = {};
  BossPart* g_BossPartPool[kBossPartPoolSize] = {};
  Shot* g_ShotPool[kShotPoolSize] = {};
  Item* g_ItemPool[kItemPoolSize] = {};
  Companion* g_CompanionPool[kCompanionPoolSize] = {};
  Effect* g_EffectPool[kEffectPoolSize] = {};
  Character* g_Boss = nullptr;
  EntityList* g_EntitiesById = nullptr;
  EntityList* g_SolidEntities = nullptr;
  EntityList* g_Combatants = nullptr;
  EntityList* g_Riders = nullptr;
  EntityList* g_TouchItems = nullptr;

  // Scene director and camera.
  EventRunner* g_EventRunner = nullptr;
  Camera* g_Camera = nullptr;

  // Platform objects.
  DxRoot g_DxRoot;
  SoundSystem* g_SoundSystem = nullptr;
  MusicSystem* g_MusicSystem = nullptr;
  Surface* g_ScratchSquare = nullptr;
  Surface* g_ScratchColumn = nullptr;
  Surface* g_ScratchSprite = nullptr;
  Surface* g_ScratchBand = nullptr;

  // The fixed pictures made once at start-up; the heroine's sheet is made per costume later.
  Surface* g_FontSurface = nullptr;
  SpriteSheet* g_ShotSheet = nullptr;
  SpriteSheet* g_CompanionSheet = nullptr;
  SpriteSheet* g_EffectSheet = nullptr;
  SpriteSheet* g_SmallEffectSheet = nullptr;
  SpriteSheet* g_LargeSheet = nullptr;
  SpriteSheet* g_EffectSheet64 = nullptr;
  SpriteSheet* g_ItemSheet = nullptr;
  SpriteSheet* g_ShotSheet32 = nullptr;
  SpriteSheet* g_HudSheet = nullptr;
  Surface* g_HudPicture = nullptr;

  // Sound and music.
  SoundList* g_SoundSlots[kSoundSlots] = {};
  VoiceBank* g_PlayerVoices = nullptr;
  VoiceBank* g_SystemVoices = nullptr;
  MidiTrack* g_MusicSlots[kMusicSlots] = {};
  MidiTrack* g_CurrentBgm = nullptr;
  MidiTrack* g_RequestedBgm = nullptr;
  int32_t g_BgmLoop = 0;
  int32_t g_BgmPaused = 0;

  // Rendering tables.
  SpriteSheet* g_ParticleSheets[3] = {};

  // GDI objects made by the run routine.
  HPEN g_YellowRingPens[4] = {};
  HPEN g_CyanRingPens[4] = {};
  HPEN g_PaleGradientPens[8] = {};
  HBRUSH g_PaleGradientBrushes[8] = {};
  HPEN g_VioletGradientPens[8] = {};
  HBRUSH g_VioletGradientBrushes[8] = {};
  HPEN g_BlackPen = nullptr;
  HBRUSH g_BlackBrush = nullptr;
  HFONT g_GothicFont = nullptr;
  HFONT g_MinchoFont = nullptr;
  HFONT g_SmallFont = nullptr;
  HFONT g_RomanFont = nullptr;
  HFONT g_MessageFont = nullptr;  // one of the two above, by the message-font setting

  // The program's edge with the system: the play screen's object, the window's state and the
  // launcher's answer.
  Game* g_Game = nullptr;
  int32_t g_AppActive = 0;       // 0 until the window is first activated (shown)
  int32_t g_WaitTimerTick = 0;   // window mode: 1 while the pump waits for the next timer tick
  uint32_t g_LastFrameTick = 0;  // window mode: tick of the previous gated pass, 0 before the first
  int32_t g_WindowTimer = 0;     // 1 while the 10 ms window timer gates the passes; 0 in full screen
  int32_t g_LauncherResult = 0;  // 0 quit, 1 full screen, 2 window
  HBRUSH g_WindowBrush = nullptr;

  // Paths and failure. Every file of the game is g_UserDataPath followed by its name.
  std::string g_UserDataPath;
  std::string g_FatalMessage;  // empty: none
  std::string g_FatalDetail;   // UTF-8, shown on its own line after the message; empty: none
};

extern GameGlobals gg;

// The high score as shown: at least 10000.
int32_t GetShownHighScore();
