/*
 * Cuts, replaces, searches and splits UTF-8 text for the rest of the program. Cutting, replacing
 * and line splitting work on bytes, while case folding and searching decode whole characters and
 * share one upper-casing rule. Line splitting and the line break search rest on one byte finder
 * that reports a miss as the text's size. The letter table is the only shared state and is never
 * changed once built.
 */
#include "core/text_utils.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/utf8.h"

namespace core {

std::string CutToken(std::string_view delimiter, std::string& text) {
  // An empty delimiter would be found at position 0 and cut nothing, so it counts as absent. With
  // " ", "a b c" returns "a" and leaves "b c".
  const std::size_t at = delimiter.empty() ? std::string::npos : text.find(delimiter);
  if (at == std::string::npos) {
    std::string whole = std::move(text);
    // A moved-from string has an unspecified value; clearing it guarantees the empty rest.
    text.clear();
    return whole;
  }
  std::string token = text.substr(0, at);
  text.erase(0, at + delimiter.size());
  return token;
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
  if (find.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(find); at != std::string_view::npos;
       at = text.find(find, from)) {
    result.append(text, from, at - from);
    result.append(replacement);
    from = at + find.size();
  }
  result.append(text, from);
  return result;
}

// Matching is per byte, so a multi-byte character in the set would match by its separate bytes.
std::string TrimLeadingChars(std::string_view text, std::string_view chars) {
  std::size_t at = 0;
  while (at < text.size() && chars.find(text[at]) != std::string_view::npos) ++at;
  return std::string(text.substr(at));
}

std::string TrimLeadingSpaces(std::string_view text) { return TrimLeadingChars(text, " "); }

namespace {

// Code points of the two letter tables, decoded once.
struct LetterTables {
  // The size must equal the number of letters in both strings, as the constructor decodes exactly
  // that many from each.
  std::array<char32_t, 32> lower{};
  std::array<char32_t, 32> upper{};
  LetterTables() {
    // Each string has its own offset, so a pair still lines up if its two letters differ in
    // encoded length.
    std::size_t lo = 0, up = 0;
    for (std::size_t k = 0; k < lower.size(); ++k) {
      const utf8::Unit l = utf8::DecodeAt(kLowerCaseLetters, lo);
      const utf8::Unit u = utf8::DecodeAt(kUpperCaseLetters, up);
      lower[k] = l.code_point, upper[k] = u.code_point;
      lo += l.length, up += u.length;
    }
  }
};

const LetterTables& Tables() {
  static const LetterTables tables;
  return tables;
}

char32_t UpperCaseChar(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
  if (c < 0x80) return c;
  const LetterTables& t = Tables();
  for (std::size_t k = 0; k < t.lower.size(); ++k)
    if (t.lower[k] == c) return t.upper[k];
  return c;
}

// The text as a sequence of characters; a stray byte counts as one character.
std::u32string ToChars(std::string_view text) {
  std::u32string chars;
  chars.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::Unit unit = utf8::DecodeAt(text, pos);
    // Stray bytes map to private code points that no letter can equal.
    chars += unit.raw ? static_cast<char32_t>(0x110000 + static_cast<unsigned char>(text[pos]))
                      : UpperCaseChar(unit.code_point);
    pos += unit.length;
  }
  return chars;
}

}  // namespace

std::string UpperCaseText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::Unit unit = utf8::DecodeAt(text, pos);
    if (unit.raw)
      result += text[pos];
    else
      utf8::Append(result, UpperCaseChar(unit.code_point));
    pos += unit.length;
  }
  return result;
}

std::optional<std::size_t> FindInText(std::string_view text, std::string_view needle,
                                      std::size_t start) {
  const std::u32string haystack = ToChars(text);
  const std::u32string wanted = ToChars(needle);
  // Clamping also lets an empty needle match at the start position, or at the end when the start
  // lies beyond it.
  const std::size_t from = std::min(start, haystack.size());
  std::size_t at = haystack.find(wanted, from);
  // The second search covers the whole text, so it also finds a match that straddles the start.
  // Looking for "AB" in "abcab" from 1 gives 3; from 4 it wraps round and gives 0.
  if (at == std::u32string::npos && from != 0) at = haystack.find(wanted, 0);
  if (at == std::u32string::npos) return std::nullopt;
  return at;
}

namespace {

// The position of `c` at or after `from`, or the text's size.
std::size_t FindByte(std::string_view text, char c, std::size_t from) {
  // Without this check the length passed to memchr would wrap round once the position is past the
  // end.
  if (from >= text.size()) return text.size();
  const void* at = std::memchr(text.data() + from, c, text.size() - from);
  return at == nullptr ? text.size() : static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
}

}  // namespace

std::size_t FindLineBreak(std::string_view text, std::size_t from) {
  const std::size_t at = std::min(FindByte(text, '\n', from), FindByte(text, '\r', from));
  return at == text.size() ? std::string_view::npos : at;
}

LineList SplitLines(std::string_view text) {
  LineList lines;
  // The next CR and the next LF, each looked for again only once passed, so
  // that a text with only one kind of line break is not searched to its end
  // for the other kind at every line.
  std::size_t next_cr = FindByte(text, '\r', 0);
  std::size_t next_lf = FindByte(text, '\n', 0);
  std::size_t from = 0;
  while (from < text.size()) {
    // A kind of break that is absent stays at the text's size, which is never below the position
    // here, so it is not searched for again.
    if (next_cr < from) next_cr = FindByte(text, '\r', from);
    if (next_lf < from) next_lf = FindByte(text, '\n', from);
    const std::size_t at = std::min(next_cr, next_lf);
    lines.emplace_back(text.substr(from, at - from));
    if (at == text.size()) break;
    // CR LF counts as one break: "a\r\nb\n\nc" gives "a", "b", "" and "c". A CR in the last byte
    // also steps by two, because a missing LF sits at the text's size; the position then passes
    // the end and the loop stops.
    from = at + ((text[at] == '\r' && next_lf == at + 1) ? 2 : 1);
  }
  return lines;
}

std::string JoinLinesCrLf(const LineList& lines) {
  std::size_t size = 0;
  // The two extra bytes are the CR LF, so the text is allocated once.
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) text.append(line).append("\r\n");
  return text;
}

std::string ConcatLines(const LineList& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size();
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) text += line;
  return text;
}

}  // namespace core
