#pragma once

namespace birthstar {
// Wires the main window's Birth Star button to the input window.
void registerReading();
} // namespace birthstar
