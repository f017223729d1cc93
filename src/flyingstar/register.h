#pragma once

namespace flyingstar {

// Wires the main window's button 3 to the Flying Star input window.
void registerReading();

} // namespace flyingstar
