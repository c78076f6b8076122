#include "core/cipher.h"

#include <array>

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
  std::array<std::array<char, 2>, kAlphabetLength + 1> encoded{};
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
      for (std::size_t b = 0; b < unit.length; ++b) encoded[p][b] = text[pos + b];
      encodedLength[p] = static_cast<unsigned char>(unit.length);
      pos += unit.length;
    }
  }
};

const Alphabet& TheAlphabet() {
  static const Alphabet alphabet;
  return alphabet;
}

// Runs `shift` on the position of every alphabet character of `text`.
// ASCII bytes and two-byte letters (all the alphabet holds) are looked up
// directly; longer sequences and bytes that are not UTF-8 are decoded first.
// No character grows by more than one byte (an ASCII character may become a
// two-byte letter), so the output fits in twice the input.
template <typename Shift>
std::string Transform(std::string_view text, Shift shift) {
  const Alphabet& alphabet = TheAlphabet();
  std::string out(text.size() * 2, '\0');
  char* to = out.data();
  const auto put = [&](int p) {
    const auto k = static_cast<std::size_t>(shift(p));
    to[0] = alphabet.encoded[k][0];
    to[1] = alphabet.encoded[k][1];
    to += alphabet.encodedLength[k];
  };
  for (std::size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      const int p = alphabet.positions[byte];
      if (p == 0)
        *to++ = static_cast<char>(byte);
      else
        put(p);
      ++pos;
      continue;
    }
    if (byte >= 0xC2 && byte <= 0xDF && pos + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[pos + 1]);
      if ((next & 0xC0) == 0x80) {
        const auto code_point = static_cast<char32_t>((byte & 0x1F) << 6 | (next & 0x3F));
        const int p = code_point < kTableLimit ? alphabet.positions[code_point] : 0;
        if (p == 0) {
          *to++ = static_cast<char>(byte);
          *to++ = static_cast<char>(next);
        } else {
          put(p);
        }
        pos += 2;
        continue;
      }
    }
    const utf8::Unit unit = utf8::DecodeAt(text, pos);
    const int p = (!unit.raw && unit.code_point < kTableLimit) ? alphabet.positions[unit.code_point] : 0;
    if (p == 0) {
      for (std::size_t b = 0; b < unit.length; ++b) *to++ = text[pos + b];
    } else {
      put(p);
    }
    pos += unit.length;
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
  return out;
}

// One draw of the cipher: 1..n.
int Draw(Generator& generator) {
  return static_cast<int>(generator.DrawBelow(kAlphabetLength)) + 1;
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
  Generator& generator = SharedGenerator();
  return Transform(text, [&generator](int p) {
    int k = p + Draw(generator);
    if (k > kAlphabetLength) k -= kAlphabetLength;
    return k;
  });
}

std::string DecipherText(std::string_view text) {
  Generator& generator = SharedGenerator();
  const std::string plain = Transform(text, [&generator](int p) {
    int k = p - Draw(generator);
    if (k < 0) k += kAlphabetLength;
    if (k == 0) k = kAlphabetLength;
    return k;
  });
  if (plain.find("{|}") == std::string::npos) return plain;
  return ReplaceAll(plain, "{|}", "\r\n");
}

}  // namespace core
