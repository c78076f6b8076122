#pragma once

// What the core does differently on Linux and on Windows, behind a few
// functions: one file per platform (platform_posix.cpp, platform_windows.cpp)
// implements them, and CMake builds the one for the target. Nothing else in
// the core depends on the platform.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Marks a hot loop's function to be built twice, for AVX2 and for any x86-64
// processor, the loader choosing one when the program starts (an ELF
// "ifunc"). Windows' executables have no such thing: there the one plain
// build serves, with the same results.
#if defined(__ELF__)
#define ZENTAVO_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ZENTAVO_AVX2_CLONES
#endif

namespace core {

class ByteSource;

namespace platform {

// A plain file (or a link to one) opened for reading, or nothing when it is
// missing, is no plain file (a folder, a named pipe, a device: opening one
// could wait or do something) or cannot be opened. Its reads report failure
// instead of throwing, and its size hint is the file's size. Paths are wide
// on Windows: any Unicode name opens.
std::unique_ptr<ByteSource> OpenFileForReading(const std::filesystem::path& path);

// Whether `path` is a plain file, following a symbolic link.
bool IsPlainFile(const std::filesystem::path& path);

// Text bytes in the system's 8-bit code page as UTF-8: on Windows the
// system's ANSI code page (Windows-1250 on a Slovak system), elsewhere
// Windows-1250, the code page of the Slovak Windows systems such files come
// from. A byte that the code page leaves undefined becomes U+FFFD.
std::string AnsiToUtf8(std::string_view bytes);

// The path of the file whose name is `name` (UTF-8, or on Linux any bytes)
// in `folder`: the folder, a separator unless the folder ends with one, and
// the name.
std::filesystem::path JoinName(const std::filesystem::path& folder, std::string_view name);

// The bytes of a file name as JoinName takes them back: the name's own
// bytes on Linux, its UTF-8 on Windows.
std::string NameBytes(const std::filesystem::path& name);

}  // namespace platform
}  // namespace core
