// Demonstration resources: the reader into the running game, against the format's own reader,
// then the heroine's commands of a bounded number of replayed steps.
#include <cstring>

#include "actors/player.h"
#include "fuzz_support.h"
#include "platform/formats/demo_format.h"
#include "core/game_globals.h"
#include "shell/player_commands.h"
#include "scene/saves/save_load.h"

namespace {

constexpr int32_t kReplayedSteps = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::UserFolder();
  fuzz::EnsureCatalogue();
  const auto bytes = fuzz::Bytes(data, size);
  if (!save::ApplyDemoBytes(bytes)) return 0;
  fuzz::Expect(size >= fmt::kDemoHeaderSize, "an accepted demonstration shorter than its header");
  fuzz::Expect(gg.g_ReplayCount >= 0 &&
                   static_cast<size_t>(gg.g_ReplayCount) <= (size - fmt::kDemoHeaderSize) / fmt::kReplayRecordSize,
               "more records than the bytes hold");
  fuzz::ExpectPlayable(gg.g_Progress);
  // The format's reader takes exactly the files whose size is the count's.
  fmt::Demo demo;
  const bool exact = size == fmt::kDemoHeaderSize + gg.g_ReplayCount * fmt::kReplayRecordSize;
  fuzz::Expect(fmt::ReadDemo(bytes, demo) == exact, "the two demonstration readers disagree");
  if (gg.g_ReplayCount)
    fuzz::Expect(std::memcmp(gg.g_ReplayRecords, data + fmt::kDemoHeaderSize,
                             gg.g_ReplayCount * fmt::kReplayRecordSize) == 0,
                 "the records are not the file's");

  static Player player;
  int32_t steps = 0;
  while (steps < kReplayedSteps && play::ReplayStep(player) == ResultCode::kNone) ++steps;
  fuzz::Expect(gg.g_ReplayNext <= gg.g_ReplayCount, "the replay ran past its records");
  save::FreeReplay();
  return 0;
}
