// Ties to the program the children that a library forks while it keeps the program waiting.
// SDL's X11 back end draws a message box from a forked child and waits for it with a wait of its
// own that no signal ends; the child also takes the program's signal handlers along, so that a
// stop signal ends neither. While a ChildTie lives, a child that its thread forks:
//  - is passed each stop signal the program receives, so that the wait ends as the box's button
//    would end it (what the box would have answered is lost);
//  - takes the stop signals' default action itself (a terminal's Ctrl+C, sent to both, ends it);
//  - dies with the program, however the program dies;
//  - ends at once by SIGKILL, before any of the library's code runs, when the program was
//    already asked to stop or is gone (a waiter then sees a child that was killed, never one
//    that seems to have answered).
// The child tells the forking thread its id through a pipe, first thing after the fork.
#pragma once

namespace sys {

class ChildTie {
 public:
  ChildTie();
  ~ChildTie();
  ChildTie(const ChildTie&) = delete;
  ChildTie& operator=(const ChildTie&) = delete;

  // The last child forked under this tie; 0 for none yet.
  int LastChild() const;
};

}  // namespace sys
