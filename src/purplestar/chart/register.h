#pragma once

namespace purplestar {

// Wires the main window's "Purple Star Astrology" button (index 4) to the input window.
void registerReading();

} // namespace purplestar
