#pragma once
#include <string>

// Why the tests have no X desktop; empty when they have one.
const std::string& desktopUnavailable();
