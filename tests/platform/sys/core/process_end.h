// Whether a process the test made (and may not be the parent of) has ended.
#pragma once
#include <sys/types.h>
#include <unistd.h>

#include <fstream>
#include <string>

// Gone, or a zombie that nothing will wake, within the time.
inline bool ProcessEnded(pid_t pid, int withinMs) {
  for (int waited = 0; waited <= withinMs; waited += 20) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const size_t close = line.rfind(')');
    if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z') return true;
    usleep(20'000);
  }
  return false;
}
