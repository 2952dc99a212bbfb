// An X server of the test's own (Xvfb, on the first free display number, which it picks and
// tells itself: -displayfd), for the window's game on SDL's X11 driver; stopped when the test
// is done with it.
#pragma once
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "program_run.h"

class XServer {
 public:
  XServer() {
    const std::string xvfb = program_run::OnPath("Xvfb");
    if (xvfb.empty()) {
      why_ = "no Xvfb program (the xvfb package)";
      return;
    }
    int told[2];
    if (pipe(told) != 0) {
      why_ = "no pipe";
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      close(told[0]);
      const std::string fd = std::to_string(told[1]);
      execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1024x768x24",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(told[1]);
    // The number, then a new line, once the server listens; nothing when it ends first.
    std::string number;
    pollfd ready{told[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && poll(&ready, 1, kStartMs) == 1 && read(told[0], &c, 1) == 1 && c != '\n') number += c;
    close(told[0]);
    if (c != '\n' || number.empty()) {
      why_ = "Xvfb did not start";
      Stop();
      return;
    }
    display_ = ":" + number;
  }
  ~XServer() { Stop(); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool Running() const { return !display_.empty(); }
  // ":N", for DISPLAY.
  const std::string& Display() const { return display_; }
  // Why there is none.
  const std::string& Why() const { return why_; }

 private:
  static constexpr int kStartMs = 20000;

  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  pid_t pid_ = -1;
  std::string display_, why_;
};
