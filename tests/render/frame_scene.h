// A full play picture for measuring and checking the frame path: the game's assets loaded on the
// headless back end, the default area with the most placements entered at the heroine's start,
// 24 effects (4 of them glows) and 12 shots around her, the picture turned into 32-bit colours
// through the palette at the end. Used by the frame benchmark and by the
// test that counts allocations, so both look at the same frame.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor_pools.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "platform/display.h"
#include "platform/sys/headless/headless_host.h"
#include "platform/sys/palette_expand.h"
#include "render/area_palette.h"
#include "render/particles.h"
#include "render/world_renderer.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "shell/shutdown.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_pools.h"
#include "world/shot.h"

class FrameScene {
 public:
  ~FrameScene() { Stop(); }

  // Empty on success, else what failed.
  std::string Start() {
    if (std::string failed = Boot(); !failed.empty()) return failed;
    if (std::string failed = Enter(Busiest()); !failed.empty()) return failed;
    Player* p = GetPlayer();
    SpawnAround(p->x, p->y);
    SetGlowAge(1000);  // full strength
    return {};
  }

  // The game's assets and catalogue loaded, no area entered yet. Empty on success.
  std::string Boot() {
    char folder[] = "/tmp/render-frame-XXXXXX";
    if (!mkdtemp(folder)) return "no scratch folder";
    folder_ = folder;
    host_ = sys::CreateHeadlessHost();
    host_->GetWindow().Open("frame", false);
    host_->GetWindow().Show(true);
    gg.g_hWnd = &host_->GetWindow();
    gg.g_UserDataPath = folder_ + "/";
    gg.g_WindowMode = 1;
    gg.g_SystemSettings = core::SystemSettings{};
    gg.g_SystemSettings[core::SystemSettings::kMusic] = 3;
    gg.g_Game = new Game();
    if (LoadAllAssets(*gg.g_Game, nullptr) != 1) return "assets did not load";
    BakeGameParticleSheets(gg.g_Display, gg.g_ParticleSheets, g_ParticleSeqs);
    if (!BuildAreaCatalog()) return "no catalogue";
    CreateEntityPools();
    gg.g_Camera = &camera_;
    if (gg.g_Progress.difficulty == 0) gg.g_Progress.difficulty = 2;
    return {};
  }

  // The area loaded (the one before unloaded) with its placements spawned and the heroine at
  // its start, the camera on her. Empty on success.
  std::string Enter(Area* area) {
    if (area_) area_->Unload();
    area_ = area;
    if (!area_) return "no area";
    LoadAreaInItsPalette(*area_);
    if (!gg.g_FatalMessage.empty()) return "area did not load";
    CreatePlayerInArea(*area_, 0);
    Player* p = GetPlayer();
    if (!p || !p->active) return "no heroine";
    LookAt(*p);
    return {};
  }

  void LookAt(const Player& p) { camera_.JumpTo(p.x - Camera::kViewWidth / 2, p.y - Camera::kViewHeight / 2, 1); }

  // One picture: the world drawn, the back buffer handed to the video output and turned into
  // 32-bit colours as a window's output does (the headless one only keeps the indices).
  void Frame() {
    RenderWorld(*gg.g_Game);
    gg.g_Display->Present();
    ConvertPresented();
  }

  // The last picture as 32-bit colours, 0xAARRGGBB.
  const std::vector<uint32_t>& Colours() const { return colours_; }

  // Glows below full age are stretched before they are blended.
  void SetGlowAge(int32_t age) {
    for (Effect* e : gg.g_EffectPool)
      if (e && e->active && (e->Kind() == EffectKind::kShadowGlow || e->Kind() == EffectKind::kLightGlow)) e->age = age;
  }

  const Area* area() const { return area_; }

  void Stop() {
    if (area_) area_->Unload();
    area_ = nullptr;
    if (gg.g_Camera == &camera_) gg.g_Camera = nullptr;
    FreeEntityPools();
    gg.g_CurrentArea = nullptr;
    FreeAreaCatalog();
    if (gg.g_Game) ShutdownGame();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
    folder_.clear();
    host_.reset();
  }

 private:
  void ConvertPresented() {
    const sys::HeadlessVideo& video = host_->HVideo();
    uint32_t lut[256];
    sys::MakeColourTable(video.Palette(), lut);
    const size_t count = static_cast<size_t>(video.Width()) * static_cast<size_t>(video.Height());
    if (colours_.size() != count) colours_.resize(count);  // once, with the first picture
    sys::ExpandThroughTable(video.Pixels(), colours_.data(), count, lut);
  }

  static Area* Busiest() {
    Area* best = nullptr;
    auto count = [](const Area* a) { return a->gimmickCount + a->itemCount + a->characterCount; };
    for (Area* a : gg.g_Areas)
      if (a && (!best || count(a) > count(best))) best = a;
    return best;
  }

  static void SpawnAround(int32_t x, int32_t y) {
    using enum EffectKind;
    static constexpr EffectKind kEffects[20] = {
        kWaterBubble, kOtherLiquidBubble, kExplosion, kWaterSplash, kKnockedOut, kSmallTrail, kLargeTrail,
        kTorchFlame, kSparkle, kCoinSparkle, kCastParticle, kFlamePuff, kMeteorSparkle, kCartSpark, kSmoke,
        kOtherLiquidSplash, kDebris, kGustLeaf, kMarkerGlow, kRisingSmoke};
    for (int32_t i = 0; i < 20; ++i) SpawnEffect(kEffects[i], x - 2400 + i * 240, y - 600 + (i % 5) * 300, i % 2, 0);
    for (int32_t i = 0; i < 4; ++i) SpawnEffect(i < 2 ? kShadowGlow : kLightGlow, x - 1500 + i * 1000, y - 300, 0, 0);
    // Every fourth shot a crescent: figures drawn through a drawing context.
    const ShotKind kinds[4] = {ShotKind::kCrescent, ShotKind::kWave, ShotKind::kMeteor, ShotKind::kBomb};
    for (int32_t i = 0; i < 12; ++i)
      SpawnShot(kinds[i % 4], i % 2, 9000, x - 2000 + i * 350, y - 200 + (i % 3) * 150, 0, 0, 1);
  }

  std::unique_ptr<sys::HeadlessHost> host_;
  std::string folder_;
  Camera camera_;
  Area* area_ = nullptr;
  std::vector<uint32_t> colours_;
};
