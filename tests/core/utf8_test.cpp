#include "core/utf8.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace core::utf8 {
namespace {

// Strict UTF-8 written the plain way, one character at a time, to check the
// block-wise IsValid against.
bool PlainIsValid(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

// IsValid takes long runs of ASCII and two-byte characters 64 bytes at a
// time. A fault must be found wherever it stands against those blocks: a
// lead byte in a block's last place without its continuation, a stray
// continuation as a block's first byte, an overlong or surrogate form, a
// text that ends in a lead byte just after a block.
TEST(IsValid, FindsEveryFaultWhereverItStandsInTheBlocks) {
  const std::string ascii(200, 'a');
  const std::string twoByte = "ľščťžýáíé";  // 18 bytes
  struct Case {
    std::string insert;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"á", true},
      {"€", true},                 // three bytes
      {"😀", true},                // four bytes
      {"\xC3", false},             // lead without continuation
      {"\x80", false},             // stray continuation
      {"\xC3\xA1\xA1", false},     // one continuation too many
      {"\xC0\xAF", false},         // overlong two-byte form
      {"\xC1\xBF", false},
      {"\xE0\x80\xAF", false},     // overlong three-byte form
      {"\xED\xA0\x80", false},     // surrogate
      {"\xF4\x90\x80\x80", false}, // above U+10FFFF
      {"\xF5\x80\x80\x80", false},
      {"\xFF", false},
      {"\xE2\x82", false},         // cut short
  };
  for (const Case& c : cases) {
    for (std::size_t at = 0; at <= 140; ++at) {
      // The insert at every place of the first blocks, in ASCII and in a
      // run of two-byte letters.
      for (const std::string& run : {ascii, twoByte + twoByte + twoByte + twoByte + twoByte + twoByte + twoByte +
                                                twoByte + twoByte + twoByte}) {
        std::string text = run.substr(0, at);
        // Never split a two-byte letter of the run itself.
        if (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0xC0) text.pop_back();
        text += c.insert + run;
        ASSERT_EQ(IsValid(text), c.valid) << "insert " << testing::PrintToString(c.insert) << " at " << at;
        // The same at the very end.
        const std::string ending = run.substr(0, at) + c.insert;
        ASSERT_EQ(IsValid(ending), PlainIsValid(ending)) << "ending " << testing::PrintToString(c.insert) << " after "
                                                         << at;
      }
    }
  }
}

// Random texts of every kind of piece, long enough for many blocks.
TEST(IsValid, AgreesWithThePlainCheckOnRandomTexts) {
  const std::vector<std::string> pieces = {"a", " ", "á", "ž", "Ľ", "€", "😀", "\xC3", "\x80", "\xC0\xAF", "\xED\xA0\x80",
                                           "\xFF"};
  std::mt19937 random(5150);
  int invalid = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const std::size_t count = random() % 400;
    for (std::size_t i = 0; i < count; ++i) {
      // Faulty pieces rarely, so that many texts are valid and long.
      const std::size_t kinds = random() % 200 == 0 ? pieces.size() : 7;
      text += pieces[random() % kinds];
    }
    const bool expected = PlainIsValid(text);
    invalid += expected ? 0 : 1;
    ASSERT_EQ(IsValid(text), expected) << testing::PrintToString(text);
  }
  // Both kinds of text came up.
  EXPECT_GT(invalid, 300);
  EXPECT_LT(invalid, 2700);
}

}  // namespace
}  // namespace core::utf8
