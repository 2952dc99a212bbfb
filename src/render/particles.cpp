/*
 * Simulates particle emitters in whole-number sub-pixels and bakes them into sprite sheets.
 * BakeParticleSheet drives the work: it warms an emitter up with Step, then for each frame stamps
 * the live particles into a cell and steps on, and at the end quantises the summed cells. Step and
 * StampFrame share the particle slots, where a life of 0 marks a free one, so a particle culled
 * while stamping can start again in the next step. An emitter needs Init before each bake, since
 * baking moves its particles and may lower its count.
 */
#include "render/particles.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "core/random.h"

AnimSeq g_ParticleSeqs[PARTICLE_SEQS];

namespace {

// The product is taken in 64 bits so that a wide range cannot overflow. With a draw of 0 to 32767
// the result runs from 0 to range - 1, so a setup's maximum is not reached: lives from 1 to 24
// give 1 to 23.
int32_t RandomPart(int32_t range) { return static_cast<int32_t>(int64_t{Random()} * range / 32768); }

}  // namespace

void ParticleEmitter::Init(const ParticleSetup& setup) {
  // StampFrame divides by this, so it must not be 0.
  subPixel = setup.subPixel > 0 ? setup.subPixel : 1;
  spawnsPerStep = setup.spawnsPerStep;
  lifeMin = setup.lifeMin;
  lifeRange = setup.lifeMax - setup.lifeMin;
  vxMin = setup.vxMin;
  vxRange = setup.vxMax - setup.vxMin;
  vyMin = setup.vyMin;
  vyRange = setup.vyMax - setup.vyMin;
  shrinkX = setup.shrinkX;
  shrinkY = setup.shrinkY;
  xMin = setup.xMin;
  xRange = setup.xMax - setup.xMin;
  yMin = setup.yMin;
  yRange = setup.yMax - setup.yMin;
  stampWidth = stampHeight = PARTICLE_STAMP;
  particles.assign(static_cast<size_t>(std::max(setup.count, 0)), Particle{});
  count = static_cast<int32_t>(particles.size());
}

void ParticleEmitter::FreeParticles() {
  particles = {};
  count = 0;
}

void ParticleEmitter::Step() {
  int32_t started = 0;
  // Slots past a lowered count stay as they are, neither moved nor stamped.
  const int32_t n = std::min(count, static_cast<int32_t>(particles.size()));
  for (int32_t i = 0; i < n; ++i) {
    Particle& p = particles[i];
    if (p.life == 0) {
      if (started >= spawnsPerStep) continue;
      p.life = lifeMin + RandomPart(lifeRange);
      p.vx = vxMin + RandomPart(vxRange);
      p.vy = vyMin + RandomPart(vyRange);
      // Half a stamp is taken off to centre the brush on the drawn point: with 10 sub-pixels a
      // pixel that is 12 * 10 / 2 = 60, so -80 becomes -140.
      p.x = xMin + RandomPart(xRange) - stampWidth * subPixel / 2;
      p.y = yMin + RandomPart(yRange) - stampHeight * subPixel / 2;
      p.scaleX = p.scaleY = 100;
      p.baseX = p.x;
      p.baseY = p.y;
      ++started;
      continue;
    }
    p.baseX += p.vx;
    p.life -= 1;
    p.baseY += p.vy;
    if (p.scaleX != 0) p.scaleX = std::max(p.scaleX - shrinkX, 0);
    if (p.scaleY != 0) p.scaleY = std::max(p.scaleY - shrinkY, 0);
    // The scale pulls the position toward the origin and leaves the stamp's size alone. It works
    // from the unscaled base, so rounding does not build up; at scale 50 a baseX of 60 gives 30.
    p.x = p.scaleX * p.baseX / 100;
    p.y = p.baseY * p.scaleY / 100;
  }
}

void ParticleEmitter::StampFrame(Surface* frame, int32_t originX, int32_t originY, int32_t cull) {
  if (!frame) return;
  const int32_t n = std::min(count, static_cast<int32_t>(particles.size()));
  if (cull) {
    for (int32_t i = 0; i < n; ++i) {
      Particle& p = particles[i];
      if (p.life == 0) continue;
      // Tested in sub-pixels, before the division drops the fraction: with 10 sub-pixels, originX
      // 24 and a frame 48 pixels wide, x may run from -240 to 120.
      if (subPixel * originX + p.x < 0 || subPixel * originY + p.y < 0 ||
          (stampWidth + originX) * subPixel + p.x > subPixel * frame->width ||
          (stampHeight + originY) * subPixel + p.y > subPixel * frame->height)
        p.life = 0;
    }
  }
  if (frame->Lock() != DX_OK) return;
  uint8_t* pixels = frame->Pixels();
  const int32_t w = frame->width, h = frame->height;
  const int32_t stampW = std::min(stampWidth, PARTICLE_STAMP), stampH = std::min(stampHeight, PARTICLE_STAMP);
  for (int32_t i = 0; i < n; ++i) {
    const Particle& p = particles[i];
    if (p.life == 0) continue;
    const int32_t px = p.x / subPixel + originX, py = p.y / subPixel + originY;
    for (int32_t r = 0; r < stampH; ++r) {
      if (py + r < 0 || py + r >= h) continue;
      for (int32_t c = 0; c < stampW; ++c) {
        if (px + c < 0 || px + c >= w) continue;
        uint8_t& pixel = pixels[static_cast<size_t>(py + r) * w + px + c];
        // Summed as int and capped, since a byte would wrap round to dark where many brushes
        // overlap.
        pixel = static_cast<uint8_t>(std::min(255, pixel + g_ParticleBrush[r][c]));
      }
    }
  }
  frame->Unlock();
}

void QuantiseParticleFrame(Surface* frame, int32_t levels) {
  if (!frame || frame->Lock() != DX_OK) return;
  const int32_t half = std::max(levels / 2, 1);
  uint8_t* pixels = frame->Pixels();
  for (int32_t r = 0; r < frame->height; ++r) {
    for (int32_t c = 0; c < frame->width; ++c) {
      uint8_t& pixel = pixels[static_cast<size_t>(r) * frame->width + c];
      const int32_t q = pixel / half;
      // With levels 8, half is 4: a pixel of 13 gives q = 3, which becomes 2 on odd squares and 1
      // on the others. The last test keeps the top value from rounding up, so 255 gives 31
      // everywhere.
      pixel = static_cast<uint8_t>((q % 2 == 1 && (c + r) % 2 == 1 && q < 255 / half) ? q / 2 + 1 : q / 2);
    }
  }
  frame->Unlock();
}

SpriteSheet* BakeParticleSheet(ParticleEmitter* emitters, int16_t emitterCount, Display* display,
                               const ParticleBake& bake) {
  const int32_t frames = bake.framesPerEmitter;
  if (!emitters || emitterCount <= 0 || !display || frames <= 0) return nullptr;
  SpriteSheet* sheet = nullptr;
  if (!display->CreateBlankSpriteSheet(&sheet, emitterCount * frames, bake.frameWidth, bake.frameHeight,
                                       CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1) ||
      !sheet)
    return nullptr;
  for (int32_t e = 0; e < emitterCount; ++e) {
    ParticleEmitter& emitter = emitters[e];
    for (int32_t s = 0; s < bake.warmUpSteps; ++s) emitter.Step();
    for (int32_t k = 0; k < frames; ++k) {
      emitter.StampFrame(sheet->Cell(e * frames + k), bake.originX, bake.originY, 1);
      for (int32_t s = 0; s < bake.stepsPerFrame; ++s) {
        emitter.Step();
        // Lowering the count thins the particles out frame by frame: 400 less 6 a step, at 8 steps
        // a frame, leaves 64 for the eighth frame.
        emitter.count = std::max(emitter.count - bake.countDropPerStep, 0);
      }
    }
  }
  // The cut is made in place and needs the full sums, so it waits until the stamping is done.
  for (int32_t k = 0; k < sheet->CellCount(); ++k) QuantiseParticleFrame(sheet->Cell(k), bake.levels);
  return sheet;
}

void BakeGameParticleSheets(Display* display, SpriteSheet* sheets[PARTICLE_SHEETS], AnimSeq seqs[PARTICLE_SEQS]) {
  ParticleEmitter emitter;
  emitter.Init({.subPixel = 10, .spawnsPerStep = 200, .count = 400, .lifeMin = 1, .lifeMax = 24,
                .vxMin = -8, .vxMax = 8, .vyMin = -10, .vyMax = -4, .shrinkX = 1,
                .xMin = -80, .xMax = 80, .yMin = -80, .yMax = 80});
  sheets[0] = BakeParticleSheet(&emitter, 1, display,
                                {.framesPerEmitter = 8, .warmUpSteps = 32, .stepsPerFrame = 8, .frameWidth = 48,
                                 .frameHeight = 48, .originX = 24, .originY = 40, .countDropPerStep = 6, .levels = 8});
  InitAnimSeqRange(&seqs[0], 0, sheets[0] ? sheets[0]->CellCount() : 0, 4, 1);
  InitAnimSeqFromSheet(&seqs[1], sheets[0], 4, 0);

  // Init frees the slots and restores the count that the bake before it ran down, so one emitter
  // serves all three sheets.
  emitter.Init({.subPixel = 10, .spawnsPerStep = 300, .count = 600, .lifeMin = 1, .lifeMax = 32,
                .vxMin = -8, .vxMax = 8, .vyMin = -12, .vyMax = -4, .shrinkX = 1,
                .xMin = -80, .xMax = 80, .yMin = -80, .yMax = 80});
  sheets[1] = BakeParticleSheet(&emitter, 1, display,
                                {.framesPerEmitter = 16, .warmUpSteps = 32, .stepsPerFrame = 8, .frameWidth = 64,
                                 .frameHeight = 64, .originX = 32, .originY = 48, .levels = 8});
  InitAnimSeqFromSheet(&seqs[2], sheets[1], 8, 0);

  emitter.Init({.subPixel = 10, .spawnsPerStep = 400, .count = 800, .lifeMin = 8, .lifeMax = 80,
                .vxMin = -8, .vxMax = 8, .vyMin = -6, .vyMax = -1,
                .xMin = -100, .xMax = 100, .yMin = -20, .yMax = 20});
  sheets[2] = BakeParticleSheet(&emitter, 1, display,
                                {.framesPerEmitter = 8, .warmUpSteps = 4, .stepsPerFrame = 16, .frameWidth = 32,
                                 .frameHeight = 48, .originX = 16, .originY = 44, .countDropPerStep = 8, .levels = 8});
  InitAnimSeqFromSheet(&seqs[3], sheets[2], 8, 1);
  emitter.FreeParticles();
}
