#include "core/text_file.h"

#include <gtest/gtest.h>

#include "test_helpers.h"

namespace core {
namespace {

using core::testing::TempDir;

const std::string kSlovak = "Žltý kôň ľúbi ďatelinu; Šťastie, Ľubo, čaká ÁÄÉÍÓÚÝ ĹŔ";
// The same text in the Windows-1250 code page.
const std::string kSlovak1250 =
    "\x8Elt\xFD k\xF4\xF2 \xBE\xFA" "bi \xEF" "atelinu; \x8A\x9D" "astie, \xBCubo, \xE8"
    "ak\xE1 \xC1\xC4\xC9\xCD\xD3\xDA\xDD \xC5\xC0";

std::string Utf16(std::u16string_view text, bool little_endian, bool bom = true) {
  std::string bytes;
  if (bom) bytes += little_endian ? "\xFF\xFE" : "\xFE\xFF";
  for (char16_t unit : text) {
    const char lo = static_cast<char>(unit & 0xFF), hi = static_cast<char>(unit >> 8);
    bytes += little_endian ? lo : hi;
    bytes += little_endian ? hi : lo;
  }
  return bytes;
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string text;
  TextEncoding encoding;
};

TEST(DecodeText, GuessesTheEncoding) {
  const DecodeCase cases[] = {
      {"ascii", "plain text\r\n", "plain text\r\n", TextEncoding::Utf8},
      {"utf-8", kSlovak, kSlovak, TextEncoding::Utf8},
      {"utf-8 with mark", "\xEF\xBB\xBF" + kSlovak, kSlovak, TextEncoding::Utf8},
      {"windows-1250", kSlovak1250, kSlovak, TextEncoding::Windows1250},
      {"windows-1250 undefined byte", "a\x81" "b", "a\uFFFD" "b", TextEncoding::Windows1250},
      {"windows-1250 every undefined byte", "\x81\x83\x88\x90\x98",
       "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", TextEncoding::Windows1250},
      {"ucs-2 little-endian", Utf16(u"Žltý kôň\r\nľ", true), "Žltý kôň\r\nľ", TextEncoding::Utf16LE},
      {"ucs-2 big-endian", Utf16(u"Žltý kôň\r\nľ", false), "Žltý kôň\r\nľ", TextEncoding::Utf16BE},
      {"utf-16 surrogate pair", Utf16(u"a\U0001F600b", true), "a\U0001F600b", TextEncoding::Utf16LE},
      {"ucs-2 lone surrogate", Utf16(u"a\xD800" u"b", true), "a\uFFFD" "b", TextEncoding::Utf16LE},
      {"ucs-2 odd trailing byte", Utf16(u"ab", true) + "x", "ab\uFFFD", TextEncoding::Utf16LE},
      {"empty", "", "", TextEncoding::Utf8},
  };
  for (const DecodeCase& c : cases) {
    const DecodedText decoded = DecodeText(c.bytes);
    EXPECT_EQ(decoded.text, c.text) << c.name;
    EXPECT_EQ(decoded.encoding, c.encoding) << c.name;
  }
}

TEST(DecodeText, OverlongAndSurrogateUtf8IsNotUtf8) {
  // Not valid UTF-8, so these are read as Windows-1250 letters.
  EXPECT_EQ(DecodeText("\xC0\xAF").encoding, TextEncoding::Windows1250);
  EXPECT_EQ(DecodeText("\xED\xA0\x80").encoding, TextEncoding::Windows1250);
  EXPECT_EQ(DecodeText("\xC3").encoding, TextEncoding::Windows1250);  // cut short
}

TEST(LoadTextFile, ReadsFilesInEveryEncodingAsUtf8Lines) {
  TempDir dir;
  const LineList expected = {kSlovak, "", "druhý riadok"};
  EXPECT_EQ(LoadTextFile(dir.Write("cp1250.txt", kSlovak1250 + "\r\n\r\ndruh\xFD riadok\r\n")), expected);
  EXPECT_EQ(LoadTextFile(dir.Write("utf8.txt", kSlovak + "\n\ndruhý riadok")), expected);
  EXPECT_EQ(LoadTextFile(dir.Write("utf16.txt", Utf16(u"Žltý kôň\r\n\r\nľ\r\n", true))),
            (LineList{"Žltý kôň", "", "ľ"}));
  EXPECT_EQ(LoadTextFile(dir.Write("empty.txt", "")), LineList{});
}

TEST(LoadTextFile, MissingOrNotAFileGivesNothing) {
  TempDir dir;
  EXPECT_EQ(LoadTextFile(dir.path() / "missing.test"), std::nullopt);
  EXPECT_EQ(LoadTextFile(dir.path()), std::nullopt);
}

}  // namespace
}  // namespace core
