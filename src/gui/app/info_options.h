#pragma once

#include <optional>

namespace pentad::gui {

// --help and --version of the desktop program, answered on standard output before any
// window is made, so they work without a display too. The exit code when one was given.
std::optional<int> answerInfoOption(int argc, char* argv[]);

} // namespace pentad::gui
