// The earth spell's quake in the real program: its rumble loops while the quake lasts, and
// leaving the play in the middle of it (F9 here) takes the rumble away with the area instead of
// leaving it to loop over the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "headless_output.h"
#include "runner/headless_run.h"
#include "temp_folder.h"

namespace {

std::string LoopingSounds(const std::string& state) {
  const size_t from = state.find("\"loopingSounds\": [");
  const size_t to = state.find(']', from);
  return from == std::string::npos || to == std::string::npos ? std::string() : state.substr(from, to + 1 - from);
}

TEST(QuakeRumble, LoopsWhileTheQuakeLastsAndStopsWhenThePlayIsLeft) {
  const auto dir = MakeTempFolder("tesari_quake_rumble");
  std::filesystem::create_directories(dir / "usr");
  std::ofstream(dir / "pick.route") << "tap Z\nwait 100\n";
  // The earth spirit chosen and called out, then its spell: the quake starts on the release.
  const std::string cast =
      "until area == 10100 and steps > 0 within 20000\n"
      "if selected != 3 play pick.route\n"
      "if selected != 3 play pick.route\n"
      "if selected != 3 play pick.route\n"
      "expect selected == 3\n"
      "hold X\nwait 6000\nrelease X\nwait 3000\n"
      "hold X\nwait 6000\nrelease X\nwait 300\n";
  std::ofstream(dir / "quake.route") << cast;
  std::ofstream(dir / "leave.route") << cast << "tap F9\n";
  auto run = [&](const std::string& name) {
    return RunHeadlessIn(dir / "usr", dir, name,
                         "--area 10100 --spirits --route \"" + (dir / (name + ".route")).string() + "\"");
  };

  const HeadlessRun quake = run("quake");
  ASSERT_EQ(quake.status, 0) << quake.error;
  EXPECT_EQ(LoopingSounds(quake.state), "\"loopingSounds\": [61]") << "the quake's rumble";

  const HeadlessRun leave = run("leave");
  ASSERT_EQ(leave.status, 0) << leave.error;
  EXPECT_EQ(LoopingSounds(leave.state), "\"loopingSounds\": []") << "the rumble outlived the play";
  std::filesystem::remove_all(dir);
}

}  // namespace
