/*
 * Checks how frame sequences are filled from a range or a sheet, and how particle pictures are
 * made from stamps. Particles are added into an 8-bit frame, whose sums are then divided down to
 * the small values that index the fire rows. The last test bakes the game's sheets twice through
 * BakeAll and compares the pixels, which works because BakeAll reseeds the shared random generator
 * first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/display.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "world/anim_sequence.h"
#include "render/particles.h"
#include "core/random.h"

namespace {

TEST(AnimSeq, RangesAreCappedAndSheetsGiveOneFramePerCell) {
  AnimSeq seq;
  InitAnimSeqRange(&seq, 0, 40, 3, 0);
  EXPECT_EQ(seq.frameCount, 32);
  EXPECT_EQ(seq.frames[31], 31);
  // The same sequence is filled again, so the 32 frames from before must give way to 5, 6, 7.
  InitAnimSeqRange(&seq, 5, 3, 2, 1);
  EXPECT_EQ(seq.frameCount, 3);
  EXPECT_EQ(seq.frames[0], 5);
  EXPECT_EQ(seq.frames[2], 7);
  EXPECT_EQ(seq.holdLast, 1);

  Display display;
  SpriteSheet* sheet = nullptr;
  ASSERT_EQ(display.CreateBlankSpriteSheet(&sheet, 8, 4, 4, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 1);
  InitAnimSeqFromSheet(&seq, sheet, 4, 0);
  EXPECT_EQ(seq.frameCount, 8);
  EXPECT_EQ(seq.frames[7], 7);
  EXPECT_EQ(seq.ticksPerFrame, 4);
  EXPECT_EQ(seq.loopIndex, 0);
  InitAnimSeqFromSheet(&seq, nullptr, 4, 0);
  EXPECT_EQ(seq.frameCount, 0);
  display.DestroyTree();
}

// Init answers 0 for success, whereas CreateBlankSpriteSheet above answers 1.
std::unique_ptr<Surface> Frame(int32_t w, int32_t h) {
  auto s = std::make_unique<Surface>();
  EXPECT_EQ(s->Init(nullptr, w, h, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 0);
  return s;
}

TEST(Particles, QuantisingRoundsOddHalfStepsOnACheckerboard) {
  auto frame = Frame(2, 2);
  // 13 / 8 is 1 with 5 left over, at least half a step: pixels with odd x + y round up to 2, the
  // others stay at 1. For 255 the same rounding would give 32, one past the last row, so 31 is
  // expected everywhere.
  std::memset(frame->Pixels(), 13, 4);
  QuantiseParticleFrame(frame.get(), 8);
  EXPECT_EQ(std::vector<uint8_t>(frame->Pixels(), frame->Pixels() + 4), (std::vector<uint8_t>{1, 2, 2, 1}));
  std::memset(frame->Pixels(), 255, 4);
  QuantiseParticleFrame(frame.get(), 8);
  EXPECT_EQ(std::vector<uint8_t>(frame->Pixels(), frame->Pixels() + 4), (std::vector<uint8_t>(4, 31)));
}

TEST(Particles, StampsAddUpSaturateAndCull) {
  ParticleEmitter emitter;
  emitter.Init({.subPixel = 1, .count = 3, .lifeMin = 1, .lifeMax = 1});
  for (Particle& p : emitter.particles) p.life = 5;
  emitter.particles[0].x = emitter.particles[1].x = 0;  // two on top of each other at (0, 0)
  emitter.particles[2].x = 9;                           // crosses the right edge of 20 by one pixel
  auto frame = Frame(20, 12);
  // 250 + 3 + 3 is 256, which would wrap to 0 in a byte.
  frame->Pixels()[5 * 20 + 5] = 250;  // brush value 3 twice: saturates
  emitter.StampFrame(frame.get(), 0, 0, 1);
  // Culling also ends the particle's life, which is why it is set to 5 again before the next
  // stamp.
  EXPECT_EQ(emitter.particles[2].life, 0);
  EXPECT_EQ(frame->Pixels()[5 * 20 + 5], 255);
  EXPECT_EQ(frame->Pixels()[4 * 20 + 0], 2);  // 1 + 1
  EXPECT_EQ(frame->Pixels()[5 * 20 + 12], 0);  // nothing of the culled particle
  // Without cull a particle past the edge is cut to the frame.
  emitter.particles[2].life = 5;
  emitter.particles[2].x = 15;
  emitter.StampFrame(frame.get(), 0, 0, 0);
  // Column 19 is the brush's column 4 when it starts at 15. The frame was not cleared, but the
  // other two particles do not reach this far.
  EXPECT_EQ(frame->Pixels()[4 * 20 + 19], 2);
}

std::vector<uint8_t> BakeAll(Display& display) {
  // Without the same seed before each bake, the second would continue the random sequence and
  // differ.
  SeedRandom(1234);
  SpriteSheet* sheets[PARTICLE_SHEETS] = {};
  AnimSeq seqs[PARTICLE_SEQS];
  BakeGameParticleSheets(&display, sheets, seqs);
  std::vector<uint8_t> bytes;
  for (SpriteSheet* sheet : sheets) {
    EXPECT_NE(sheet, nullptr);
    if (!sheet) continue;
    for (int32_t k = 0; k < sheet->CellCount(); ++k) {
      Surface* cell = sheet->Cell(k);
      bytes.insert(bytes.end(), cell->Pixels(), cell->Pixels() + cell->width * cell->height);
    }
  }
  EXPECT_EQ(sheets[0]->CellCount(), 8);
  EXPECT_EQ(sheets[1]->CellCount(), 16);
  EXPECT_EQ(sheets[2]->CellCount(), 8);
  EXPECT_EQ(seqs[0].holdLast, 1);
  EXPECT_EQ(seqs[1].holdLast, 0);
  EXPECT_EQ(seqs[2].frameCount, 16);
  EXPECT_EQ(seqs[3].ticksPerFrame, 8);
  return bytes;
}

TEST(Particles, BakingIsRepeatableByteForByteAndStaysInTheFireRows) {
  Display display;
  const std::vector<uint8_t> first = BakeAll(display), second = BakeAll(display);
  EXPECT_EQ(first, second);
  // 18432 + 65536 + 12288 = 96256 bytes, the cells of the three sheets one after another.
  EXPECT_EQ(first.size(), size_t{8 * 48 * 48 + 16 * 64 * 64 + 8 * 32 * 48});
  uint8_t brightest = 0;
  for (uint8_t v : first) brightest = std::max(brightest, v);
  // Blank sheets would also repeat exactly, so at least one pixel must be lit.
  EXPECT_GT(brightest, 0);
  EXPECT_LE(brightest, 31);
  display.DestroyTree();
}

}  // namespace
