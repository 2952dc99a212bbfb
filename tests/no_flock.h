// A folder whose file system takes no flock, for the tests (no_flock_shim.c): the variables that
// make the stand-in fail under a folder, for a real program started with the stand-in preloaded
// or for this process, which links it.
#pragma once
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace no_flock {

// The environment of a real program whose flock fails under folder with that error: the
// stand-in preloaded (TESARI_NO_FLOCK, set by the build), and the sanitizer told to let a library
// load before its own run-time.
#ifdef TESARI_NO_FLOCK
inline std::vector<std::string> Environment(const std::filesystem::path& folder, int error = ENOLCK) {
  std::vector<std::string> env = {"LD_PRELOAD=" TESARI_NO_FLOCK,
                                  "TESARI_FLOCK_FAILS_UNDER=" + std::filesystem::canonical(folder).string(),
                                  "TESARI_FLOCK_ERRNO=" + std::to_string(error)};
#if defined(__SANITIZE_ADDRESS__)
  const char* given = std::getenv("ASAN_OPTIONS");
  env.push_back("ASAN_OPTIONS=" + std::string(given ? given : "") + ":verify_asan_link_order=0");
#endif
  return env;
}
#endif

// In this process (which links the stand-in), flock fails under folder with that error while it
// is alive.
class InThisProcess {
 public:
  InThisProcess(const std::filesystem::path& folder, int error) {
    setenv("TESARI_FLOCK_FAILS_UNDER", std::filesystem::canonical(folder).c_str(), 1);
    setenv("TESARI_FLOCK_ERRNO", std::to_string(error).c_str(), 1);
  }
  ~InThisProcess() {
    unsetenv("TESARI_FLOCK_FAILS_UNDER");
    unsetenv("TESARI_FLOCK_ERRNO");
  }
  InThisProcess(const InThisProcess&) = delete;
  InThisProcess& operator=(const InThisProcess&) = delete;
};

}  // namespace no_flock
