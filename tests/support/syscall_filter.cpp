/*
 * Builds a seccomp program from rules that each make one system call fail with an errno, and
 * installs it on the calling process. fail and failWithBits append rules in the order they are
 * called. install wraps the rules between an architecture check and a final allow.
 */
#include "support/syscall_filter.h"

#include <cstddef>
#include <linux/audit.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>

namespace {

#if defined(__x86_64__)
constexpr __u32 kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr __u32 kAuditArch = AUDIT_ARCH_AARCH64;
#else
constexpr __u32 kAuditArch = 0;  // no filter
#endif

// The low 32 bits of a system call's argument n.
constexpr __u32 argumentLow(int n) {
    // Arguments are 64-bit slots in seccomp_data, so a big-endian machine keeps the low word 4
    // bytes in. On a little-endian machine, argument 2 is read at offsetof(args) + 16.
    return __u32(offsetof(seccomp_data, args) + 8 * n + (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? 0 : 4));
}

} // namespace

bool SyscallFilter::available() {
    return kAuditArch != 0;
}

SyscallFilter& SyscallFilter::fail(long nr, int error) {
    // Each rule loads nr again, because a rule before it may have left an argument in the
    // accumulator. A different nr skips the return.
    program_.insert(program_.end(), {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(nr), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | __u32(error)),
    });
    return *this;
}

SyscallFilter& SyscallFilter::failWithBits(long nr, int argument, unsigned mask, int error) {
    // A different nr jumps past the argument load, the bit test and the return (3 steps); the
    // right nr with no bit of mask set skips only the return.
    program_.insert(program_.end(), {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(nr), 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argumentLow(argument)),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, mask, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | __u32(error)),
    });
    return *this;
}

bool SyscallFilter::install() {
    if (!available())
        return false;
    // Calls made under another architecture's numbering are allowed outright, since the rules'
    // numbers hold only for kAuditArch.
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    program.insert(program.end(), program_.begin(), program_.end());
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // No-new-privileges must be set before a process without privilege may install a filter.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}
