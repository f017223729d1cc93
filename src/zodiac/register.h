#pragma once

namespace zodiac {

// Wires the main window's "Star Signs" button to the input window of the Chinese
// Zodiac and Star Signs readings.
void registerReading();

} // namespace zodiac
