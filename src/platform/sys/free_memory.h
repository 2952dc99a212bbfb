// How the program's heap is kept: one arena for every thread, and the free pages handed back to
// the system after a burst of work.
#pragma once

namespace sys {

// Every thread allocates from the one heap. The program's helper threads (the blend tables'
// builders at loading, the mixer) allocate rarely, so they do not wait on it; with an arena of
// their own each, the memory they had freed stayed resident in it for the whole run, some 6 MB
// of the loading's builders that nothing else could reuse. Call before the first thread starts.
void ShareOneHeap();

// Returns the whole free pages of the heap to the system.
void ReturnFreeMemory();

}  // namespace sys
