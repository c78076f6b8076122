#pragma once

// What the shell does differently on Linux and on Windows, behind a few
// functions: one file per platform (platform_posix.cpp, platform_windows.cpp)
// implements them, and CMake builds the one for the target. Nothing else in
// the shell depends on the platform.

#include <QString>
#include <QtGlobal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/save_failure.h"

namespace shell::platform {

// The path of a name typed or built in the program: its bytes as the system
// encodes file names on Linux, UTF-16 on Windows.
std::filesystem::path ToPath(const QString& path);

// What the user sees of a path: bytes that are not UTF-8 (Linux) show as
// replacement characters; on Windows the parts are joined with "\".
QString PathText(const std::filesystem::path& path);

// Goes through the entries of `folder`: for each whose name (its bytes, as
// core::platform::JoinName takes them) `wanted` accepts, and which is a
// plain, visible file (a symbolic link counts as the file it leads to, one
// that leads nowhere does not count), calls `found` with the name. A folder
// that cannot be read gives nothing; a read that fails part way ends the
// listing with what was found.
void ListPlainFiles(const std::filesystem::path& folder, const std::function<bool(std::string_view)>& wanted,
                    const std::function<void(std::string_view)>& found);

// Slovak alphabetical order with numbers by their value, the same on every
// platform and whatever the user's own language: through ICU on Linux, the
// system's own collation for "sk-SK" on Windows.
int CompareSlovak(const QString& a, const QString& b);

// Sort keys of that order, which compare as bytes (strcmp) the way
// CompareSlovak compares the texts. SlovakSortKeysUsable tells whether the
// system can make them at all; AppendSlovakSortKey appends the key of
// `text` to `keys`, ending in a zero byte (the only zero byte of a key), and
// returns where it starts.
bool SlovakSortKeysUsable();
std::size_t AppendSlovakSortKey(const QString& text, std::string& keys);

// Gives memory that the program freed back to the system, where the
// allocator would otherwise keep it (glibc's malloc_trim); nothing elsewhere.
void ReleaseFreedMemory();

// For the editor's command-line mode, before anything is written: on
// Windows the programs are GUI programs, which have no console of their own;
// when standard output and error lead nowhere (started from a command
// prompt, not redirected), they are tied to the console of the program that
// started this one, and lines end in LF as on Linux (the same bytes in a
// pipe or a file on both systems). Nothing elsewhere.
void UseParentConsole();

// For a GUI application made without showing a window (writing a PDF from
// the command line): on Linux the offscreen platform, unless the user chose
// one, so that no display is needed; on Windows the windows platform needs
// no desktop, and nothing is changed.
void PrepareWindowlessGui();

}  // namespace shell::platform
