#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace core::utf8 {

// A decoded unit of a UTF-8 text. A well-formed sequence gives its code point;
// a byte that does not start a well-formed sequence gives itself as a "raw"
// unit, so texts that are not valid UTF-8 still pass through unchanged.
struct Unit {
  char32_t code_point;  // meaningful only when !raw
  bool raw;             // true: one stray byte, kept as it is
  std::size_t length;   // bytes taken from the text (1 to 4)
};

// Decodes the unit that starts at byte `pos` (pos < text.size()).
inline Unit DecodeAt(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) return {b0, false, 1};

  std::size_t length = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, cp = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, cp = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return {0, true, 1};
  }
  if (pos + length > text.size()) return {0, true, 1};
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char b = byte(pos + k);
    if ((b & 0xC0) != 0x80) return {0, true, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, true, 1};
  return {cp, false, length};
}

// Looks at the eight bytes from `at` (and the byte after them, which must
// exist): whether every character that starts among them is ASCII or a
// well-formed two-byte sequence, the first byte starting one. If so, `starts`
// gets bit j set for each byte j that starts a character, and `spill` tells
// that the last one's second byte is the ninth byte. Three- and four-byte
// characters and bytes that are not UTF-8 give false, to be gone through
// character by character. Slovak text and enciphered text are made almost
// wholly of such blocks.
inline bool ShortCharBlock(const unsigned char* at, unsigned& starts, bool& spill) {
  constexpr std::uint64_t kTop = 0x8080808080808080ULL;
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  const std::uint64_t top = word & kTop;
  if (top == 0) {
    starts = 0xFF, spill = false;
    return true;
  }
  // Per byte, in its top bit: a lead byte 11xxxxxx, a continuation 10xxxxxx.
  const std::uint64_t lead = top & (word << 1);
  const std::uint64_t continuation = top & ~(word << 1);
  // Leads of longer sequences (111xxxxx) and the overlong leads C0 and C1.
  if ((lead & (word << 2)) != 0) return false;
  const std::uint64_t notOverlong = ((word & 0x1E1E1E1E1E1E1E1EULL) + 0x7F7F7F7F7F7F7F7FULL) & kTop;
  if ((lead & ~notOverlong) != 0) return false;
  // Every continuation follows a lead, every lead but the last is followed by
  // one, and the last by the ninth byte.
  if (continuation != lead << 8) return false;
  spill = (lead >> 63) != 0;
  if (spill && (at[8] & 0xC0) != 0x80) return false;
  // One bit per byte that starts a character, gathered into the low byte.
  const std::uint64_t startBits = (~continuation & kTop) >> 7;
  starts = static_cast<unsigned>((startBits * 0x0102040810204080ULL) >> 56);
  return true;
}

// Appends the UTF-8 form of a code point.
void Append(std::string& out, char32_t code_point);

// Whether the bytes form valid UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF). Pure ASCII is valid.
bool IsValid(std::string_view bytes);

// Number of characters (units as DecodeAt counts them).
std::size_t CharCount(std::string_view text);

// Byte offset of character number `index`; the text's size when the text
// has fewer characters.
std::size_t ByteOffsetOfChar(std::string_view text, std::size_t index);

// The first `count` characters of the text (the whole text if shorter).
std::string LeftChars(std::string_view text, std::size_t count);

}  // namespace core::utf8
