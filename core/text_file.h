#pragma once

#include <filesystem>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/line_list.h"

namespace core {

// The encoding a text file was read in.
// Windows1250 stands for the 8-bit code page: Windows-1250 on Linux, the
// system's ANSI code page on Windows (Windows-1250 on a Slovak system).
enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Windows1250 };

struct DecodedText {
  std::string text;  // UTF-8, without a byte-order mark
  TextEncoding encoding;
};

// Turns a file's bytes into UTF-8: a UTF-8 byte-order mark means UTF-8, a
// UCS-2 little- or big-endian mark means UCS-2 in that order, bytes that are
// valid UTF-8 are UTF-8, and anything else is Windows-1250 (the code page of
// Slovak Windows systems; on Windows the system's ANSI code page). Bytes that
// cannot be decoded become U+FFFD.
DecodedText DecodeText(std::string_view bytes);

// How reading a file's bytes ended.
enum class ReadStatus {
  Ok,
  Unreadable,  // missing, not a plain file, or a read failed part way
  TooLarge,    // longer than the limit; only the limit and one byte were read
};

// Where a file's bytes come from, a piece at a time. A real file's read can
// fail part way (a failing disk or USB stick, a dropped network share); the
// tests and the fuzz targets give sources that fail wherever they like.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads at most `size` bytes into `buffer`: the number of bytes read, 0 at
  // the end, or nothing when the read failed.
  virtual std::optional<std::size_t> Read(char* buffer, std::size_t size) = 0;
  // How many bytes the source expects to give, when it knows (a file knows
  // its size). Only the first buffer is sized by it: a source that then
  // gives more or fewer bytes is read the same.
  virtual std::optional<std::size_t> SizeHint() const { return std::nullopt; }
};

// Bytes read whole, or why not. Nothing is kept unless the status is Ok.
struct ReadBytes {
  ReadStatus status = ReadStatus::Ok;
  std::string bytes;
};

// Reads `source` to its end, refusing it as soon as it holds more than
// `limit` bytes.
ReadBytes ReadAllBytes(ByteSource& source, std::size_t limit);

// Reads the file at `path` (a symbolic link is followed) the same way.
ReadBytes ReadFileBytes(const std::filesystem::path& path, std::size_t limit);

// A text file's lines, split as a text box splits them, or why there are
// none.
struct TextLines {
  ReadStatus status = ReadStatus::Ok;
  LineList lines;
};

// Reads a whole text file of at most `limit` bytes, decodes it with
// DecodeText and splits it into lines.
TextLines LoadTextFile(const std::filesystem::path& path, std::size_t limit);
TextLines LoadTextFile(ByteSource& source, std::size_t limit);

}  // namespace core
