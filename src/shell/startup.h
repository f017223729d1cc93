#pragma once

namespace shell {

// Loads the start-up window, whose load handler is the start-up routine.
// Returns false when the program has already ended (a second copy).
bool startProgram();

} // namespace shell
