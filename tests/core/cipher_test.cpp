#include "core/cipher.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "core/file_format.h"
#include "core/generator.h"
#include "core/utf8.h"

namespace core {
namespace {

namespace ff = file_format;

TEST(CipherAlphabet, HasItsFixedShape) {
  const std::string_view alphabet = ff::kCipherAlphabet;
  ASSERT_EQ(utf8::CharCount(alphabet), static_cast<std::size_t>(ff::kCipherAlphabetLength));
  std::set<char32_t> seen;
  for (int p = 1; p <= ff::kCipherAlphabetLength; ++p) {
    const char32_t c = AlphabetChar(p);
    EXPECT_TRUE(seen.insert(c).second) << "duplicate at " << p;
    EXPECT_EQ(AlphabetPosition(c), p);
  }
  EXPECT_EQ(AlphabetChar(ff::kCipherAlphabetLength), U'\t');
  for (char32_t c : {U'a', U'ž', U'Ž', U'ô', U'Ľ', U' ', U'0', U'9', U';', U'"'})
    EXPECT_NE(AlphabetPosition(c), 0) << static_cast<unsigned>(c);
  // Not every letter or mark is in it, and no other script.
  for (char32_t c : {U'ĺ', U'Ŕ', U'{', U'|', U'}', U'~', U'ж', U'\r', U'\n', char32_t{0x1F600}})
    EXPECT_EQ(AlphabetPosition(c), 0) << static_cast<unsigned>(c);
}

std::string Encipher(std::uint32_t seed, std::string_view text) {
  SharedGenerator().Seed(seed);
  return EncipherText(text);
}

std::string Decipher(std::uint32_t seed, std::string_view text) {
  SharedGenerator().Seed(seed);
  return DecipherText(text);
}

TEST(Cipher, DeciphersWhatItEnciphered) {
  const char* texts[] = {
      "", "Žltý kôň ľúbi ďatelinu.", "Q020 1 Otázka{;}&A a;&B b;{;}1;0;0;0;{;}",
      "tab\there and ~ | { } outside", "Привет, svet 😀!", "\t\t\t", "0123456789 ÁÄÉÍ",
  };
  for (const char* text : texts) {
    const std::string enciphered = Encipher(77, text);
    EXPECT_EQ(utf8::CharCount(enciphered), utf8::CharCount(text)) << text;
    EXPECT_EQ(Decipher(77, enciphered), text) << text;
  }
}

TEST(Cipher, HidesTheText) {
  const std::string text = "Hlavné mesto Slovenska je Bratislava.";
  const std::string enciphered = Encipher(1234, text);
  EXPECT_NE(enciphered, text);
  EXPECT_NE(Encipher(1235, text), enciphered);  // another seed, another text
  EXPECT_NE(Decipher(1235, enciphered), text);  // and the wrong seed gives nonsense
}

TEST(Cipher, CharactersOutsideTheAlphabetStayAndTakeNoDraw) {
  const std::string plain = Encipher(5, "ab");
  const std::string mixed = Encipher(5, "aЖ{😀}b");
  // The foreign characters stand unchanged at their places, and the letters
  // around them are enciphered exactly as without them.
  EXPECT_EQ(mixed, plain.substr(0, 1) + "Ж{😀}" + plain.substr(1));
  EXPECT_EQ(Decipher(5, mixed), "aЖ{😀}b");
  // A byte that is not UTF-8 passes through too.
  EXPECT_EQ(Decipher(5, Encipher(5, "a\xFF" "b")), "a\xFF" "b");
}

TEST(Cipher, LineBreaksTravelAsBraceBarBrace) {
  const std::string enciphered = Encipher(9, "jeden\r\ndva");
  EXPECT_NE(enciphered.find("{|}"), std::string::npos);
  EXPECT_EQ(enciphered.find('\r'), std::string::npos);
  EXPECT_EQ(Decipher(9, enciphered), "jeden\r\ndva");
}

TEST(Cipher, EveryPositionAndShiftIsReversible) {
  // Covers the wrap-around ends: every alphabet character under many draws.
  std::string all;
  for (int p = 1; p <= ff::kCipherAlphabetLength; ++p) utf8::Append(all, AlphabetChar(p));
  for (std::uint32_t seed = 0; seed < 50; ++seed) {
    const std::string text = all + all + all;
    ASSERT_EQ(Decipher(seed, Encipher(seed, text)), text) << seed;
  }
}

// The cipher written plainly, character by character, with std::mt19937:
// every alphabet character moves by one draw (1..n, upper half of output * n)
// forwards or backwards round the alphabet; everything else stays.
std::string ReferenceTransform(std::mt19937& engine, std::string_view text, bool encipher) {
  const int n = ff::kCipherAlphabetLength;
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::Unit unit = utf8::DecodeAt(text, pos);
    const int p = unit.raw ? 0 : AlphabetPosition(unit.code_point);
    if (p == 0) {
      out.append(text.substr(pos, unit.length));
    } else {
      const int draw = static_cast<int>((static_cast<std::uint64_t>(engine()) * n) >> 32) + 1;
      int k = encipher ? p + draw : p - draw;
      if (k > n) k -= n;
      if (k <= 0) k += n;
      utf8::Append(out, AlphabetChar(k));
    }
    pos += unit.length;
  }
  return out;
}

// Random texts built from pieces of every kind the cipher meets: letters of
// one and two bytes, marks and letters outside the alphabet, three- and
// four-byte characters, and bytes that are not UTF-8 (a stray continuation
// byte, a lead byte without its continuation, at the end too).
TEST(Cipher, GivesTheTextOfThePlainCharacterByCharacterCipher) {
  const std::vector<std::string> pieces = {
      "a", "Z", " ", "7", "\t", ";", "\"", "á", "ž", "Ô", "Ľ", "ĺ", "Ŕ", "{", "#", "}", "~",
      "Ж", "€", "😀", "\x80", "\xFF", "\xC3", "\xC3\xC3", "\xE2\x82", "\xC0\xAF"};
  std::mt19937 random(2026);
  for (int round = 0; round < 400; ++round) {
    std::string text;
    const std::size_t count = random() % 60;
    // Most rounds draw from the alphabet alone, the others from every piece.
    const std::size_t kinds = round % 3 == 0 ? pieces.size() : 10;
    for (std::size_t i = 0; i < count; ++i) text += pieces[random() % kinds];
    if (round % 7 == 0 && !text.empty()) text.pop_back();  // may cut a sequence short
    const std::uint32_t seed = random();
    SCOPED_TRACE(testing::Message() << "round " << round << ", seed " << seed);
    std::mt19937 forwards(seed), backwards(seed);
    ASSERT_EQ(Encipher(seed, text), ReferenceTransform(forwards, text, true));
    ASSERT_EQ(Decipher(seed, text), ReferenceTransform(backwards, text, false));
  }
}

// Long texts go through the cipher in blocks of eight bytes and take their
// draws from a table renewed every 624 draws. Lines of a whole test are
// enciphered one after another with one seeding, with other draws in
// between: each must come out as the plain cipher gives it, and the
// generator must stand where that many draws leave it.
TEST(Cipher, LongLinesInARowMatchThePlainCipherAndLeaveTheGeneratorInStep) {
  const std::vector<std::string> pieces = {
      "a", "Z", " ", "7", "\t", "á", "ž", "Ô", "Ľ", "ĺ", "{", "}", "Ж", "€", "😀", "\x80", "\xFF", "\xC3", "\xC0\xAF"};
  std::mt19937 random(4242);
  for (int round = 0; round < 12; ++round) {
    const std::uint32_t seed = random();
    SCOPED_TRACE(testing::Message() << "round " << round << ", seed " << seed);
    std::mt19937 reference(seed);
    SharedGenerator().Seed(seed);
    for (int line = 0; line < 6; ++line) {
      std::string text;
      // Mostly alphabet letters; some rounds with everything mixed in.
      const std::size_t kinds = round % 3 == 0 ? pieces.size() : 9;
      const std::size_t count = random() % 3000;
      for (std::size_t i = 0; i < count; ++i) text += pieces[random() % kinds];
      const bool encipher = (round + line) % 2 == 0;
      const std::string expected = ReferenceTransform(reference, text, encipher);
      ASSERT_EQ(encipher ? EncipherText(text) : DecipherText(text), expected) << "line " << line;
      // A few draws of other code between the lines.
      for (std::uint32_t i = random() % 3; i > 0; --i) ASSERT_EQ(SharedGenerator().Next(), reference());
    }
    ASSERT_EQ(SharedGenerator().Next(), reference());
  }
}

}  // namespace
}  // namespace core
