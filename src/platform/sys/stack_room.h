// The stack the program runs on. The stack limit (ulimit -s, RLIMIT_STACK) bounds how far the
// main thread's stack may grow, and the C library took it at the start as the stack every new
// thread gets by default (the libraries' threads: the sound's, the GL driver's). A limit of a
// few KiB leaves neither enough to draw a line of text.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace sys {

// The least stack limit the program runs under: drawing the play screen takes about 300 KiB of
// the main thread's stack (the tile pass's boxes alone 70 KiB), and a library's thread given the
// limit as its stack needs its own share.
inline constexpr size_t kLeastStackBytes = 1024 * 1024;
// What a limit below the least is raised to where the hard limit lets it: the usual default.
inline constexpr size_t kUsualStackBytes = 8 * 1024 * 1024;

// Where the soft stack limit is below kLeastStackBytes, raises it to kUsualStackBytes (or as far
// as the hard limit goes) and gives new threads as much by default. False when the limit stays
// below the least (a hard limit the process may not raise), with what it is in detail.
// Under a limit on address space it also grows the main thread's stack to kLeastStackBytes at
// once (where the limit leaves room for it): a stack that must grow when no address space is
// left ends the program with SIGSEGV wherever it is, which a start can still avoid.
bool EnsureStackRoom(std::string& detail);

// Runs work on a stack of its own, made from memory the stack limit does not bound, and returns
// what it returns: for the little a start refused for its stack limit still has to do (its
// message). Needs no thread. An exception out of work ends the process (std::terminate).
int RunOnStackOfItsOwn(const std::function<int()>& work);

}  // namespace sys
