#pragma once
// Makes chosen system calls fail in the calling process from now on, as a file
// system or a disk would make them fail: a seccomp filter, for faults that no
// real folder in a test can be made to give.

#include <linux/filter.h>
#include <vector>

class SyscallFilter {
public:
    // Whether this processor architecture has a filter here.
    static bool available();

    // Every call nr fails with error.
    SyscallFilter& fail(long nr, int error);
    // Call nr fails with error where its argument has one of the bits of mask.
    SyscallFilter& failWithBits(long nr, int argument, unsigned mask, int error);
    // For the calling process, for good; false where it cannot be installed.
    bool install();

private:
    std::vector<sock_filter> program_;
};
