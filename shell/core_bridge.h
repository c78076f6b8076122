#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "core/stored_file.h"
#include "shell/display_text.h"

namespace shell {

// The one place where file names cross between Qt and the core.
//
// A file name on Linux is bytes; most are UTF-8, but a file copied from an
// old disk may carry Windows-1250 bytes that are not. Such a file is still a
// file: its path keeps the bytes it has, and only the text shown to the user
// has replacement characters where the bytes are not UTF-8.

// The path of a name typed or built in the program.
std::filesystem::path ToPath(const QString& path);

// What the user sees of a path or file name (on Windows with "\" between
// its parts).
QString PathText(const std::filesystem::path& path);

// The message for a test file that could not be read or was refused:
// "Súbor sa nedá prečítať." when its bytes could not be read, and
// "Súbor bol zmenený" when they are not a test (changed, empty, or far too
// large to be one). Nothing for a test that was read.
QString ReadFailureText(core::DecryptResult result);

}  // namespace shell
