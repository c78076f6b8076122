#include "core/text_file.h"

#include <algorithm>

#include "core/platform.h"
#include "core/text_utils.h"
#include "core/utf8.h"

namespace core {
namespace {

constexpr char32_t kReplacementChar = 0xFFFD;

std::string DecodeUtf16(std::string_view bytes, bool little_endian) {
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  const auto unit_at = [&](std::size_t i) -> char32_t {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    return little_endian ? (b1 << 8 | b0) : (b0 << 8 | b1);
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = unit_at(i);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit_at(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        utf8::Append(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    utf8::Append(out, (unit >= 0xD800 && unit <= 0xDFFF) ? kReplacementChar : unit);
  }
  if (i < bytes.size()) utf8::Append(out, kReplacementChar);  // odd trailing byte
  return out;
}

bool StartsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

}  // namespace

DecodedText DecodeText(std::string_view bytes) {
  if (StartsWith(bytes, "\xEF\xBB\xBF")) {
    // Declared UTF-8; stray bytes in it are replaced so the text stays valid.
    std::string_view body = bytes.substr(3);
    if (utf8::IsValid(body)) return {std::string(body), TextEncoding::Utf8};
    std::string out;
    for (std::size_t pos = 0; pos < body.size();) {
      const utf8::Unit unit = utf8::DecodeAt(body, pos);
      if (unit.raw)
        utf8::Append(out, kReplacementChar);
      else
        out.append(body, pos, unit.length);
      pos += unit.length;
    }
    return {out, TextEncoding::Utf8};
  }
  if (StartsWith(bytes, "\xFF\xFE")) return {DecodeUtf16(bytes.substr(2), true), TextEncoding::Utf16LE};
  if (StartsWith(bytes, "\xFE\xFF")) return {DecodeUtf16(bytes.substr(2), false), TextEncoding::Utf16BE};
  if (utf8::IsValid(bytes)) return {std::string(bytes), TextEncoding::Utf8};
  return {platform::AnsiToUtf8(bytes), TextEncoding::Windows1250};
}

ReadBytes ReadAllBytes(ByteSource& source, std::size_t limit) {
  ReadBytes result;
  std::size_t size = 0;
  // One byte beyond the limit tells a file of exactly the limit from a
  // longer one; the buffer grows as the bytes arrive, so a short file
  // never costs the limit's memory.
  const std::size_t wanted = limit < result.bytes.max_size() ? limit + 1 : limit;
  // A source that knows its size gets a buffer one byte larger, which its
  // last read then finds empty.
  const std::optional<std::size_t> hint = source.SizeHint();
  if (hint && *hint < wanted) result.bytes.resize(*hint + 1);
  while (size < wanted) {
    if (result.bytes.size() == size) result.bytes.resize(std::min(wanted, std::max<std::size_t>(size * 2, 16384)));
    const std::optional<std::size_t> count = source.Read(result.bytes.data() + size, result.bytes.size() - size);
    if (!count) return {ReadStatus::Unreadable, {}};
    if (*count == 0) break;
    size += *count;
  }
  if (size > limit) return {ReadStatus::TooLarge, {}};
  result.bytes.resize(size);
  return result;
}

ReadBytes ReadFileBytes(const std::filesystem::path& path, std::size_t limit) {
  const std::unique_ptr<ByteSource> file = platform::OpenFileForReading(path);
  if (file == nullptr) return {ReadStatus::Unreadable, {}};
  return ReadAllBytes(*file, limit);
}

namespace {

TextLines SplitRead(ReadBytes read) {
  if (read.status != ReadStatus::Ok) return {read.status, {}};
  // UTF-8 without a mark, as every file the editor writes, is split as read
  // (the UCS-2 marks are not UTF-8).
  const std::string_view bytes = read.bytes;
  if (!StartsWith(bytes, "\xEF\xBB\xBF") && utf8::IsValid(bytes))
    return {ReadStatus::Ok, SplitLines(bytes)};
  return {ReadStatus::Ok, SplitLines(DecodeText(bytes).text)};
}

}  // namespace

TextLines LoadTextFile(const std::filesystem::path& path, std::size_t limit) {
  return SplitRead(ReadFileBytes(path, limit));
}

TextLines LoadTextFile(ByteSource& source, std::size_t limit) {
  return SplitRead(ReadAllBytes(source, limit));
}

}  // namespace core
