// Baked particle sheets: a small particle system is simulated once at start-up, every particle
// stamped as a soft 12 x 12 brush into successive frames, and the summed intensities cut down to
// a few steps that the fire and smoke blend tables colour when the frames are drawn.
#pragma once
#include <cstdint>
#include <vector>

#include "world/anim_sequence.h"

class Display;
class Surface;
class SpriteSheet;

struct Particle {
  int32_t x = 0, y = 0;          // scaled position, sub-pixels from the origin
  int32_t baseX = 0, baseY = 0;  // unscaled position
  int32_t vx = 0, vy = 0;
  int32_t scaleX = 0, scaleY = 0;  // percent
  int32_t life = 0;                // steps left; 0 a free slot
};

inline constexpr int32_t PARTICLE_STAMP = 12;
// The brush added per particle, row by row.
inline constexpr uint8_t g_ParticleBrush[PARTICLE_STAMP][PARTICLE_STAMP] = {
    {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},
    {0, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 0}, {0, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 0},
    {1, 1, 2, 2, 2, 3, 3, 2, 2, 2, 1, 1}, {1, 1, 2, 2, 3, 3, 3, 3, 2, 2, 1, 1},
    {1, 1, 2, 2, 3, 3, 3, 3, 2, 2, 1, 1}, {1, 1, 2, 2, 2, 3, 3, 2, 2, 2, 1, 1},
    {0, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 0}, {0, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 0},
    {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0},
};

// An emitter's settings, each range as its minimum and maximum; positions and speeds in
// sub-pixels from the origin.
struct ParticleSetup {
  int32_t subPixel = 1;       // sub-pixels a pixel (less than 1 counts as 1)
  int32_t spawnsPerStep = 0;  // free slots started at most each step
  int32_t count = 0;          // particles, all free at first
  int32_t lifeMin = 0, lifeMax = 0;
  int32_t vxMin = 0, vxMax = 0, vyMin = 0, vyMax = 0;
  int32_t shrinkX = 0, shrinkY = 0;  // percent of its scale a particle loses a step
  int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

class ParticleEmitter {
 public:
  void Init(const ParticleSetup& setup);
  void FreeParticles();
  // One simulation step: free slots start (five random numbers each) up to spawnsPerStep, live
  // particles move, age and shrink toward the origin.
  void Step();
  // Adds the brush of every live particle to the frame (saturating at 255, cut to the frame);
  // with cull, a particle whose stamp would not lie wholly inside the frame is freed first.
  void StampFrame(Surface* frame, int32_t originX, int32_t originY, int32_t cull);

  int32_t spawnsPerStep = 0;
  int32_t stampWidth = PARTICLE_STAMP, stampHeight = PARTICLE_STAMP;
  int32_t subPixel = 1;
  int32_t vxMin = 0, vxRange = 0, vyMin = 0, vyRange = 0;
  int32_t shrinkX = 0, shrinkY = 0;
  int32_t lifeMin = 0, lifeRange = 0;
  int32_t xMin = 0, xRange = 0, yMin = 0, yRange = 0;
  std::vector<Particle> particles;
  int32_t count = 0;  // particles simulated; the baker lowers it while it records frames
};

// Pixels become intensity steps: q := pixel / (levels / 2), odd half steps rounded up on the
// odd squares of a checkerboard.
void QuantiseParticleFrame(Surface* frame, int32_t levels);

// How an emitter's frames are recorded.
struct ParticleBake {
  int32_t framesPerEmitter = 0;
  int32_t warmUpSteps = 0;  // steps before the first frame
  int32_t stepsPerFrame = 0;
  int32_t frameWidth = 0, frameHeight = 0;
  int32_t originX = 0, originY = 0;  // the emitter's origin in a frame, pixels
  int32_t countDropPerStep = 0;      // particles the simulation drops after each step
  int32_t levels = 0;                // intensity steps (QuantiseParticleFrame)
};
// A sheet of emitterCount x framesPerEmitter frames (null when it cannot be made).
SpriteSheet* BakeParticleSheet(ParticleEmitter* emitters, int16_t emitterCount, Display* display,
                               const ParticleBake& bake);

// The game's three sheets and their four sequences, baked with the shared random generator.
inline constexpr int32_t PARTICLE_SHEETS = 3, PARTICLE_SEQS = 4;
extern AnimSeq g_ParticleSeqs[PARTICLE_SEQS];
void BakeGameParticleSheets(Display* display, SpriteSheet* sheets[PARTICLE_SHEETS], AnimSeq seqs[PARTICLE_SEQS]);
