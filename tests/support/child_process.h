#pragma once
// Runs a piece of a test in a forked child process, for faults that must not touch
// the test process itself: a lowered file-size limit, or a call that might hang.

#include <functional>
#include <sys/resource.h>

// Runs body in a child process and returns its exit code: body's result, or -1 when
// the child ended any other way (a signal, a sanitizer report, the guard). The
// guard ends a child that is still running after guardSeconds.
int runInChild(const std::function<int()>& body, unsigned guardSeconds = 60);

// For the calling process: files can grow to at most bytes. A write past that
// raises SIGXFSZ, which ends the process unless it catches the signal as the
// program does from its start (vb::prepareProcess()).
void limitFileSize(rlim_t bytes);
