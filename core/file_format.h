#pragma once

// The fixed values of the .test file format. Every program that reads or
// writes .test files must use exactly these; changing any of them makes all
// existing files unreadable. They are described in docs/file-format.md.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace core::file_format {

// The cipher alphabet: 116 characters, positions counted from 1. Slovak
// letters (lower case, then upper case; not every letter), the space,
// 22 printable ASCII marks, the ten digits, and TAB last. Characters outside
// it pass through the cipher unchanged.
inline constexpr std::string_view kCipherAlphabet =
    "aáäbcčdďeéfghiíjklľmnňoóôpqrsštťuúvwxyýzž"
    "AÁÄBCČDĎEÉFGHIÍJKLĽMNŇOÓÔPQRSŠTŤUÚVWXYÝZŽ"
    " .,;:?!-()\"'/%+=*&<>_[]"
    "0123456789"
    "\t";
inline constexpr int kCipherAlphabetLength = 116;

// Positional weight of HashSeed: byte i (1-based) of the text counts
// (2^31 + (i * kWeightMultiplier mod 2^32)) / 2^42 times its value, a
// non-integer weight in [2^-11, 1.5 * 2^-10). Every weight is an exact binary
// fraction, so sums of texts up to about 10^7 bytes are exact, and the sum
// stays below 0.374 per byte: far below 10^15 for any text that fits in memory.
inline constexpr std::uint32_t kWeightMultiplier = 2654435761u;
inline constexpr int kWeightOffsetBits = 31;
inline constexpr int kWeightScaleBits = 42;

// HashKey draws numbers below this nine-digit bound.
inline constexpr std::uint32_t kHashDrawBound = 999999937u;

// HashKey appends this salt to its input before the second seeding: six
// short texts about the hashing unit, joined without separators.
inline constexpr std::string_view kHashSalt =
    "Qv_hash keys for practice tests;"
    "seed from a weighted byte sum;"
    "fifteen significant digits;"
    "draws from MT19937;"
    "twenty decimal digits a key;"
    "one unit for editor and trainer;";

// Stored lines shorter than this (in characters) are padded with spaces
// before enciphering.
inline constexpr int kMinStoredLineLength = 20;

// Length of both keys in decimal digits.
inline constexpr int kKeyLength = 20;

// The largest file either program reads as a test: 1 MiB. The largest test
// the editor can write is about 60 KB (twice that once re-saved as UCS-2), so
// a longer file cannot be a test; it is refused without being read whole.
inline constexpr std::size_t kMaxTestFileBytes = std::size_t{1} << 20;

}  // namespace core::file_format
