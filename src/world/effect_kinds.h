// How each effect kind looks when it is set up: sheet, frames, drawing, box and animation.
// The rules by which the kinds move and end are in effect.cpp.
#pragma once
#include <cstdint>

#include "world/anim_sequence.h"

namespace fx {

// The sheets effects draw from; resolved to the program-wide sheets when an effect is set up.
enum class Sheet : uint8_t {
  None,
  Shot,         // 48-pixel cells
  Effect,       // 32
  SmallEffect,  // 16
  Effect64,
  Hud,
  Shot32,
  Large,      // 96
  Particle0,  // the three baked particle sheets
  Particle1,
  Particle2,
  Actor14,  // character sheets read on first use
  Actor43,
};

// The blend tables effects and shots are drawn through.
enum class Blend : uint8_t { Plain, Add, Shadow, Light, Strong, Fire, Smoke, Hidden };

// Constant sequences shared by the kinds. The particle sheets have fixed frame counts (8, 16, 8),
// so their whole-sheet sequences are constant too.
inline constexpr AnimSeq kSeqF{{0, 1, 2}, 3, 40, 1, 0};
inline constexpr AnimSeq kSeqG{{0, 1, 2, 3}, 4, 4, 0, 0};
inline constexpr AnimSeq kSeqH{{0, 1, 2, 1, 0}, 5, 10, 1, 0};
inline constexpr AnimSeq kSeqI{{0, 1, 2, 3, 4, 5, 6, 7}, 8, 4, 0, 0};
inline constexpr AnimSeq kSeqJ{{0, 1}, 2, 4, 0, 0};
inline constexpr AnimSeq kSeqK{{0, 1, 2, 3}, 4, 4, 1, 0};
inline constexpr AnimSeq kSeqL{{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}, 16, 2, 1, 0};
inline constexpr AnimSeq kSeqM{{0, 1, 2, 3, 0, 1}, 6, 4, 1, 0};
inline constexpr AnimSeq kSeqN{{0, 1, 2, 3}, 4, 6, 1, 0};
inline constexpr AnimSeq kSeqO{{0, 1}, 2, 10, 0, 0};
inline constexpr AnimSeq kSeqP{{0, 1, 2, 3}, 4, 1, 0, 0};
inline constexpr AnimSeq kSeqQ{{0, 1, 2, 3}, 4, 1, 0, 0};
inline constexpr AnimSeq kSeqR{{0, 1, 2}, 3, 16, 0, 0};
inline constexpr AnimSeq kSeqS{{0, 1}, 2, 32, 0, 0};
inline constexpr AnimSeq kSmokeSeq{{0, 1, 2, 3, 4, 5, 6, 7}, 8, 8, 1, 0};   // third particle sheet
inline constexpr AnimSeq kTorchFlameSeq{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 16, 8, 0, 0};
inline constexpr AnimSeq kFlameOnceSeq{{0, 1, 2, 3, 4, 5, 6, 7}, 8, 4, 1, 0};  // first particle sheet
inline constexpr AnimSeq kFlameLoopSeq{{0, 1, 2, 3, 4, 5, 6, 7}, 8, 4, 0, 0};

struct EffectKind {
  int32_t kind;
  Sheet sheet;
  int16_t baseFrame;
  int16_t rightFrameOffset;
  Blend blend;
  int32_t width, height;
  int32_t align;  // 0 standing on the box's bottom, 1 centred
  const AnimSeq* anim;
  int32_t markerDx, markerDy;  // added to the given point of the emotion marks
};

inline constexpr EffectKind kEffectKinds[] = {
    {8010, Sheet::Particle2, 0, 0, Blend::Smoke, 320, 320, 1, &kSmokeSeq, 0, 0},
    {8011, Sheet::Particle2, 0, 0, Blend::Smoke, 320, 320, 1, &kSmokeSeq, 0, 0},
    {8012, Sheet::Effect, 32, 0, Blend::Plain, 320, 320, 1, &kSeqF, 0, 0},
    {8013, Sheet::Effect, 36, 0, Blend::Plain, 320, 320, 1, &kSeqF, 0, 0},
    {8020, Sheet::Effect, 8, 0, Blend::Add, 320, 320, 1, &kSeqG, 0, 0},
    {8030, Sheet::Shot, 40, 0, Blend::Light, 320, 320, 1, &kSeqH, 0, 0},
    {8031, Sheet::Shot, 43, 0, Blend::Light, 320, 320, 1, &kSeqH, 0, 0},
    {8032, Sheet::Effect, 40, 0, Blend::Plain, 320, 320, 1, &kSeqI, 0, 0},
    {8033, Sheet::Actor14, 5, 0, Blend::Add, 640, 640, 1, &kSeqJ, 0, 0},
    {8035, Sheet::Shot32, 11, 0, Blend::Add, 200, 200, 1, &kSeqK, 0, 0},
    {8036, Sheet::Shot, 17, 0, Blend::Add, 400, 400, 1, &kSeqK, 0, 0},
    {8040, Sheet::Particle1, 0, 0, Blend::Fire, 480, 640, 0, &kTorchFlameSeq, 0, 0},
    {8050, Sheet::SmallEffect, 4, 0, Blend::Add, 160, 160, 1, &kSeqL, 0, 0},
    {8051, Sheet::Effect, 12, 0, Blend::Add, 320, 320, 1, &kSeqN, 0, 0},
    {8052, Sheet::SmallEffect, 2, 0, Blend::Plain, 160, 160, 1, &kSeqO, 0, 0},
    {8053, Sheet::SmallEffect, 4, 0, Blend::Add, 160, 160, 1, &kSeqM, 0, 0},
    {8054, Sheet::Particle0, 0, 0, Blend::Fire, 480, 480, 1, &kFlameOnceSeq, 0, 0},
    {8055, Sheet::Effect64, 0, 0, Blend::Add, 640, 640, 1, &kSeqP, 0, 0},
    {8056, Sheet::SmallEffect, 12, 0, Blend::Plain, 160, 160, 1, &kSeqQ, 0, 0},
    {8057, Sheet::None, 0, 0, Blend::Hidden, 960, 960, 1, nullptr, 0, 0},
    {8058, Sheet::None, 0, 0, Blend::Hidden, 960, 960, 1, nullptr, 0, 0},
    {8060, Sheet::Hud, 64, 0, Blend::Plain, 320, 320, 1, nullptr, -160, -80},
    {8061, Sheet::Hud, 66, 0, Blend::Plain, 320, 320, 1, nullptr, 160, -320},
    {8062, Sheet::Hud, 65, 0, Blend::Plain, 320, 320, 1, nullptr, 80, 0},
    {8063, Sheet::Hud, 72, 3, Blend::Plain, 320, 320, 1, &kSeqR, -80, -320},
    {8064, Sheet::Hud, 80, 3, Blend::Plain, 320, 320, 1, &kSeqR, -120, -240},
    {8065, Sheet::Hud, 78, 0, Blend::Plain, 320, 320, 1, &kSeqS, -80, -240},
    {8066, Sheet::Hud, 64, 0, Blend::Plain, 320, 320, 1, nullptr, -160, -80},
    {8067, Sheet::Hud, 67, 0, Blend::Plain, 320, 320, 1, nullptr, 0, -160},
    {8068, Sheet::Hud, 68, 0, Blend::Plain, 320, 320, 1, nullptr, 0, -160},
    {8069, Sheet::Hud, 64, 0, Blend::Plain, 320, 320, 1, nullptr, -160, -80},
    {8080, Sheet::SmallEffect, 0, 0, Blend::Plain, 160, 160, 1, &kSeqO, 0, 0},
};

// The row of a kind, or null for a kind the game does not make.
constexpr const EffectKind* FindEffectKind(int32_t kind) {
  for (const EffectKind& k : kEffectKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace fx

class SpriteSheet;
namespace fx {
// The program-wide sheet and blend table a kind names (null while not made, as in tests).
SpriteSheet* SheetOf(Sheet sheet);
const uint8_t* BlendOf(Blend blend);
// 0 not drawn, 1 plain, 2 through the table.
constexpr int32_t DrawModeOf(Blend blend) {
  return blend == Blend::Hidden ? 0 : blend == Blend::Plain ? 1 : 2;
}
}  // namespace fx
