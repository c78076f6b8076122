#include "core/hash.h"

#include <charconv>

#include "core/file_format.h"
#include "core/generator.h"

namespace core {

namespace ff = file_format;

long double HashWeight(std::size_t position) {
  // 2^-42 is exact in binary, so the weight is an exact fraction.
  constexpr long double kScale = 1.0L / static_cast<long double>(std::uint64_t{1} << ff::kWeightScaleBits);
  const std::uint32_t mixed = static_cast<std::uint32_t>(position * ff::kWeightMultiplier);
  const std::uint64_t numerator = (std::uint64_t{1} << ff::kWeightOffsetBits) + mixed;
  return static_cast<long double>(numerator) * kScale;
}

long double WeightedByteSum(std::string_view text, std::size_t offset, long double start) {
  long double sum = start;
  for (std::size_t i = 0; i < text.size(); ++i)
    sum += static_cast<unsigned char>(text[i]) * HashWeight(offset + i + 1);
  return sum;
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
