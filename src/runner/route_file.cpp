#include "runner/route_file.h"

#include <filesystem>
#include <map>

#include "platform/sys/files.h"
#include "runner/key_script.h"

namespace runner {
namespace {

// A played file's path is taken beside the file that plays it, unless it is absolute; the same
// file named two ways ("story/../1-1.route", "1-1.route") is read once.
std::string Beside(const std::string& from, const std::string& path) {
  std::filesystem::path p(path);
  if (!p.is_absolute()) p = std::filesystem::path(from).parent_path() / p;
  return p.lexically_normal().string();
}

class Reader {
 public:
  Reader(RouteProgram& out, std::string& error) : out_(out), error_(error) {}

  // The file's place in the program, read and parsed if it is new; -1 with the error.
  int32_t Load(const std::string& path, const std::string& name, std::vector<RouteStep>& steps) {
    if (const auto found = index_.find(path); found != index_.end()) return found->second;
    // No more than the route may still hold is read (and one byte more, to tell it went over).
    const uint32_t room = kMaxRouteBytes - read_;
    const auto bytes = sys::fs::ReadAll(path, room + 1);
    if (!bytes) {
      error_ = (steps.empty() ? "" : DescribeSteps(out_, steps) + ": ") + "cannot read the route " + Excerpt(name, 200);
      return -1;
    }
    RouteFile file;
    file.name = Excerpt(name, 200);  // only ever shown in messages
    file.path = path;
    if (bytes->size() > room) {
      error_ = (steps.empty() ? "" : DescribeSteps(out_, steps) + " > ") + file.name + ": the route's files hold more than " +
               std::to_string(kMaxRouteBytes) + " bytes (the most a route and the files it plays may hold together)";
      return -1;
    }
    read_ += static_cast<uint32_t>(bytes->size());
    std::string why;
    if (!ParseRoute({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, file.name, file.lines, why)) {
      error_ = (steps.empty() ? "" : DescribeSteps(out_, steps) + " > ") + why;
      return -1;
    }
    const auto at = static_cast<int32_t>(out_.files.size());
    out_.files.push_back(std::move(file));
    index_.emplace(path, at);
    deepest_.push_back(-1);
    return at;
  }

  // Every file played from this one, to the depth it is played at: a file played deeper than
  // it was checked at is checked again, so each is followed at most kMaxRouteNesting times.
  bool Follow(int32_t at, std::vector<RouteStep>& steps) {
    const int depth = static_cast<int>(steps.size());
    if (depth <= deepest_[static_cast<size_t>(at)]) return true;
    deepest_[static_cast<size_t>(at)] = depth;
    for (size_t i = 0; i < out_.files[static_cast<size_t>(at)].lines.size(); ++i) {
      RouteCommand& cmd = out_.files[static_cast<size_t>(at)].lines[i];
      if (!PlaysAFile(cmd.verb)) continue;
      steps.push_back({at, cmd.line});
      const std::string path = Beside(out_.files[static_cast<size_t>(at)].path, cmd.path);
      for (const RouteStep& s : steps)
        if (out_.files[static_cast<size_t>(s.file)].path == path)
          return Refuse(steps, "plays " + cmd.path + " inside itself (a loop is written with while or repeat)");
      if (depth + 2 > kMaxRouteNesting)
        return Refuse(steps, "routes played more than " + std::to_string(kMaxRouteNesting) + " deep");
      const std::string name = cmd.path;  // cmd may move when a file is added
      const int32_t target = Load(path, name, steps);
      if (target < 0) return false;
      out_.files[static_cast<size_t>(at)].lines[i].target = target;
      if (!Follow(target, steps)) return false;
      steps.pop_back();
    }
    return true;
  }

 private:
  bool Refuse(const std::vector<RouteStep>& steps, const std::string& why) {
    error_ = DescribeSteps(out_, steps) + ": " + why;
    return false;
  }

  RouteProgram& out_;
  std::string& error_;
  std::map<std::string, int32_t, std::less<>> index_;
  std::vector<int> deepest_;  // by file: the deepest it was followed at (-1 not yet)
  uint32_t read_ = 0;         // the bytes of the files read so far
};

}  // namespace

std::string DescribeSteps(const RouteProgram& program, const std::vector<RouteStep>& steps) {
  std::string out;
  for (const RouteStep& s : steps) {
    if (!out.empty()) out += " > ";
    out += program.files[static_cast<size_t>(s.file)].name + ":" + std::to_string(s.line);
  }
  return out;
}

bool ReadRouteProgram(const std::string& path, RouteProgram& out, std::string& error) {
  out.files.clear();
  Reader reader(out, error);
  std::vector<RouteStep> steps;
  const int32_t top = reader.Load(std::filesystem::path(path).lexically_normal().string(), path, steps);
  return top == 0 && reader.Follow(top, steps);
}

}  // namespace runner
