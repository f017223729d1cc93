#include "platform/fontwarmup.h"

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

namespace vb {

FontDatabaseWarmUp::FontDatabaseWarmUp() {
    try {
        // Every QFontDatabase function is thread-safe; the first one loads the database.
        worker_ = std::thread([] { QFontDatabase::families(); });
    } catch (const std::system_error&) {
        // No thread to spare: the database loads on first use, as it would anyway.
    }
}

FontDatabaseWarmUp::~FontDatabaseWarmUp() {
    if (worker_.joinable())
        worker_.join();
}

} // namespace vb
