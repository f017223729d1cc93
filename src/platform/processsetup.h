#pragma once
// Process-wide settings the program makes before anything else runs.

namespace vb {

// A write past the file-size limit (RLIMIT_FSIZE) fails with EFBIG, which every save
// reports as a failed save, instead of ending the whole process with SIGXFSZ.
// Programs started from the process get the signal at its default.
void prepareProcess();

} // namespace vb
