#include "runner/gallery.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/catalogue_table.h"
#include "platform/sys/files.h"
#include "runner/contact_sheet.h"

extern char** environ;

namespace runner {
namespace {

// When the view is taken: play begins near 8600 ms, after the launcher, the loading screens
// and the logo; by 15000 ms the area has faded in and a timed group's stage card has gone.
constexpr int kViewMs = 15000;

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
  const catalogue::GroupRow& g = catalogue::GroupOf(a);
  if (!g.name.empty()) return std::string(g.name);
  return std::to_string(g.stage) + "-" + std::to_string(g.number);
}

// The contact sheets: one per stage of its timed areas, and one of every place off the timed
// stages (the town, the villages, their streets and rooms). Returns the index's lines for them.
std::string WriteSheets(const std::string& dir, int& status) {
  struct Sheet {
    std::string file, title;
    std::vector<SheetEntry> entries;
  };
  std::vector<Sheet> sheets;
  for (const catalogue::StageRow& stage : catalogue::kStages)
    if (stage.number != 99)
      sheets.push_back({"stage_" + std::to_string(stage.number) + ".png", "Stage " + std::to_string(stage.number), {}});
  sheets.push_back({"rooms.png", "The town, the villages and their rooms", {}});
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    const catalogue::GroupRow& g = catalogue::GroupOf(a);
    const std::string picture = dir + "/area_" + std::to_string(a.areaId) + ".png";
    if (!g.timed) {
      sheets.back().entries.push_back({a.areaId, picture});
      continue;
    }
    for (Sheet& sheet : sheets)
      if (sheet.file == "stage_" + std::to_string(g.stage) + ".png") sheet.entries.push_back({a.areaId, picture});
  }
  std::string html = "<h2>Contact sheets</h2>\n<ul>\n";
  for (const Sheet& sheet : sheets) {
    std::vector<int32_t> missing;
    std::string error;
    if (!WriteContactSheet(dir + "/" + sheet.file, sheet.entries, missing, error)) {
      std::fprintf(stderr, "tesari-headless: %s\n", error.c_str());
      status = 1;
      continue;
    }
    for (int32_t id : missing) std::fprintf(stderr, "tesari-headless: %s: no view of area %d\n", sheet.file.c_str(), id);
    html += "<li><a href=\"" + sheet.file + "\">" + sheet.title + "</a> (" + std::to_string(sheet.entries.size()) +
            " areas)</li>\n";
  }
  return html + "</ul>\n";
}

}  // namespace

int RunGallery(const std::string& self, const std::string& dir) {
  // Something there that is no folder (a file, a FIFO, a device such as /dev/full) would take no
  // picture of any area: refused at once, as a folder that cannot be made is.
  struct stat there {};
  int made = ::mkdir(dir.c_str(), 0755) == 0 ? 0 : errno;
  if (made == EEXIST) made = ::stat(dir.c_str(), &there) != 0 ? errno : S_ISDIR(there.st_mode) ? 0 : ENOTDIR;
  if (made != 0) {
    std::fprintf(stderr, "tesari-headless: cannot make %s: %s\n", dir.c_str(), std::strerror(made));
    return 1;
  }
  int status = 0;
  std::string html =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Areas</title>\n"
      "<style>body{font-family:sans-serif;background:#222;color:#eee}figure{display:inline-block;"
      "margin:6px}img{width:320px;image-rendering:pixelated}</style></head><body>\n"
      "<h1>Every area's start view</h1>\n";
  std::string views;
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    const int result = RunOne(self, dir, a.areaId);
    if (result != 0) {
      std::fprintf(stderr, "tesari-headless: area %d: the run ended with %d\n", a.areaId, result);
      status = 1;
    }
    const std::string id = std::to_string(a.areaId);
    views += "<figure><img src=\"area_" + id + ".png\" alt=\"" + id + "\"><figcaption>" + id + " (" +
            GroupLabel(a) + ") background " + std::to_string(a.backgroundKind) + ", palette " +
            std::to_string(a.paletteMode) + (result != 0 ? ", failed" : "") + "</figcaption></figure>\n";
  }
  html += WriteSheets(dir, status) + "<h2>Each area</h2>\n" + views + "</body></html>\n";
  std::string error;
  if (!sys::fs::WriteAllAtomic(dir + "/index.html", html.data(), html.size(), &error)) {
    std::fprintf(stderr, "tesari-headless: %s\n", error.c_str());
    return 1;
  }
  return status;
}

}  // namespace runner
