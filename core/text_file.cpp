#include "core/text_file.h"

#include <iconv.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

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

// Windows-1250 through the C library's iconv. A byte that the code page
// leaves undefined becomes U+FFFD and decoding goes on after it.
std::string DecodeWindows1250(std::string_view bytes) {
  iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
  if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open("UTF-8", "CP1250");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    // No converter at all: keep ASCII, mark everything else as undecodable.
    std::string out;
    for (char c : bytes)
      (static_cast<unsigned char>(c) < 0x80) ? void(out += c) : utf8::Append(out, kReplacementChar);
    return out;
  }

  std::string out;
  out.reserve(bytes.size() * 2);
  std::string in_copy(bytes);  // iconv takes a non-const input pointer
  char* in = in_copy.data();
  std::size_t in_left = in_copy.size();
  char buffer[4096];
  while (in_left > 0) {
    char* dst = buffer;
    std::size_t dst_left = sizeof buffer;
    const std::size_t rc = iconv(cd, &in, &in_left, &dst, &dst_left);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    if (rc != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: one byte that has no character in the code page.
    utf8::Append(out, kReplacementChar);
    ++in;
    --in_left;
  }
  iconv_close(cd);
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
  return {DecodeWindows1250(bytes), TextEncoding::Windows1250};
}

std::optional<LineList> LoadTextFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return SplitLines(DecodeText(bytes).text);
}

}  // namespace core
