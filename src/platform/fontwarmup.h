#pragma once
// Loading the font database (reading the system's font configuration) is the largest single
// step before the first window can be laid out. FontDatabaseWarmUp starts it on a worker thread,
// so that it runs while the start-up routine does its other work; the first text measured on
// the user-interface thread waits for it, if it is not done by then.

#include <thread>

namespace vb {

class FontDatabaseWarmUp {
public:
    FontDatabaseWarmUp();   // needs the application object
    ~FontDatabaseWarmUp();  // waits for the worker: destroy before the application object
    FontDatabaseWarmUp(const FontDatabaseWarmUp&) = delete;
    FontDatabaseWarmUp& operator=(const FontDatabaseWarmUp&) = delete;

private:
    std::thread worker_;
};

} // namespace vb
