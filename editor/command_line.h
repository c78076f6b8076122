#pragma once

#include <optional>

namespace editor {

// The program's mode without a window (converting question banks, checking
// tests, writing a test's sheet or key as PDF): when the arguments ask for it, runs it with a core
// application only, so no display is needed, and returns its exit code. Otherwise returns nothing
// and the window starts as usual.
std::optional<int> RunCommandLineMode(int& argc, char** argv);

}  // namespace editor
