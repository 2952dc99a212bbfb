#include "runner/gallery.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sys/files.h"
#include "core/catalogue_table.h"

extern char** environ;

namespace runner {
namespace {

// When the view is taken: play begins near 8600 ms, after the launcher, the loading screens
// and the logo; the area's fade-in is over by then.
constexpr int kViewMs = 10000;

int RunOne(const std::string& self, const std::string& dir, int32_t areaId) {
  const std::string area = std::to_string(areaId);
  const std::string frame = std::to_string(kViewMs) + "=" + dir + "/area_" + area + ".png";
  const std::string ms = std::to_string(kViewMs + 10);
  std::vector<std::string> words = {self, "--area", area, "--plain-entries", "--frame", frame, "--ms", ms};
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int raw = 0;
  while (waitpid(pid, &raw, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string GroupLabel(const catalogue::AreaRow& a) {
  if (a.group < 0 || static_cast<size_t>(a.group) >= catalogue::kGroups.size()) return "?";
  const catalogue::GroupRow& g = catalogue::kGroups[static_cast<size_t>(a.group)];
  if (!g.name.empty()) return std::string(g.name);
  return std::to_string(g.stage) + "-" + std::to_string(g.number);
}

}  // namespace

int RunGallery(const std::string& self, const std::string& dir) {
  if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "tesari-headless: cannot make %s: %s\n", dir.c_str(), std::strerror(errno));
    return 1;
  }
  int status = 0;
  std::string html =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Areas</title>\n"
      "<style>body{font-family:sans-serif;background:#222;color:#eee}figure{display:inline-block;"
      "margin:6px}img{width:320px;image-rendering:pixelated}</style></head><body>\n"
      "<h1>Every area's start view</h1>\n";
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    const int result = RunOne(self, dir, a.areaId);
    if (result != 0) {
      std::fprintf(stderr, "tesari-headless: area %d: the run ended with %d\n", a.areaId, result);
      status = 1;
    }
    const std::string id = std::to_string(a.areaId);
    html += "<figure><img src=\"area_" + id + ".png\" alt=\"" + id + "\"><figcaption>" + id + " (" +
            GroupLabel(a) + ") background " + std::to_string(a.backgroundKind) + ", palette " +
            std::to_string(a.paletteMode) + (result != 0 ? ", failed" : "") + "</figcaption></figure>\n";
  }
  html += "</body></html>\n";
  std::string error;
  if (!sys::fs::WriteAllAtomic(dir + "/index.html", html.data(), html.size(), &error)) {
    std::fprintf(stderr, "tesari-headless: %s\n", error.c_str());
    return 1;
  }
  return status;
}

}  // namespace runner
