// A folder of the test's own made the game's user-data folder, for a fixture that looks at what
// the game wrote there or takes it away (every test has an empty one of its process's otherwise:
// game_start.cpp). It stands for its path, and goes with all that was written in it when the
// fixture does, or when the fixture makes another.
#pragma once
#include <filesystem>
#include <system_error>

#include "core/game_globals.h"
#include "temp_folder.h"

class UserFolder {
 public:
  UserFolder() = default;
  UserFolder(const UserFolder&) = delete;
  UserFolder& operator=(const UserFolder&) = delete;
  ~UserFolder() { Remove(); }

  // Makes the folder and points the game's user data at it; false when it cannot be made.
  bool Make(const char* prefix) {
    Remove();
    path_ = MakeTempFolder(prefix);
    if (path_.empty()) return false;
    gg.g_UserDataPath = path_.string() + "/";
    return true;
  }

  operator const std::filesystem::path&() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  void Remove() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    path_.clear();
  }

  std::filesystem::path path_;
};
