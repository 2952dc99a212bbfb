// tesari-headless: the game on the headless back end, as fast as the machine goes, on a virtual
// clock with a fixed seed, so that a run with the same options gives the same pictures.
#include <ftw.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "platform/sys/file_faults.h"
#include "platform/sys/files.h"
#include "platform/sys/headless/headless_host.h"
#include "platform/sys/resources.h"
#include "platform/sys/stack_room.h"
#include "platform/sys/stop_signals.h"
#include "runner/gallery.h"
#include "runner/boss_track.h"
#include "runner/group_timers.h"
#include "runner/key_script.h"
#include "runner/level_report.h"
#include "runner/png_writer.h"
#include "runner/placements_dump.h"
#include "runner/route_file.h"
#include "runner/route_run.h"
#include "runner/run_context.h"
#include "runner/soak.h"
#include "runner/state_json.h"
#include "runner/story_driver.h"
#include "shell/program_start.h"
#include "shell/shutdown.h"
#include "core/game_globals.h"
#include "core/random.h"
#include "core/system_settings.h"

namespace runner {
namespace {

// The routine run on the host: the game itself, or the plain loop when a bitmap is to be shown.
RunRoutine ChooseRoutine(const Options& options) { return options.showBitmap ? RunPlainLoop : RunGame; }

RunContext g_context;
RouteRun* g_route = nullptr;  // --route, made once the route is read
std::string g_tempDir;  // made by the runner, removed at the end
bool g_finished = false;
int g_status = 0;

void Error(const std::string& message) {
  std::fprintf(stderr, "tesari-headless: %s\n", message.c_str());
  g_status = 1;
}

void WriteFrame(FrameRequest& frame) {
  const sys::HeadlessVideo& video = g_context.host->HVideo();
  std::string error;
  bool ok;
  if (video.HasPicture()) {
    ok = WritePalettedPng(frame.file, video.Pixels(), video.Width(), video.Height(), video.Palette(),
                          error);
  } else {
    // Nothing shown yet: the screen is black.
    const std::vector<uint8_t> black(640 * 480, 0);
    const sys::PaletteEntry palette[256] = {};
    ok = WritePalettedPng(frame.file, black.data(), 640, 480, palette, error);
  }
  if (!ok) Error(error);
  frame.written = true;
}

// Writes what is still owed: the frames not yet captured (they get the last picture) and the
// state. Runs once, at the end of the run time or at exit, whichever comes first. A run the
// program start refused never started: it writes none of its outputs, so that an earlier run's
// files under the same names stay as that run left them.
void Finish() {
  if (g_finished || !g_context.host) return;
  g_finished = true;
  if (g_context.refused) return;
  for (auto& frame : g_context.options->frames)
    if (!frame.written) WriteFrame(frame);
  {
    std::string error;
    if (!WriteRecordedDemo(error)) Error(error);
  }
  if (!g_context.options->stateFile.empty()) {
    std::string error;
    if (!WriteState(g_context.options->stateFile, error)) Error(error);
  }
  {
    std::string error;
    if (!WriteTranscript(error)) Error(error);
  }
  {
    std::string error;
    if (!WriteBossTrack(error)) Error(error);
  }
}

// A story option the game cannot follow ends the run; what was recorded up to it is kept.
[[noreturn]] void FailRun(int status, const std::string& message) {
  std::fprintf(stderr, "tesari-headless: %s\n", message.c_str());
  g_status = status;
  // Written now, while the world the state reads is still there.
  Finish();
  std::exit(status);
}

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

// The run is over (its time, its route or the game ended): an --examine or --choose (or a
// route's choose) still waiting was never carried out, and the run fails with status 3 as for
// any answer the game could not take.
void FailIfAnswersLeft() {
  const std::string left = AnswersLeft();
  if (!left.empty()) FailRun(3, left);
}

// The game ended by its own message (a file it could not write, memory run out): that is what
// ended the run, and it was said; nothing the run was still to do is named beside it.
bool EndedByTheGamesMessage() { return !g_context.host->MessageBoxes().empty(); }

// The game ended before the run time did (an --area session that ran out, the game's own quit
// path): a route still running has not been played to its end, and the run fails; so does one
// with answers left (runs from the exit handler too, so nothing here may end the process).
void EndedFirst() {
  if (g_finished || g_context.refused || EndedByTheGamesMessage()) return;
  if (g_route) {
    const std::string failure = g_route->Unfinished("still running when the game ended");
    if (!failure.empty()) {
      std::fprintf(stderr, "tesari-headless: %s\n", failure.c_str());
      g_status = 1;
    }
  }
  if (const std::string left = AnswersLeft(); !left.empty()) {
    std::fprintf(stderr, "tesari-headless: %s\n", left.c_str());
    if (g_status == 0) g_status = 3;
  }
}

// What every end of the run does once: the results written, the temporary folder removed.
void EndRun() {
  Finish();
  if (FinishSoak() != 0) g_status = 1;
  if (!g_tempDir.empty()) nftw(g_tempDir.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
  g_tempDir.clear();
  std::fflush(stdout);
  std::fflush(stderr);
}

void AtExit() {
  EndedFirst();
  EndRun();
  // A stop signal noted where no pass came to act on it still ends the process by it.
  if (const int signal = sys::StopSignalReceived()) sys::DieBySignal(signal);
  // The game's own quit path ends the process with status 0; a failed capture still reports 1.
  if (g_status != 0) std::_Exit(g_status);
}

// SIGTERM, SIGINT or SIGHUP: the run ends here with what it has written, as at the end of its
// time, and the process then ends by the signal.
void StopOnSignal() {
  const int signal = sys::StopSignalReceived();
  if (signal == 0) return;
  EndRun();
  sys::DieBySignal(signal);
}

// Pictures are drawn while a --frame is still to be written (or always, with --drawn); after
// the last one the game runs its passes without drawing (the same states, several times faster),
// and a picture drawn only for --drawn is not copied off the screen.
void WantPicturesWhileFramesOwed() {
  bool owed = false;
  for (const auto& frame : g_context.options->frames) owed = owed || !frame.written;
  g_context.host->HVideo().SetPictureWanted(owed || g_context.options->drawn);
  g_context.host->HVideo().SetPictureKept(owed);
}

// The top of every pass, after the clock moved.
void OnPass(uint32_t now) {
  StopOnSignal();
  SoakOnPass(now);
  for (auto& frame : g_context.options->frames)
    if (!frame.written && static_cast<int32_t>(now - (g_context.startMs + frame.ms)) > 0)
      WriteFrame(frame);
  WantPicturesWhileFramesOwed();
  if (g_route && !g_finished && g_route->OnPass(now)) {
    // The route ran to its end: so does the run.
    FailIfAnswersLeft();
    Finish();
    g_context.host->GetWindow().PostQuit();
    return;
  }
  if (!g_finished && static_cast<int32_t>(now - g_context.endMs) >= 0) {
    if (g_route) g_route->RunTimeOver();
    FailIfAnswersLeft();
    Finish();
    g_context.host->GetWindow().PostQuit();
  }
}

int ListResources() {
  for (const auto& r : sys::AllResources())
    if (r.type[0] != '\0') std::printf("%s %u %u\n", r.type, r.id, r.Size());
  return 0;
}

int DumpResource(const Options& o) {
  sys::ResourceView view;
  if (!sys::FindResource(o.dumpType, o.dumpId, view)) {
    Error("no resource " + o.dumpType + " " + std::to_string(o.dumpId));
    return 1;
  }
  std::string error;
  if (!sys::fs::WriteAllAtomic(o.dumpFile, view.data, view.size, &error)) {
    Error(error);
    return 1;
  }
  return 0;
}

std::string Absolute(const std::string& path) {
  char resolved[PATH_MAX];
  std::string abs = realpath(path.c_str(), resolved) ? std::string(resolved)
                    : path[0] == '/'                 ? path
                                                     : sys::fs::CurrentFolder() + path;
  if (abs.back() != '/') abs += '/';
  return abs;
}

// This program's own file, to run it again for each area of a gallery.
std::string SelfPath(const char* argv0) {
  char resolved[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
  if (n > 0) return std::string(resolved, static_cast<size_t>(n));
  return argv0;
}

int Main(int argc, char** argv) {
  static Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  if (options.help) {
    PrintUsage();
    return 0;
  }
  if (options.listResources) return ListResources();
  if (options.dumpResource) return DumpResource(options);
  if (options.placements) return PrintPlacements(options.placementsArea);
  if (!options.galleryDir.empty()) return RunGallery(SelfPath(argv[0]), options.galleryDir);
  if (!options.levelReport.empty()) return WriteLevelReport(options.levelReport, options.routeStates);

  std::vector<sys::ScriptedInput> inputs;
  if (!options.keysFile.empty()) {
    std::string error;
    const KeyScriptRefusal refusal = ReadKeyScript(options.keysFile, sys::VirtualClock::kStartMs, inputs, error);
    if (refusal != KeyScriptRefusal::kNone) {
      Error(error);
      // One too large is refused as a malformed option is; an unreadable or malformed key
      // script has always ended the run with 1.
      return refusal == KeyScriptRefusal::kTooLarge ? 2 : 1;
    }
  }
  RouteProgram route;
  if (!options.routeFile.empty()) {
    std::string error;
    if (!ReadRouteProgram(options.routeFile, route, error)) {
      Error(error);
      return error.rfind("cannot read", 0) == 0 ? 1 : 2;
    }
  }

  // Installed before anything is written, so that N counts from the start of the run.
  static sys::fs::FileFaultPlan faults(options.failIo);
  if (!options.failIo.empty()) sys::fs::SetFileFaultHook(&faults);

  static auto host = sys::CreateHeadlessHost();
  g_context.host = host.get();
  g_context.options = &options;
  g_context.startMs = host->GetClock().TickMs();
  g_context.endMs = g_context.startMs + RunTimeOf(options);

  if (options.showBitmap) {
    std::string error;
    if (!LoadShownBitmap(*options.showBitmap, g_context, error)) {
      Error(error);
      return 1;
    }
  }

  // Before the temporary folder exists, so that a stop signal never leaves it behind.
  sys::InstallStopSignals();
  if (options.userDir.empty()) {
    std::error_code ec;
    std::string tmpl = (std::filesystem::temp_directory_path(ec) / "tesari-headless-XXXXXX").string();
    if (ec || !mkdtemp(tmpl.data())) {
      Error("cannot make a temporary user-data folder");
      return 1;
    }
    g_tempDir = tmpl;
    g_context.userDir = g_tempDir + "/";
  } else {
    g_context.userDir = Absolute(options.userDir);
  }
  // The settings block as the game reads it at start-up.
  gg.g_UserDataPath = g_context.userDir;
  gg.g_SystemSettings = core::LoadSystemSettings(gg.g_UserDataPath + core::kSystemSettingsFile);
  gg.g_DashTapMs = core::DashTapMsFor(gg.g_SystemSettings[core::SystemSettings::kDash]);
  std::atexit(AtExit);

  SeedRandom(options.seed);
  RegisterStateWriter([](JsonWriter& json) {
    json.Int("ms", static_cast<int64_t>(g_context.host->GetClock().TickMs() - g_context.startMs));
    json.Int("steps", static_cast<int64_t>(g_context.steps));
    json.Key("settings");
    json.BeginArray();
    for (int32_t v : gg.g_SystemSettings.values) json.Int(v);
    json.EndArray();
  });
  RegisterPlayState();
  RegisterStoryState();
  RegisterGroupTimerState();
  InstallStoryDriver(g_context, FailRun);
  // Never destroyed, as the story driver: the exit handler may still end the run through it.
  if (!options.routeFile.empty()) g_route = new RouteRun(std::move(route), g_context, FailRun);
  host->ScheduleInput(inputs);
  host->SetPassHook(OnPass);
  WantPicturesWhileFramesOwed();
  if (options.soakRounds) StartSoak(g_context);

  int status = 0;
  try {
    status = ChooseRoutine(options)(g_context);
  } catch (const std::bad_alloc&) {
    ExitOutOfMemory();
  }
  EndedFirst();
  Finish();
  if (FinishSoak() != 0) g_status = 1;
  return status != 0 ? status : g_status;
}

}  // namespace
}  // namespace runner

int main(int argc, char** argv) {
  // Before anything deep: a stack limit of a few KiB leaves too little to draw a line of text.
  if (std::string detail; !sys::EnsureStackRoom(detail)) {
    return sys::RunOnStackOfItsOwn([&] {
      auto host = sys::CreateHeadlessHost();
      return startup::RefuseStackLimit(*host, detail);
    });
  }
  return runner::Main(argc, argv);
}
