#include "platform/processsetup.h"

#include <csignal>

namespace vb {

namespace {

// Nothing to do: the write that raised the signal fails with EFBIG.
void onFileSizeSignal(int) {}

} // namespace

void prepareProcess() {
    // Caught rather than ignored: an ignored signal stays ignored in every program
    // started from here (the browser opener, the browser), a caught one does not.
    struct sigaction caught {};
    caught.sa_handler = onFileSizeSignal;
    sigemptyset(&caught.sa_mask);
    sigaction(SIGXFSZ, &caught, nullptr);
}

} // namespace vb
