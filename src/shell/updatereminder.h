#pragma once

namespace modHelp {

// Asks once 15 or more days have passed since the last question (or the first
// run) whether to look for an update, and opens the download page on Yes.
void UpdateReminder();

} // namespace modHelp
