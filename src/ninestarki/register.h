#pragma once

namespace ninestarki {

// Wires the main window's Nine Star Ki button to the input window.
void registerReading();

} // namespace ninestarki
