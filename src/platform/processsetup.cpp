#include "platform/processsetup.h"

#include <csignal>
#include <initializer_list>

namespace vb {

namespace {

// Nothing to do: the write that raised the signal fails (EFBIG, EPIPE).
void onWriteSignal(int) {}

} // namespace

void prepareProcess() {
    catchWriteSignals();
}

void catchWriteSignals() {
    // Caught rather than ignored: an ignored signal stays ignored in every program
    // started from here (the browser opener, the browser), a caught one does not.
    struct sigaction caught {};
    caught.sa_handler = onWriteSignal;
    sigemptyset(&caught.sa_mask);
    for (int signal : {SIGXFSZ, SIGPIPE})
        sigaction(signal, &caught, nullptr);
}

} // namespace vb
