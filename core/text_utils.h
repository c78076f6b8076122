#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/line_list.h"

namespace core {

// The accented letters that UpperCaseText knows: letter k of the upper-case
// table is the capital of letter k of the lower-case table (Slovak, Czech,
// Polish and Hungarian letters).
inline constexpr std::string_view kLowerCaseLetters = "áäąčćďéěęíĺľłňńóôöőŕřšśťúůüűýžźż";
inline constexpr std::string_view kUpperCaseLetters = "ÁÄĄČĆĎÉĚĘÍĹĽŁŇŃÓÔÖŐŔŘŠŚŤÚŮÜŰÝŽŹŻ";

// Returns the part of `text` before the first `delimiter` and leaves in `text`
// the part after it. Without a delimiter, returns the whole text and leaves
// `text` empty. Positions count bytes.
std::string CutToken(std::string_view delimiter, std::string& text);

// `text` with every occurrence of `find` replaced, left to right, without
// overlaps; a replacement is never searched again. An empty `find` changes
// nothing.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);

// `text` without its leading bytes that belong to `chars` (ASCII set).
std::string TrimLeadingChars(std::string_view text, std::string_view chars);

// `text` without its leading spaces.
std::string TrimLeadingSpaces(std::string_view text);

// The upper-case form of `text` for comparisons: a-z and the letters of the
// lower-case table become capitals, everything else stays. The result has as
// many characters as `text`, so character positions carry over.
std::string UpperCaseText(std::string_view text);

// The search behind the guide's FindInMemo: looks for `needle` in `text`
// regardless of letter case, from character position `start` on (a start
// beyond the end is taken as the end); if it is not found there and the start
// was not 0, once more from the beginning. Returns the character position of
// the match. Characters are code points; "\n" is one character.
std::optional<std::size_t> FindInText(std::string_view text, std::string_view needle,
                                      std::size_t start);

// Splits a text into lines as a text box does: at CR LF, LF or CR. A line
// break at the very end does not start another line; an empty text has no
// lines.
LineList SplitLines(std::string_view text);

// The position of the first CR or LF at or after `from`, or npos.
std::size_t FindLineBreak(std::string_view text, std::size_t from = 0);

// Joins lines with CR LF after each line (the form of a written text file).
std::string JoinLinesCrLf(const LineList& lines);

// Concatenates lines without any separator.
std::string ConcatLines(const LineList& lines);

}  // namespace core
