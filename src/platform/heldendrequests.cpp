#include "platform/heldendrequests.h"

#include <csignal>
#include <iterator>

namespace vb {

namespace {

volatile std::sig_atomic_t g_heldSignal = 0;
int g_holds = 0;  // how many HeldEndRequests live
constexpr int Held[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
// While any hold lives: the dispositions the first one replaced, and which.
struct sigaction g_former[std::size(Held)] {};
bool g_replaced[std::size(Held)] {};

void holdSignal(int signal) {
    g_heldSignal = signal;
}

} // namespace

// The first hold in replaces the dispositions and the last one out, in
// whatever order they go, puts them back and raises what came meanwhile.
HeldEndRequests::HeldEndRequests() {
    if (g_holds++ != 0)
        return;
    struct sigaction hold {};
    hold.sa_handler = holdSignal;
    sigfillset(&hold.sa_mask);
    hold.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(Held); ++i)
        g_replaced[i] = ::sigaction(Held[i], nullptr, &g_former[i]) == 0 && !(g_former[i].sa_flags & SA_SIGINFO) &&
                        g_former[i].sa_handler == SIG_DFL && ::sigaction(Held[i], &hold, nullptr) == 0;
}

HeldEndRequests::~HeldEndRequests() {
    if (--g_holds != 0)
        return;
    for (size_t i = 0; i < std::size(Held); ++i)
        if (g_replaced[i])
            ::sigaction(Held[i], &g_former[i], nullptr);
    if (const int signal = g_heldSignal) {
        g_heldSignal = 0;
        ::raise(signal);
    }
}

bool HeldEndRequests::requested() {
    return g_heldSignal != 0;
}

} // namespace vb
