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
  std::array<std::string, kAlphabetLength + 1> encoded{};  // UTF-8 of each char
  Alphabet() {
    std::string_view text = file_format::kCipherAlphabet;
    int position = 0;
    for (std::size_t pos = 0; pos < text.size();) {
      const utf8::Unit unit = utf8::DecodeAt(text, pos);
      ++position;
      chars[static_cast<std::size_t>(position)] = unit.code_point;
      positions[unit.code_point] = static_cast<unsigned char>(position);
      encoded[static_cast<std::size_t>(position)] = std::string(text.substr(pos, unit.length));
      pos += unit.length;
    }
  }
};

const Alphabet& TheAlphabet() {
  static const Alphabet alphabet;
  return alphabet;
}

// Runs `shift` on the position of every alphabet character of `text`.
template <typename Shift>
std::string Transform(std::string_view text, Shift shift) {
  const Alphabet& alphabet = TheAlphabet();
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::Unit unit = utf8::DecodeAt(text, pos);
    const int p = (!unit.raw && unit.code_point < kTableLimit) ? alphabet.positions[unit.code_point] : 0;
    if (p == 0)
      out.append(text, pos, unit.length);
    else
      out += alphabet.encoded[static_cast<std::size_t>(shift(p))];
    pos += unit.length;
  }
  return out;
}

int Draw() {
  return static_cast<int>(SharedGenerator().DrawBelow(kAlphabetLength)) + 1;  // 1..n
}

}  // namespace

int AlphabetPosition(char32_t c) {
  return c < kTableLimit ? TheAlphabet().positions[c] : 0;
}

char32_t AlphabetChar(int position) {
  return TheAlphabet().chars.at(static_cast<std::size_t>(position));
}

std::string EncipherText(std::string_view text) {
  const std::string joined = ReplaceAll(text, "\r\n", "{|}");
  return Transform(joined, [](int p) {
    int k = p + Draw();
    if (k > kAlphabetLength) k -= kAlphabetLength;
    return k;
  });
}

std::string DecipherText(std::string_view text) {
  const std::string plain = Transform(text, [](int p) {
    int k = p - Draw();
    if (k < 0) k += kAlphabetLength;
    if (k == 0) k = kAlphabetLength;
    return k;
  });
  return ReplaceAll(plain, "{|}", "\r\n");
}

}  // namespace core
