/*
 * Checks the launcher at three levels: the answers it gives to events, the pixels and button
 * rectangles it produces, and a whole run on a headless host. The event tests feed a launcher
 * directly and need no window, while the last test queues the same kind of events on the host and
 * lets RunLauncher consume them. A negative answer from Handle means that the launcher is still
 * waiting, and zero or more is the final choice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sys/headless/headless_host.h"
#include "platform/sys/keycodes.h"
#include "shell/launcher.h"

namespace {

using E = sys::LauncherEvent;
using startup::Launcher;

E Key(uint32_t key) { return E{E::Kind::kKeyDown, key}; }
E Click(const sys::Rect& r, int32_t dx = 1, int32_t dy = 1) {
  return E{E::Kind::kMouseDown, 0, r.left + dx, r.top + dy};
}

// Builds a new launcher for each call, so no focus carries over between cases. Events after the
// first one that gives an answer are not delivered, and -1 means that none did.
int32_t Answer(const std::vector<E>& events) {
  Launcher launcher;
  for (const E& e : events)
    if (const int32_t r = launcher.Handle(e); r >= 0) return r;
  return -1;
}

TEST(Launcher, ResultsOfKeysAndClicks) {
  namespace k = sys::key;
  // Focus moves through buttons 0, 1 and 2 and wraps: three Tabs give 1, 2, 0, so Enter answers
  // full screen. The click at 5, 5 must neither answer nor move the focus, or the Tab after it
  // would not reach button 1.
  struct Case {
    const char* what;
    std::vector<E> events;
    int32_t result;
  } cases[] = {
      {"Enter on the first focus", {Key(k::kReturn)}, startup::kLaunchFullScreen},
      {"Space", {Key(k::kSpace)}, startup::kLaunchFullScreen},
      {"Tab then Enter", {Key(k::kTab), Key(k::kReturn)}, startup::kLaunchWindow},
      {"Right twice", {Key(k::kRight), Key(k::kRight), Key(k::kSpace)}, startup::kLaunchQuit},
      {"Tab wraps", {Key(k::kTab), Key(k::kTab), Key(k::kTab), Key(k::kReturn)}, startup::kLaunchFullScreen},
      {"Left wraps to quit", {Key(k::kLeft), Key(k::kReturn)}, startup::kLaunchQuit},
      {"Down then Up", {Key(k::kDown), Key(k::kUp), Key(k::kReturn)}, startup::kLaunchFullScreen},
      {"other keys do nothing", {Key(k::kA), Key(k::kF1), Key(k::kReturn)}, startup::kLaunchFullScreen},
      {"Escape", {Key(k::kTab), Key(k::kEscape)}, startup::kLaunchQuit},
      {"closing", {E{E::Kind::kClose}}, startup::kLaunchQuit},
      {"click window", {Click(Launcher::ButtonRect(1))}, startup::kLaunchWindow},
      {"click quit", {Click(Launcher::ButtonRect(2))}, startup::kLaunchQuit},
      {"click full at its last pixel", {Click(Launcher::ButtonRect(0), Launcher::ButtonRect(0).Width() - 1,
                                              Launcher::ButtonRect(0).Height() - 1)},
       startup::kLaunchFullScreen},
      {"click beside the buttons", {E{E::Kind::kMouseDown, 0, 5, 5}, E{E::Kind::kNone}, Key(k::kTab), Key(k::kReturn)},
       startup::kLaunchWindow},
  };
  for (const Case& c : cases) EXPECT_EQ(Answer(c.events), c.result) << c.what;
}

TEST(Launcher, ButtonsLieInsideTheWindowWithoutOverlapping) {
  for (int32_t b = 0; b < Launcher::kButtons; ++b) {
    const sys::Rect r = Launcher::ButtonRect(b);
    EXPECT_GE(r.left, 0);
    EXPECT_LE(r.right, Launcher::kWidth);
    EXPECT_LE(r.bottom, Launcher::kHeight);
    // The comparison is strict, so edges that merely touch fail too.
    if (b > 0) {
      EXPECT_LT(Launcher::ButtonRect(b - 1).right, r.left);
    }
  }
}

// The focus ring is drawn where the focus is, and only there.
TEST(Launcher, RenderShowsThePictureAndTheFocus) {
  auto host = sys::CreateHeadlessHost();
  Launcher launcher;
  std::vector<uint32_t> first, second;
  launcher.Render(first);
  launcher.focus = 1;
  launcher.Render(second);
  ASSERT_EQ(first.size(), static_cast<size_t>(Launcher::kWidth * Launcher::kHeight));
  // Looks one pixel beyond the rectangle on each side to catch a ring drawn just outside it. The
  // index is not range checked, so a button must keep that margin from the picture's edge.
  auto differsIn = [&](const sys::Rect& r) {
    for (int32_t y = r.top - 1; y <= r.bottom; ++y)
      for (int32_t x = r.left - 1; x <= r.right; ++x)
        if (first[y * Launcher::kWidth + x] != second[y * Launcher::kWidth + x]) return true;
    return false;
  };
  // Button 0 loses the ring and button 1 gains it, so both change.
  EXPECT_TRUE(differsIn(Launcher::ButtonRect(0)));
  EXPECT_TRUE(differsIn(Launcher::ButtonRect(1)));
  EXPECT_FALSE(differsIn(Launcher::ButtonRect(2)));
  // The picture fills its frame with more than one colour.
  EXPECT_NE(first[100 * Launcher::kWidth + 100], first[300 * Launcher::kWidth + 300]);
}

TEST(Launcher, RunsOnTheHostsWindow) {
  auto host = sys::CreateHeadlessHost();
  host->QueueLauncherEvents({Key(sys::key::kDown), Key(sys::key::kReturn)});
  EXPECT_EQ(startup::RunLauncher(*host), startup::kLaunchWindow);
  // With nothing more queued the headless window is closed.
  EXPECT_EQ(startup::RunLauncher(*host), startup::kLaunchQuit);
}

}  // namespace
