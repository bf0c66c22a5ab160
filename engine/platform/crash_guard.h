#pragma once
// Keeps the session's recording when the program crashes. On SIGSEGV, SIGABRT, SIGBUS, SIGFPE or
// SIGILL the handler writes the recording's end line to the file the recorder already has open,
// puts a copy of the file where it was told (a hard link, else a byte copy), writes the prepared
// message to stderr and lets the signal go on to end the program as it would have.
//
// The handler does only async-signal-safe work (write, fsync, link, open, read, close, sigaction,
// raise): everything it needs is prepared by Arm. A crash the sanitizers report themselves ends
// the program without a signal, so it is not seen here.
#include <string>

#include "engine/base/result.h"

namespace engine::CrashGuard {

struct Plan {
  int recordingFd = -1;  // open for writing at its end
  std::string recordingPath;
  std::string keepPath;  // where the copy goes; must not exist yet
  std::string message;   // written to stderr once the copy is made
};

// Installs the handlers; fails when a path or the message is too long to prepare.
Status Arm(const Plan& plan);
// How far the session got: the frame the end line names.
void NoteFrame(long frame);
// The handlers as they were before Arm.
void Disarm();
bool Armed();

}  // namespace engine::CrashGuard
