#pragma once

#include <cstddef>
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
Unit DecodeAt(std::string_view text, std::size_t pos);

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
