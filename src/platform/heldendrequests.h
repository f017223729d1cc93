#pragma once
// Holding requests to end the program while something must not be cut short.

namespace vb {

// While one lives, a request to end the program that would end it at once (SIGTERM,
// SIGHUP, SIGINT, SIGQUIT at their default: a logout, Ctrl+C) waits: when it
// goes, the former dispositions come back and a request that came meanwhile is
// raised again. They may overlap and go in any order: the requests wait until
// the last of them goes. A kill (SIGKILL) cannot wait.
class HeldEndRequests {
public:
    HeldEndRequests();
    ~HeldEndRequests();
    HeldEndRequests(const HeldEndRequests&) = delete;
    HeldEndRequests& operator=(const HeldEndRequests&) = delete;

    // Whether a request came meanwhile (and will be raised again).
    static bool requested();
};

} // namespace vb
