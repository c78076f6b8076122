#include "core/hash.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/file_format.h"
#include "core/generator.h"
#include "core/platform.h"

namespace core {

namespace ff = file_format;

long double HashWeight(std::size_t position) {
  // 2^-42 is exact in binary, so the weight is an exact fraction.
  constexpr long double kScale = 1.0L / static_cast<long double>(std::uint64_t{1} << ff::kWeightScaleBits);
  const std::uint32_t mixed = static_cast<std::uint32_t>(position * ff::kWeightMultiplier);
  const std::uint64_t numerator = (std::uint64_t{1} << ff::kWeightOffsetBits) + mixed;
  return static_cast<long double>(numerator) * kScale;
}

namespace {

// The sums of a block are taken over pieces of a fixed length by a loop the
// compiler vectorises.
constexpr std::size_t kPiece = 128;

// Adds the bytes of one piece and their products with the mixed part of
// their weights (`mixed` for the first byte, each next one kWeightMultiplier
// more, modulo 2^32). The mixed part is split into 16-bit halves so that
// every product and every sum of a piece fits 32 bits (128 * 255 * 65535 <
// 2^32), which lets the vectorised loop work on eight bytes at once. Whole
// numbers throughout, so the order of the additions does not matter.
ZENTAVO_AVX2_CLONES void AddPiece(const unsigned char* bytes, std::uint32_t mixed,
                                                                 std::uint64_t& byte_sum, std::uint64_t& mixed_sum) {
  std::uint32_t bytes_added = 0, low_added = 0, high_added = 0;
  for (std::uint32_t k = 0; k < kPiece; ++k) {
    const std::uint32_t weight = mixed + k * ff::kWeightMultiplier;
    const std::uint32_t byte = bytes[k];
    bytes_added += byte;
    low_added += byte * (weight & 0xFFFFU);
    high_added += byte * (weight >> 16);
  }
  byte_sum += bytes_added;
  mixed_sum += low_added + (static_cast<std::uint64_t>(high_added) << 16);
}

}  // namespace

long double WeightedByteSum(std::string_view text, std::size_t offset, long double start) {
  // Every product of a byte and a weight is a whole number of 2^-42 units.
  // While the sum stays below 2^64 units, a long double (64-bit mantissa)
  // holds every partial sum exactly, so adding whole numbers of units gives
  // the very same value, many times faster. A sum that grows beyond that
  // (files of tens of megabytes) or starts from a value that is not a whole
  // number of units goes on byte by byte in long double, as it always did.
  constexpr long double kUnitsPerOne = static_cast<long double>(std::uint64_t{1} << ff::kWeightScaleBits);
  constexpr long double kExactLimit = 18446744073709551616.0L;  // 2^64 units
  constexpr std::size_t kBlock = 4096;  // a block adds less than 2^53 units
  std::size_t i = 0;
  const long double start_units = start * kUnitsPerOne;  // exact: a power of two
  if (start_units >= 0 && start_units < kExactLimit &&
      start_units == static_cast<long double>(static_cast<std::uint64_t>(start_units))) {
    auto units = static_cast<std::uint64_t>(start_units);
    while (i < text.size()) {
      const std::size_t end = std::min(text.size(), i + kBlock);
      // weight numerator = 2^31 + (position * multiplier mod 2^32)
      std::uint64_t byte_sum = 0, mixed_sum = 0;
      auto mixed = static_cast<std::uint32_t>((offset + i + 1) * ff::kWeightMultiplier);
      const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
      std::size_t j = i;
      for (; end - j >= kPiece; j += kPiece) {
        AddPiece(bytes + j, mixed, byte_sum, mixed_sum);
        mixed += static_cast<std::uint32_t>(kPiece) * ff::kWeightMultiplier;
      }
      for (; j < end; ++j) {
        byte_sum += bytes[j];
        mixed_sum += static_cast<std::uint64_t>(bytes[j]) * mixed;
        mixed += ff::kWeightMultiplier;
      }
      const std::uint64_t block = (byte_sum << ff::kWeightOffsetBits) + mixed_sum;
      if (block > std::numeric_limits<std::uint64_t>::max() - units) break;
      units += block;
      i = end;
    }
    start = static_cast<long double>(units) / kUnitsPerOne;
  }
  for (; i < text.size(); ++i) start += static_cast<unsigned char>(text[i]) * HashWeight(offset + i + 1);
  return start;
}

std::string FormatHashSum(long double sum) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, sum, std::chars_format::general, 15);
  return std::string(buffer, result.ptr);
}

std::string SeedText(std::string_view formatted) {
  std::size_t separator = formatted.find(',');
  if (separator == std::string_view::npos) separator = formatted.find('.');
  std::string text;
  if (separator == std::string_view::npos) {
    text = formatted;
  } else {
    text = formatted.substr(separator + 1, 4);
    text += formatted.substr(0, separator);
  }
  return text.substr(0, 9);
}

namespace {

std::uint32_t ParseSeed(std::string_view seed_text) {
  std::uint32_t value = 0;
  for (char c : seed_text)
    if (c >= '0' && c <= '9') value = value * 10 + static_cast<std::uint32_t>(c - '0');
  return value;
}

std::uint32_t SeedFromSum(long double sum) { return ParseSeed(SeedText(FormatHashSum(sum))); }

}  // namespace

std::uint32_t HashSeedValue(std::string_view text) { return SeedFromSum(WeightedByteSum(text)); }

std::string HashSeed(std::string_view text) {
  const std::string seed_text = SeedText(FormatHashSum(WeightedByteSum(text)));
  SharedGenerator().Seed(ParseSeed(seed_text));
  return seed_text;
}

std::string HashKey(std::string_view text) {
  Generator& generator = SharedGenerator();
  const long double sum = WeightedByteSum(text);
  generator.Seed(SeedFromSum(sum));
  const std::string first = std::to_string(generator.DrawBelow(ff::kHashDrawBound) + 1);
  std::string key = first.substr(0, static_cast<std::size_t>(first[0] - '0'));

  // The same as HashSeed of text + salt, without joining the two.
  generator.Seed(SeedFromSum(WeightedByteSum(ff::kHashSalt, text.size(), sum)));
  while (key.size() < static_cast<std::size_t>(ff::kKeyLength))
    key += std::to_string(generator.DrawBelow(ff::kHashDrawBound));
  return key.substr(0, ff::kKeyLength);
}

}  // namespace core
