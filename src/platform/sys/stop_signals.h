// The signals that ask a run to stop (SIGTERM, SIGINT, SIGHUP). The handler only notes the
// signal (and passes it on to a child the program is waiting for, see PassStopSignalsTo); the
// program's loop asks for it and ends the way it ends on its own (the game as on closing its
// window, the runner with its results written).
#pragma once
#include <cstdint>

namespace sys {

// Installs the handler for the three signals, except one the process was started ignoring
// (nohup, a background job's SIGINT). Installing it again is harmless. Also ignores SIGXFSZ:
// under a file-size limit (ulimit -f) a write past it then fails with EFBIG and takes the
// writer's ordinary failure path (a save's fatal message, a cache left unwritten) instead of
// the kernel ending the program without a word in the middle of a write.
void InstallStopSignals();
// The first stop signal received since the handler was installed; 0 for none.
int StopSignalReceived();
// A child process the handler passes each stop signal on to (its id; 0 for none): a child the
// program waits for, which would otherwise keep the program waiting after it was asked to stop.
// The caller clears it as soon as the child has been waited for, before its id can be reused.
void PassStopSignalsTo(int child);
// In a child just forked: the stop signals whose handler was installed take their default action
// again (one ignored from the start stays ignored), so that a stop signal sent to the child ends
// it. Safe to call between fork and exec.
void ResetStopSignalsInChild();
// After a stop signal, the longest the program may take to end on its own (0, the default:
// as long as it takes). Past it the program ends by the signal wherever it waits, a wait inside a
// library's or a driver's call included; but never in the middle of a file being written: a
// write under way is let finish (or its temporary removed, when it fails) and the program ends
// as it does. Needs no thread: the time is kept by a timer of the process (SIGALRM, whose own
// default action an alarm of anyone else's still takes).
void EndWithinAfterStop(uint32_t ms);
// A file being written, from its creation to its rename or removal (sys::fs::File and the other
// writers of the file service mark theirs): while one is, the end of EndWithinAfterStop waits.
void NoteWriteBegun();
void NoteWriteEnded();
class WriteUnderWay {
 public:
  WriteUnderWay() { NoteWriteBegun(); }
  ~WriteUnderWay() { NoteWriteEnded(); }
  WriteUnderWay(const WriteUnderWay&) = delete;
  WriteUnderWay& operator=(const WriteUnderWay&) = delete;
};
// Ends the process by that signal with its default action (after the caller's clean-up), so
// that whoever started the run sees the usual status (128 + the signal in a shell).
[[noreturn]] void DieBySignal(int signal);

}  // namespace sys
