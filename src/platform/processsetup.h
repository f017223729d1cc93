#pragma once
// Process-wide settings the program makes before anything else runs.

namespace vb {

// A write past the file-size limit (RLIMIT_FSIZE) fails with EFBIG, and a write to
// a pipe or FIFO whose reader has gone fails with EPIPE, which every save reports
// as a failed save, instead of ending the whole process with SIGXFSZ or SIGPIPE
// (and everything unsaved in every window with it). Programs started from the
// process get both signals at their default.
void prepareProcess();

// Catches the two signals again, as prepareProcess() does, after a library has
// set them aside: the print support (CUPS) ignores SIGPIPE when it starts, which
// every program started afterwards would inherit.
void catchWriteSignals();

} // namespace vb
