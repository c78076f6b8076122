#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/line_list.h"

namespace core {

// The encoding a text file was read in.
enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Windows1250 };

struct DecodedText {
  std::string text;  // UTF-8, without a byte-order mark
  TextEncoding encoding;
};

// Turns a file's bytes into UTF-8: a UTF-8 byte-order mark means UTF-8, a
// UCS-2 little- or big-endian mark means UCS-2 in that order, bytes that are
// valid UTF-8 are UTF-8, and anything else is Windows-1250 (the code page of
// Slovak Windows systems). Bytes that cannot be decoded become U+FFFD.
DecodedText DecodeText(std::string_view bytes);

// Reads a whole text file and returns its lines, split as a text box splits
// them. A missing or unreadable file gives nothing.
std::optional<LineList> LoadTextFile(const std::filesystem::path& path);

}  // namespace core
