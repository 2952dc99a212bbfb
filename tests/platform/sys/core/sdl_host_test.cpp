// The SDL back end on SDL's offscreen video driver and dummy audio driver.
#include <SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "own_network.h"
#include "platform/sys/headless/headless_host.h"
#include "platform/sys/keycodes.h"
#include "platform/sys/sdl/sdl_host.h"
#include "platform/sys/sdl/sdl_window.h"
#include "process_end.h"
#include "temp_folder.h"

namespace {

using sys::Msg;
using sys::MsgType;

std::vector<Msg> Take(sys::Window& w) {
  std::vector<Msg> out;
  Msg m;
  while (w.PeekMessage(m)) out.push_back(m);
  return out;
}

bool Has(const std::vector<Msg>& msgs, MsgType type) {
  for (const auto& m : msgs)
    if (m.type == type) return true;
  return false;
}

TEST(SdlHost, WindowMessagesKeysAndTimer) {
  auto host = sys::CreateSdlHost();
  sys::Window& w = host->GetWindow();
  ASSERT_TRUE(w.Open("caption", false));
  w.Show(true);
  auto first = Take(w);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0].type, MsgType::kActivate);  // active as soon as shown

  // Keys arrive by position, without the system's repeats; Escape is also a message.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = SDL_GetWindowID(static_cast<sys::SdlWindow&>(w).Handle());
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&e);
  SDL_Event repeat = e;
  repeat.key.repeat = 1;
  SDL_PushEvent(&repeat);
  SDL_Event down = e;
  down.key.keysym.scancode = SDL_SCANCODE_C;
  SDL_PushEvent(&down);
  host->PumpEvents();
  auto msgs = Take(w);
  ASSERT_TRUE(Has(msgs, MsgType::kKeyDown));
  sys::InputEvent events[8];
  auto read = host->GetKeyboard().ReadEvents(events, 8);
  ASSERT_EQ(read.count, 2u);
  EXPECT_EQ(events[0].code, sys::key::kEscape);
  EXPECT_EQ(events[1].code, sys::key::kC);

  // The window timer: a wait returns with a tick.
  w.SetTimer(10);
  Take(w);
  w.WaitMessage(1000);
  EXPECT_TRUE(Has(Take(w), MsgType::kTimer));

  // A picture goes through; then closing asks, and destroying quits.
  std::vector<uint8_t> picture(640 * 480, 3);
  sys::PaletteEntry palette[256] = {};
  host->GetVideo().Present(picture.data(), 640, 640, 480, palette, {-40, -40, 600, 440});
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  host->PumpEvents();
  EXPECT_TRUE(Has(Take(w), MsgType::kClose));
  w.Destroy();
  EXPECT_FALSE(w.IsOpen());
  EXPECT_TRUE(Has(Take(w), MsgType::kQuit));
}

TEST(SdlHost, LauncherWindowShowsAPictureAndReportsClosing) {
  auto host = sys::CreateSdlHost();
  EXPECT_EQ(host->OpenLauncher("launcher", 0, 384), nullptr);
  auto launcher = host->OpenLauncher("launcher", 480, 384);
  ASSERT_NE(launcher, nullptr);
  std::vector<uint32_t> picture(480 * 384, 0x00FF8000u);
  launcher->Present(picture.data(), 480, 384);
  EXPECT_EQ(launcher->WaitEvent(0).kind, sys::LauncherEvent::Kind::kNone);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(launcher->WaitEvent(1000).kind, sys::LauncherEvent::Kind::kClose);
}

// SIGTERM, SIGINT or SIGHUP close the game as its window's close button does, and answer the
// launcher as its close button does; a wait for events sees it within a slice. Each signal in a
// child of its own, since the note of a stop signal stays for the rest of the process.
void CloseOnSignal(int sig, bool launcher) {
  auto host = sys::CreateSdlHost();
  if (launcher) {
    auto window = host->OpenLauncher("launcher", 480, 384);
    if (!window) std::exit(3);
    raise(sig);
    std::exit(window->WaitEvent(60000).kind == sys::LauncherEvent::Kind::kClose ? 0 : 4);
  }
  sys::Window& w = host->GetWindow();
  if (!w.Open("caption", false)) std::exit(3);
  w.Show(true);
  Take(w);
  raise(sig);
  w.WaitMessage(60000);  // returns at once with the close, not after a minute
  std::exit(Has(Take(w), MsgType::kClose) ? 0 : 4);
}

TEST(SdlHostDeathTest, AStopSignalClosesTheWindowAndTheLauncher) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP})
    for (bool launcher : {false, true}) {
      SCOPED_TRACE(std::string(strsignal(sig)) + (launcher ? " in the launcher" : " in the game"));
      EXPECT_EXIT(CloseOnSignal(sig, launcher), ::testing::ExitedWithCode(0), "");
    }
}

// Under a file-size limit the game's write past it fails with EFBIG, for its writer to report
// or pass over, instead of the kernel's SIGXFSZ ending the game in the middle of the write.
void WritePastAFileSizeLimit() {
  signal(SIGXFSZ, SIG_DFL);  // as a shell starts the game, whatever the test runner does
  auto host = sys::CreateSdlHost();
  const rlimit limit{4096, 4096};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::exit(2);
  char path[] = "/tmp/tesari_fsize_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) std::exit(3);
  unlink(path);
  const std::vector<char> bytes(8192, 'x');
  const ssize_t first = write(fd, bytes.data(), bytes.size());  // stops at the limit
  const ssize_t second = write(fd, bytes.data(), bytes.size());
  std::exit(first == 4096 && second < 0 && errno == EFBIG ? 0 : 4);
}

TEST(SdlHostDeathTest, AWritePastAFileSizeLimitFailsInsteadOfEndingTheGame) {
  EXPECT_EXIT(WritePastAFileSizeLimit(), ::testing::ExitedWithCode(0), "");
}

TEST(SdlVideo, FullScreenLetterbox) {
  struct Case { int dw, dh; SDL_Rect expected; };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1920, 1080, {320, 60, 1280, 960}},    // scale 2, centred
      {1280, 1024, {0, 32, 1280, 960}},
      {2560, 1440, {320, 0, 1920, 1440}},    // scale 3
      {800, 600, {80, 60, 640, 480}},        // scale 1 with borders
      {1024, 768, {192, 144, 640, 480}},
      {1280, 960, {0, 0, 1280, 960}},        // scale 2, edge to edge
      {320, 240, {0, 0, 320, 240}},          // smaller than the picture: scaled down, same shape
      {400, 200, {67, 0, 266, 200}},
      {0, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SDL_Rect r = sys::SdlVideo::Letterbox(640, 480, c.dw, c.dh);
    EXPECT_EQ(r.x, c.expected.x) << c.dw << "x" << c.dh;
    EXPECT_EQ(r.y, c.expected.y) << c.dw << "x" << c.dh;
    EXPECT_EQ(r.w, c.expected.w) << c.dw << "x" << c.dh;
    EXPECT_EQ(r.h, c.expected.h) << c.dw << "x" << c.dh;
  }
}

// A full-screen window covers the whole screen from the start (no window manager is needed to
// size it), and the picture lands where the letterbox puts it on that drawable.
// A window's picture in its place, every index in its palette colour; where the picture does
// not cover the window, the rest is black (and a picture that covers it needs no clear).
TEST(SdlVideo, WindowPictureShowsItsColoursAndBlackBesideIt) {
  auto host = sys::CreateSdlHost();
  auto& w = static_cast<sys::SdlWindow&>(host->GetWindow());
  ASSERT_TRUE(w.Open("window", false));
  w.Show(true);
  host->PumpEvents();
  std::vector<uint8_t> picture(640 * 480);
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i * 3 + i / 640);
  sys::PaletteEntry palette[256];
  for (int i = 0; i < 256; ++i)
    palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 5), static_cast<uint8_t>(255 - i), 0};
  auto colourOf = [&](int x, int y) {
    const sys::PaletteEntry& p = palette[picture[static_cast<size_t>(y) * 640 + x]];
    return uint32_t{p.red} << 16 | uint32_t{p.green} << 8 | p.blue;
  };
  auto pixelAt = [&](int x, int y) {
    uint32_t p = 0;
    const SDL_Rect one{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(w.Renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &p, 4), 0);
    return p & 0xFFFFFFu;
  };
  int cw = 0, ch = 0;
  ASSERT_EQ(SDL_GetRendererOutputSize(w.Renderer(), &cw, &ch), 0);
  ASSERT_GE(cw, 640);
  ASSERT_GE(ch, 480);
  host->GetVideo().Present(picture.data(), 640, 640, 480, palette, {0, 0, 640, 480});
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {7, 3}, {639, 0}, {320, 240}, {13, 479}, {639, 479}})
    EXPECT_EQ(pixelAt(x, y), colourOf(x, y)) << x << "," << y;
  // Moved right and down: the strips it left are black, not the picture before.
  host->GetVideo().Present(picture.data(), 640, 640, 480, palette, {16, 8, 656, 488});
  EXPECT_EQ(pixelAt(3, 3), 0u);
  EXPECT_EQ(pixelAt(16, 8), colourOf(0, 0));
  EXPECT_EQ(pixelAt(100, 4), 0u);
  w.Destroy();
}

TEST(SdlVideo, FullScreenPictureIsLetterboxedOnTheWholeScreen) {
  auto host = sys::CreateSdlHost();
  auto& w = static_cast<sys::SdlWindow&>(host->GetWindow());
  ASSERT_TRUE(w.Open("full", true));
  w.Show(true);
  host->PumpEvents();
  SDL_Rect screen;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
  int dw = 0, dh = 0;
  ASSERT_EQ(SDL_GetRendererOutputSize(w.Renderer(), &dw, &dh), 0);
  EXPECT_EQ(dw, screen.w);
  EXPECT_EQ(dh, screen.h);

  std::vector<uint8_t> picture(640 * 480, 7);
  sys::PaletteEntry palette[256] = {};
  palette[7] = {0x20, 0x80, 0xF0, 0};
  host->GetVideo().Present(picture.data(), 640, 640, 480, palette, {0, 0, 640, 480});
  const SDL_Rect to = sys::SdlVideo::Letterbox(640, 480, dw, dh);
  auto pixelAt = [&](int x, int y) {
    uint32_t p = 0;
    const SDL_Rect one{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(w.Renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &p, 4), 0);
    return p & 0xFFFFFFu;
  };
  EXPECT_EQ(pixelAt(to.x, to.y), 0x2080F0u);
  EXPECT_EQ(pixelAt(to.x + to.w - 1, to.y + to.h - 1), 0x2080F0u);
  if (to.x > 0) {
    EXPECT_EQ(pixelAt(to.x - 1, to.y), 0u);
  }
  if (to.y > 0) {
    EXPECT_EQ(pixelAt(to.x, to.y - 1), 0u);
  }
  w.Destroy();
}

TEST(SdlHost, MessageBoxWithoutADisplayIsOneLineOnStderr) {
  auto host = sys::CreateSdlHost();
  testing::internal::CaptureStderr();
  host->MessageBox("text\nmore", "caption", sys::MsgBoxIcon::kInfo, "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "caption: text more\n");
  // A UTF-8 path as the detail is shown as it is, not converted again as if it were CP932.
  testing::internal::CaptureStderr();
  host->MessageBox("text", "caption", sys::MsgBoxIcon::kInfo, "/caf\xc3\xa9/usr/");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "caption: text /caf\xc3\xa9/usr/\n");
}

// An X display that takes connections and never answers: SDL's X11 message box, drawn from a
// child that SDL forks and waits for, connects to it and then waits as a box waits for its
// button. Bound in the abstract namespace, where X clients look first, under a display number
// that no server here uses.
class SilentDisplay {
 public:
  SilentDisplay() {
    for (int n = 4000 + getpid() % 1000, tries = 0; tries < 100 && name_.empty(); ++n, ++tries) {
      const std::string path = "/tmp/.X11-unix/X" + std::to_string(n);
      if (access(path.c_str(), F_OK) == 0) continue;
      fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_un addr{};
      addr.sun_family = AF_UNIX;
      std::memcpy(addr.sun_path + 1, path.data(), path.size());
      const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
      if (fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&addr), length) == 0 && listen(fd_, 4) == 0) {
        name_ = ":" + std::to_string(n);
      } else if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
      }
    }
  }
  ~SilentDisplay() {
    for (int client : clients_) close(client);
    if (fd_ >= 0) close(fd_);
  }
  SilentDisplay(const SilentDisplay&) = delete;
  SilentDisplay& operator=(const SilentDisplay&) = delete;

  // The DISPLAY value; empty when no number was free.
  const std::string& Name() const { return name_; }
  // The process of the next client to connect, kept waiting; 0 when none came within the time.
  pid_t AwaitClient(int timeoutMs) {
    pollfd ready{fd_, POLLIN, 0};
    if (poll(&ready, 1, timeoutMs) != 1) return 0;
    const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return 0;
    clients_.push_back(client);
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 ? peer.pid : 0;
  }

 private:
  int fd_ = -1;
  std::string name_;
  std::vector<int> clients_;
};

// A stop signal while a message box is up ("すでに実行中です。", the refused folder, a fatal
// message): the box closes and the call returns as the box's button makes it return, with the
// message on standard error since no one read it. Before, the game waited for the box for good
// and the box's child, which took the game's handler along, only noted the signal.
void StopSignalWithABoxUp(int sig) {
  alarm(10);  // a box that stays up fails the case instead of hanging it
  SilentDisplay display;
  if (display.Name().empty()) std::exit(5);
  setenv("DISPLAY", display.Name().c_str(), 1);
  auto host = sys::CreateSdlHost();
  std::atomic<pid_t> box{0};
  std::thread outside([&] {
    box = display.AwaitClient(10000);
    if (box != 0) kill(getpid(), sig);
  });
  host->MessageBox("text", "caption", sys::MsgBoxIcon::kInfo, "");
  outside.join();
  if (box == 0 || box == getpid()) std::exit(6);  // SDL drew no box from a child of its own
  std::exit(kill(box, 0) != 0 && errno == ESRCH ? 0 : 7);  // closed, and waited for
}

TEST(SdlHostDeathTest, AStopSignalClosesAMessageBox) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    EXPECT_EXIT(StopSignalWithABoxUp(sig), ::testing::ExitedWithCode(0), "caption: text");
  }
}

// Killed with a box up, the game leaves its single-instance lock free for the next start: the
// box's child never held it, and goes with the game.
TEST(SdlHost, AGameKilledWithABoxUpFreesItsLockAndTakesTheBoxAlong) {
  own_network::Enter();  // before the display, which the box reaches by an abstract name
  SilentDisplay display;
  ASSERT_FALSE(display.Name().empty());
  std::fflush(nullptr);
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    alarm(10);
    setenv("DISPLAY", display.Name().c_str(), 1);
    auto host = sys::CreateSdlHost();
    std::string error;
    if (host->AcquireInstanceLock(error) != sys::LockResult::kTaken) _exit(2);
    host->MessageBox("text", "caption", sys::MsgBoxIcon::kInfo, "");
    _exit(3);
  }
  const pid_t box = display.AwaitClient(10000);
  ASSERT_NE(box, 0) << "SDL drew no box";
  EXPECT_NE(box, game) << "SDL drew the box in the game's own process";
  kill(game, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(game, &status, 0), game);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the game ended on its own with " << WEXITSTATUS(status);
  auto next = sys::CreateSdlHost();
  std::string error;
  EXPECT_EQ(next->AcquireInstanceLock(error), sys::LockResult::kTaken) << "the lock outlived the game: " << error;
  const bool ended = ProcessEnded(box, 5000);
  EXPECT_TRUE(ended) << "the box outlived the game";
  if (!ended) kill(box, SIGKILL);
}

// The window's game takes its own lock, one a user whatever the environment names (another
// runtime folder or home does not let a second game in, and the user-data folder named as either
// is not taken for another game), and its folder's lock as a headless run takes it for the same
// folder: the two never play on one folder at once.
TEST(SdlHost, TheGamesLocksAreTheUsersAndTheFolders) {
  own_network::Enter();
  const std::filesystem::path folder = MakeTempFolder("tesari_sdl_lock"), runtime = MakeTempFolder("tesari_sdl_runtime");
  ASSERT_FALSE(folder.empty());
  ASSERT_FALSE(runtime.empty());
  std::filesystem::create_directory_symlink(folder, folder.string() + "-link");
  const auto keep = [](const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const std::optional<std::string> runtimeWas = keep("XDG_RUNTIME_DIR"), homeWas = keep("HOME");
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  setenv("HOME", folder.c_str(), 1);
  std::string error;
  {
    auto game = sys::CreateSdlHost();
    ASSERT_EQ(game->AcquireInstanceLock(error), sys::LockResult::kTaken) << error;
    ASSERT_EQ(game->AcquireFolderLock(folder.string() + "/", error), sys::LockResult::kTaken) << error;
    sys::HeadlessHost run;
    EXPECT_EQ(run.AcquireFolderLock(folder.string() + "-link/", error), sys::LockResult::kHeld);

    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    unsetenv("HOME");
    auto second = sys::CreateSdlHost();
    EXPECT_EQ(second->AcquireInstanceLock(error), sys::LockResult::kHeld);
  }
  sys::HeadlessHost run;
  ASSERT_EQ(run.AcquireFolderLock(folder.string() + "-link/", error), sys::LockResult::kTaken);
  auto game = sys::CreateSdlHost();
  EXPECT_EQ(game->AcquireInstanceLock(error), sys::LockResult::kTaken) << error;
  EXPECT_EQ(game->AcquireFolderLock(folder.string(), error), sys::LockResult::kHeld);
  for (const auto& [name, was] : {std::pair{"XDG_RUNTIME_DIR", runtimeWas}, std::pair{"HOME", homeWas}}) {
    if (was) setenv(name, was->c_str(), 1);
    else unsetenv(name);
  }
  std::filesystem::remove(folder.string() + "-link");
  std::filesystem::remove_all(folder);
  std::filesystem::remove_all(runtime);
}

}  // namespace
