/*
 * Shows one unchanging picture in a 640 x 480 window and counts logic steps until a quit message
 * arrives. Each pass pumps events, empties the message queue, adds the due steps to context.steps
 * and presents the picture. Destroying the window does not itself leave the loop; only kQuit does.
 */
#include "platform/sys/host.h"
#include "runner/run_context.h"

namespace runner {

int RunPlainLoop(RunContext& context) {
  sys::Host& host = *context.host;
  sys::Window& window = host.GetWindow();
  if (!window.Open("tesari-headless", false)) return 1;
  window.Show(true);
  window.SetTimer(10);
  if (!context.hasPicture) context.picture.assign(640 * 480, 0);
  const sys::Rect dest{0, 0, 640, 480};
  constexpr uint32_t kStepMs = 9;
  uint32_t lastUpdate = 0;
  for (;;) {
    host.PumpEvents();
    sys::Msg msg;
    while (window.PeekMessage(msg)) {
      switch (msg.type) {
        case sys::MsgType::kQuit:
          return 0;
        case sys::MsgType::kClose:
          window.Destroy();
          break;
        case sys::MsgType::kKeyDown:
          if (msg.param == 0x01) window.Destroy();
          break;
        default:
          break;
      }
    }
    // The game's logic-step rule, so that "steps" means what it will mean for the game.
    const uint32_t now = host.GetClock().TickMs();
    if (lastUpdate == 0) {
      lastUpdate = now;
      ++context.steps;
    } else {
      // Time short of a whole step is kept: 25 ms counts 2 steps and moves lastUpdate by 18. After
      // 500 ms n is 55, but only 20 are counted and the rest are dropped.
      uint32_t n = (now - lastUpdate) / kStepMs;
      lastUpdate += n * kStepMs;
      context.steps += n < 20 ? n : 20;
    }
    host.GetVideo().Present(context.picture.data(), 640, 640, 480, context.palette, dest);
  }
}

}  // namespace runner
