#include "core/cipher.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/file_format.h"
#include "core/generator.h"
#include "core/text_utils.h"
#include "core/utf8.h"

namespace core {

namespace {

constexpr int kAlphabetLength = file_format::kCipherAlphabetLength;

// Every alphabet character takes one or two bytes, so it lies below this
// code point.
constexpr char32_t kCodePointLimit = 0x800;

// The key of a character in the lookup table of the cipher's fast loop,
// made from its first two bytes with one mask: an ASCII byte is its own key
// (0..7F); a two-byte sequence keeps the lead byte's top bit and its five
// payload bits, and its second byte's six payload bits moved up by eight.
constexpr unsigned kAsciiMask = 0x007F;
constexpr unsigned kTwoByteMask = 0x3F9F;
constexpr std::size_t kKeyLimit = 0x4000;

// Positions shifted by a draw are looked up in tables that hold the
// alphabet twice over, so that no wrap-around is computed: entry
// kWideOffset + k is the character at position k, k - n or k + n, for k in
// -n + 1..2n.
constexpr int kWideOffset = kAlphabetLength;
constexpr std::size_t kWideSize = 3 * kAlphabetLength + 1;

struct Alphabet {
  std::array<char32_t, kAlphabetLength + 1> chars{};  // 1-based
  std::array<unsigned char, kCodePointLimit> positions{};
  std::array<unsigned char, kKeyLimit> positionsByKey{};
  // The UTF-8 form of each character as its two bytes in memory order (the
  // second is 0 for an ASCII character), and its length, wrapped round as
  // described above.
  std::array<std::uint16_t, kWideSize> encoded{};
  std::array<unsigned char, kWideSize> encodedLength{};
  Alphabet() {
    std::string_view text = file_format::kCipherAlphabet;
    int position = 0;
    for (std::size_t pos = 0; pos < text.size();) {
      const utf8::Unit unit = utf8::DecodeAt(text, pos);
      ++position;
      chars[static_cast<std::size_t>(position)] = unit.code_point;
      positions[unit.code_point] = static_cast<unsigned char>(position);
      std::uint16_t pair = 0;
      std::memcpy(&pair, text.data() + pos, unit.length);
      const auto first = static_cast<unsigned char>(text[pos]);
      const auto second = static_cast<unsigned char>(unit.length > 1 ? text[pos + 1] : 0);
      positionsByKey[KeyOf(first, second)] = static_cast<unsigned char>(position);
      for (const int k : {position - kAlphabetLength, position, position + kAlphabetLength}) {
        encoded[static_cast<std::size_t>(k + kWideOffset)] = pair;
        encodedLength[static_cast<std::size_t>(k + kWideOffset)] = static_cast<unsigned char>(unit.length);
      }
      pos += unit.length;
    }
  }

  // The key of a character from its first two bytes (the second is
  // ignored for an ASCII character).
  static unsigned KeyOf(unsigned first, unsigned second) {
    const unsigned two = 0U - (first >> 7);  // all ones for a lead byte
    return (first | second << 8) & (kAsciiMask ^ (two & (kAsciiMask ^ kTwoByteMask)));
  }
};

const Alphabet& TheAlphabet() {
  static const Alphabet alphabet;
  return alphabet;
}

enum class Direction { kEncipher, kDecipher };

// The entry of the wide tables for position p (1..n) moved by a draw (0..n-1
// as drawn, moving by one more) forwards or backwards.
template <Direction direction>
std::size_t Moved(unsigned p, unsigned draw) {
  if constexpr (direction == Direction::kEncipher) {
    return kWideOffset + p + draw + 1;
  } else {
    return kWideOffset + p - draw - 1;
  }
}

// Runs the cipher in `direction` over `text`: every alphabet character moves
// by one draw, everything else stays.
//
// Text is taken eight bytes at a time where it holds only ASCII and two-byte
// characters (utf8::ShortCharBlock), which is all that enciphered text holds
// and nearly all of a Slovak text. The characters of such a block are found
// at once from its bytes' top bits, and each is looked up by a key made with
// a mask rather than a branch, since enciphered text mixes one- and two-byte
// letters at random and a branch on that would be guessed wrong at every
// fourth character. The draws come from a table scaled once per 624 of them
// (Generator::ScaledCursor), and the wrap-around from tables that hold the
// alphabet twice over. Characters outside the alphabet, rare in a block, go
// by a branch; any other block, and the end of the text, go character by
// character.
template <Direction direction>
std::string Transform(std::string_view text) {
  const Alphabet& alphabet = TheAlphabet();
  const unsigned char* positionsByKey = alphabet.positionsByKey.data();
  const std::uint16_t* encoded = alphabet.encoded.data();
  const unsigned char* encodedLength = alphabet.encodedLength.data();
  Generator::ScaledCursor draws(SharedGenerator(), kAlphabetLength);

  const std::size_t size = text.size();
  const auto* from = reinterpret_cast<const unsigned char*>(text.data());
  // No character grows by more than one byte (an ASCII character may become
  // a two-byte letter), and characters are written two bytes at a time, so
  // the result needs at most twice the text and one byte more. It is put
  // together in a buffer kept from one line to the next and then copied
  // into a string of its own size.
  thread_local std::string buffer;
  if (buffer.size() < size * 2 + 1) buffer.resize(size * 2 + 1);
  char* const start = buffer.data();
  char* to = start;

  std::size_t pos = 0;
  while (pos < size) {
    unsigned starts = 0;
    bool spill = false;
    if (size - pos > 8 && draws.Available() >= 8 && utf8::ShortCharBlock(from + pos, starts, spill)) {
      const unsigned char* block = from + pos;
      const std::uint8_t* drawn = draws.Peek();
      std::uint64_t left = starts;
      for (; left != 0; left &= left - 1) {
        const unsigned char* at = block + std::countr_zero(left);
        const unsigned p = positionsByKey[Alphabet::KeyOf(at[0], at[1])];
        if (p == 0) [[unlikely]] {
          std::memcpy(to, at, 2);
          to += 1 + (at[0] >> 7);
          continue;
        }
        const std::size_t k = Moved<direction>(p, *drawn++);
        std::memcpy(to, &encoded[k], 2);
        to += encodedLength[k];
      }
      draws.Skip(static_cast<std::size_t>(drawn - draws.Peek()));
      pos += 8 + static_cast<std::size_t>(spill);
      continue;
    }
    const utf8::Unit unit = utf8::DecodeAt(text, pos);
    const unsigned p =
        (!unit.raw && unit.code_point < kCodePointLimit) ? alphabet.positions[unit.code_point] : 0;
    if (p == 0) {
      std::memcpy(to, from + pos, unit.length);
      to += unit.length;
    } else {
      const std::size_t k = Moved<direction>(p, draws.Draw());
      std::memcpy(to, &encoded[k], 2);
      to += encodedLength[k];
    }
    pos += unit.length;
  }
  std::string result(start, static_cast<std::size_t>(to - start));
  // A buffer grown for an unusually long text is not kept.
  constexpr std::size_t kKept = std::size_t{1} << 16;
  if (buffer.size() > kKept) std::string().swap(buffer);
  return result;
}

}  // namespace

int AlphabetPosition(char32_t c) {
  return c < kCodePointLimit ? TheAlphabet().positions[c] : 0;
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
