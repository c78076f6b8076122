#include "core/cipher.h"

#include <array>
#include <memory>

#include "core/file_format.h"
#include "core/generator.h"
#include "core/text_utils.h"
#include "core/utf8.h"

namespace core {

namespace {

constexpr int kAlphabetLength = file_format::kCipherAlphabetLength;

// Every alphabet character lies below this code point, so a small table maps
// characters to positions.
constexpr char32_t kTableLimit = 0x180;

struct Alphabet {
  std::array<char32_t, kAlphabetLength + 1> chars{};  // 1-based
  std::array<unsigned char, kTableLimit> positions{};
  // The UTF-8 form of each character (every one takes one or two bytes).
  std::array<std::array<char8_t, 2>, kAlphabetLength + 1> encoded{};
  std::array<unsigned char, kAlphabetLength + 1> encodedLength{};
  Alphabet() {
    std::string_view text = file_format::kCipherAlphabet;
    int position = 0;
    for (std::size_t pos = 0; pos < text.size();) {
      const utf8::Unit unit = utf8::DecodeAt(text, pos);
      ++position;
      const auto p = static_cast<std::size_t>(position);
      chars[p] = unit.code_point;
      positions[unit.code_point] = static_cast<unsigned char>(position);
      for (std::size_t b = 0; b < unit.length; ++b) encoded[p][b] = static_cast<char8_t>(text[pos + b]);
      encodedLength[p] = static_cast<unsigned char>(unit.length);
      pos += unit.length;
    }
  }
};

const Alphabet& TheAlphabet() {
  static const Alphabet alphabet;
  return alphabet;
}

enum class Direction { kEncipher, kDecipher };

// Alphabet position p moved by a draw round the alphabet (both 1..n).
template <Direction direction>
int Shift(int p, int draw) {
  if constexpr (direction == Direction::kEncipher) {
    const int k = p + draw;  // 2..2n
    return k > kAlphabetLength ? k - kAlphabetLength : k;
  } else {
    const int k = p - draw;  // 1 - n..n - 1
    return k <= 0 ? k + kAlphabetLength : k;
  }
}

// Runs the cipher in `direction` over `text`: every alphabet character moves
// by one draw, everything else stays. ASCII bytes and two-byte sequences
// (every alphabet character is one or the other) are looked up directly;
// longer sequences and bytes that are not UTF-8 are decoded first.
//
// The result is put together in a char8_t buffer: a store through a char
// pointer may alias anything, so the compiler would otherwise keep the
// generator's state in memory rather than in registers between draws. No
// character grows by more than one byte (an ASCII character may become a
// two-byte letter), and characters are written two bytes at a time, so the
// buffer holds twice the input and one byte more.
//
// Enciphered text mixes one- and two-byte characters at random, so the test
// of which one comes next is guessed wrong often; variants that avoid that
// branch by arithmetic, or that run over every byte instead of every
// character, measured slower here because each step then waits for the one
// before it.
template <Direction direction>
std::string Transform(std::string_view text) {
  const Alphabet& alphabet = TheAlphabet();
  Generator::Cursor draws(SharedGenerator());
  const std::size_t size = text.size();
  const auto buffer = std::make_unique_for_overwrite<char8_t[]>(size * 2 + 1);
  char8_t* to = buffer.get();
  const auto put = [&](int p) {
    const auto k =
        static_cast<std::size_t>(Shift<direction>(p, static_cast<int>(draws.DrawBelow(kAlphabetLength)) + 1));
    to[0] = alphabet.encoded[k][0];
    to[1] = alphabet.encoded[k][1];
    to += alphabet.encodedLength[k];
  };
  for (std::size_t pos = 0; pos < size;) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    const auto next = pos + 1 < size ? static_cast<unsigned char>(text[pos + 1]) : 0U;
    const bool one = byte < 0x80;
    const bool two = static_cast<unsigned>(byte - 0xC2) <= 0xDF - 0xC2 && (next & 0xC0) == 0x80;
    if (one || two) {
      const unsigned length = 1U + static_cast<unsigned>(two);
      const char32_t code_point = two ? static_cast<char32_t>((byte & 0x1F) << 6 | (next & 0x3F)) : byte;
      const int p = code_point < kTableLimit ? alphabet.positions[code_point] : 0;
      if (p != 0) {
        put(p);
      } else {
        to[0] = static_cast<char8_t>(byte);
        to[1] = static_cast<char8_t>(next);
        to += length;
      }
      pos += length;
      continue;
    }
    const utf8::Unit unit = utf8::DecodeAt(text, pos);
    const int p = (!unit.raw && unit.code_point < kTableLimit) ? alphabet.positions[unit.code_point] : 0;
    if (p == 0) {
      for (std::size_t b = 0; b < unit.length; ++b) *to++ = static_cast<char8_t>(text[pos + b]);
    } else {
      put(p);
    }
    pos += unit.length;
  }
  return std::string(reinterpret_cast<const char*>(buffer.get()), static_cast<std::size_t>(to - buffer.get()));
}

}  // namespace

int AlphabetPosition(char32_t c) {
  return c < kTableLimit ? TheAlphabet().positions[c] : 0;
}

char32_t AlphabetChar(int position) {
  return TheAlphabet().chars.at(static_cast<std::size_t>(position));
}

std::string EncipherText(std::string_view text) {
  // A line break travels as "{|}"; most texts have none and are not copied.
  std::string joined;
  if (text.find("\r\n") != std::string_view::npos) {
    joined = ReplaceAll(text, "\r\n", "{|}");
    text = joined;
  }
  return Transform<Direction::kEncipher>(text);
}

std::string DecipherText(std::string_view text) {
  const std::string plain = Transform<Direction::kDecipher>(text);
  if (plain.find("{|}") == std::string::npos) return plain;
  return ReplaceAll(plain, "{|}", "\r\n");
}

}  // namespace core
