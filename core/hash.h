#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The positional weight of byte number `position` (1-based) in HashSeed.
long double HashWeight(std::size_t position);

// The weighted byte sum of a text. To sum a text that goes on from earlier
// bytes without joining them, pass the number of earlier bytes and their sum.
long double WeightedByteSum(std::string_view text, std::size_t offset = 0,
                            long double start = 0);

// The sum in general decimal notation with 15 significant digits.
std::string FormatHashSum(long double sum);

// The nine-character seed text made from a formatted sum: up to four
// characters after the decimal separator (a comma is looked for first, then
// a point), then everything before it, cut to nine characters.
std::string SeedText(std::string_view formatted_sum);

// The seed HashSeed derives from a text (without touching the generator).
std::uint32_t HashSeedValue(std::string_view text);

// Seeds the shared generator from a text; returns the seed text.
std::string HashSeed(std::string_view text);

// The 20-digit key of a text. Reseeds the shared generator twice.
std::string HashKey(std::string_view text);

}  // namespace core
