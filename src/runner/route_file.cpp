#include "runner/route_file.h"

#include <map>

#include "platform/sys/files.h"

namespace runner {
namespace {

// A played file's path is taken beside the file that plays it, unless it is absolute.
std::string Beside(const std::string& from, const std::string& path) {
  if (!path.empty() && path.front() == '/') return path;
  const size_t slash = from.rfind('/');
  return slash == std::string::npos ? path : from.substr(0, slash + 1) + path;
}

// Each file's own lines, read and parsed once however often it is played: a fight's rounds play
// the same few files hundreds of times.
using ParsedFiles = std::map<std::string, std::vector<RouteCommand>, std::less<>>;

const std::vector<RouteCommand>* Parsed(const std::string& path, ParsedFiles& parsed, std::string& error) {
  if (const auto found = parsed.find(path); found != parsed.end()) return &found->second;
  const auto bytes = sys::fs::ReadAll(path);
  if (!bytes) {
    error = "cannot read the route " + path;
    return nullptr;
  }
  std::vector<RouteCommand> commands;
  if (!ParseRoute({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, path, commands, error))
    return nullptr;
  return &parsed.emplace(path, std::move(commands)).first->second;
}

bool Read(const std::string& path, int depth, ParsedFiles& parsed, std::vector<RouteCommand>& out,
          std::string& error) {
  const std::vector<RouteCommand>* commands = Parsed(path, parsed, error);
  if (!commands) return false;
  for (const RouteCommand& cmd : *commands) {
    if (cmd.verb != RouteVerb::Play && cmd.verb != RouteVerb::If) {
      out.push_back(cmd);
      continue;
    }
    // An if guards the played lines that follow it: it learns how many once they are read.
    const size_t guard = out.size();
    if (cmd.verb == RouteVerb::If) out.push_back(cmd);
    const std::string where = cmd.file + ":" + std::to_string(cmd.line) + ": ";
    if (depth + 1 >= kMaxRouteNesting) {
      error = where + "routes played more than " + std::to_string(kMaxRouteNesting) + " deep (a loop?)";
      return false;
    }
    std::string inner;
    if (!Read(Beside(path, cmd.path), depth + 1, parsed, out, inner)) {
      error = where + inner;
      return false;
    }
    if (cmd.verb == RouteVerb::If) out[guard].number = static_cast<int64_t>(out.size() - guard - 1);
  }
  return true;
}

}  // namespace

bool ReadRouteFile(const std::string& path, std::vector<RouteCommand>& out, std::string& error) {
  ParsedFiles parsed;
  return Read(path, 0, parsed, out, error);
}

}  // namespace runner
