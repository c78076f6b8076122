#include "core/utf8.h"

#include <algorithm>

#include "core/platform.h"

namespace core::utf8 {

void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {

constexpr std::size_t kBlock = 64;

// 1 unless `byte`, after `previous`, can be part of a text of ASCII
// characters and two-byte sequences: a continuation byte exactly after a
// lead byte C2..DF, and no lead of a longer sequence or overlong lead C0, C1.
inline unsigned char ShortCharFault(unsigned char previous, unsigned char byte) {
  const bool lead = static_cast<unsigned char>(previous - 0xC2) <= 0xDF - 0xC2;
  const bool continuation = (byte & 0xC0) == 0x80;
  const bool other = (byte >= 0xE0) | ((byte & 0xFE) == 0xC0);
  return static_cast<unsigned char>((lead != continuation) | other);
}

// Whether the kBlock bytes after `previous` (which is a byte already
// checked) hold only ASCII characters and well-formed two-byte sequences. A
// lead in the block's last byte is left to what comes after it. The loop has
// a fixed count, no branch and carries nothing but the verdict, so the
// compiler vectorises it.
ZENTAVO_AVX2_CLONES bool ShortCharsOnly(const unsigned char* previous) {
  unsigned char fault = 0;
  for (std::size_t i = 0; i < kBlock; ++i) fault |= ShortCharFault(previous[i], previous[i + 1]);
  return fault == 0;
}

}  // namespace

bool IsValid(std::string_view bytes) {
  // A block at a time while the text holds only ASCII and two-byte
  // characters; any other block, the first character and the end one
  // character at a time.
  const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t pos = 0;
  while (pos < size) {
    // A block is never the last: the byte after it settles a lead at its end.
    if (pos > 0 && size - pos > kBlock && ShortCharsOnly(at + pos - 1)) {
      pos += kBlock;
      continue;
    }
    // Everything before ended with a whole character, but for a lead byte
    // at the end of a block; the check goes on from that lead.
    if (pos > 0 && at[pos - 1] - 0xC2U <= 0xDFU - 0xC2U) --pos;
    const std::size_t end = std::min(size, pos + kBlock);
    do {
      const Unit unit = DecodeAt(bytes, pos);
      if (unit.raw) return false;
      pos += unit.length;
    } while (pos < end);
  }
  return true;
}

std::size_t CharCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += DecodeAt(text, pos).length) ++count;
  return count;
}

std::size_t ByteOffsetOfChar(std::string_view text, std::size_t index) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < index && pos < text.size(); ++i) pos += DecodeAt(text, pos).length;
  return pos;
}

std::string LeftChars(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, ByteOffsetOfChar(text, count)));
}

}  // namespace core::utf8
