#include "core/hash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "core/file_format.h"
#include "core/generator.h"

namespace core {
namespace {

namespace ff = file_format;

TEST(Generator, MatchesTheReferenceMersenneTwister) {
  Generator generator;
  generator.Seed(5489);
  EXPECT_EQ(generator.Next(), 3499211612u);
  for (int i = 2; i < 10000; ++i) generator.Next();
  EXPECT_EQ(generator.Next(), 4123659995u);
}

// Seeds whose first words take the upper and lower branches of the twist,
// and draws that cross three renewals of the state, a reseed in between.
TEST(Generator, GivesTheOutputsOfStdMt19937) {
  for (std::uint32_t seed : {0u, 1u, 5489u, 20261215u, 0x80000000u, 0xffffffffu}) {
    SCOPED_TRACE(seed);
    Generator generator;
    std::mt19937 reference(seed);
    generator.Seed(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(generator.Next(), reference()) << "draw " << i;
    generator.Seed(seed ^ 0x5a5a5a5au);
    reference.seed(seed ^ 0x5a5a5a5au);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(generator.Next(), reference()) << "draw " << i << " after reseeding";
  }
}

TEST(Generator, SeedingRestartsTheSequence) {
  Generator generator;
  generator.Seed(42);
  const std::uint32_t first = generator.Next();
  const std::uint32_t second = generator.Next();
  generator.Seed(42);
  EXPECT_EQ(generator.Next(), first);
  EXPECT_EQ(generator.Next(), second);
  // Seeding twice in a row is the same as seeding once with the last seed.
  generator.Seed(7);
  generator.Seed(42);
  EXPECT_EQ(generator.Next(), first);
}

TEST(Generator, DrawBelowTakesTheUpperHalfOfTheProduct) {
  Generator generator;
  std::mt19937 reference(123);
  generator.Seed(123);
  for (std::uint32_t n : {1u, 2u, 116u, 999999937u, 4294967295u}) {
    const std::uint64_t u = reference();
    const std::uint32_t draw = generator.DrawBelow(n);
    EXPECT_EQ(draw, static_cast<std::uint32_t>((u * n) >> 32));
    EXPECT_LT(draw, n);
  }
}

TEST(HashWeight, IsABoundedNonIntegerWeight) {
  const long double min = std::ldexp(1.0L, -11), max = 1.5L * std::ldexp(1.0L, -10);
  std::set<long double> seen;
  for (std::size_t i = 1; i <= 100000; ++i) {
    const long double w = HashWeight(i);
    ASSERT_GE(w, min);
    ASSERT_LT(w, max);
    seen.insert(w);
  }
  for (std::size_t i : {std::size_t{1} << 40, ~std::size_t{0}}) {
    EXPECT_GE(HashWeight(i), min);
    EXPECT_LT(HashWeight(i), max);
  }
  EXPECT_GT(seen.size(), 99000u);  // positions weigh differently
}

TEST(HashWeight, SumStaysBelowTheFifteenDigitLimitForAnyTextInMemory) {
  // 2^48 bytes is more than any process can address on this platform.
  const long double max_weight = 1.5L * std::ldexp(1.0L, -10);
  const long double largest_sum = 255.0L * max_weight * std::ldexp(1.0L, 48);
  EXPECT_LT(largest_sum, 1e15L);
  // And such sums are written without an exponent.
  const std::string formatted = FormatHashSum(largest_sum);
  EXPECT_EQ(formatted.find_first_of("eE"), std::string::npos) << formatted;
}

// The sum adding one weighted byte at a time in long double.
long double ByteByByteSum(std::string_view text, std::size_t offset, long double start) {
  for (std::size_t i = 0; i < text.size(); ++i) start += static_cast<unsigned char>(text[i]) * HashWeight(offset + i + 1);
  return start;
}

// The sum is taken in whole numbers where that is exact; it must be the very
// value of the byte-by-byte sum, or every stored key would change.
TEST(WeightedByteSum, IsExactlyTheByteByByteSum) {
  std::mt19937 random(99);
  const auto text_of = [&random](std::size_t size) {
    std::string text(size, '\0');
    for (char& c : text) c = static_cast<char>(random());
    return text;
  };
  const std::string all_ff(9000, '\xff');
  const long double units = std::ldexp(1.0L, -42);
  struct Case {
    std::string text;
    std::size_t offset;
    long double start;
  };
  const Case cases[] = {
      {"", 0, 0},
      {"a", 0, 0},
      {text_of(4095), 0, 0},
      {text_of(4096), 0, 0},
      {text_of(4097), 0, 0},
      {text_of(20000), 0, 0},
      {all_ff, 0, 0},
      {text_of(5000), 0xfffffff0u, 0},                // the weight's multiplier wraps
      {text_of(5000), std::size_t{3} << 40, 0},        // far into a long text
      {text_of(300), 1000, 123456.75L},                // goes on from an earlier sum
      {text_of(300), 1000, 0.1L},                      // a start that is no whole number of units
      {text_of(300), 1000, -5.0L},
      // Sums beyond 2^64 units, which a long double no longer holds exactly:
      {all_ff, 0, std::ldexp(1.0L, 64) * units - 1},  // the first 4096 bytes go beyond
      {all_ff, 0, std::ldexp(1.0L, 22) - 1536},       // 2^64 - 1.5 * 2^52 units: the next 4096 do
      {text_of(10), 0, std::ldexp(1.0L, 64) * units}, // already there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text.size() << " bytes from " << c.offset << ", start " << c.start);
    EXPECT_EQ(WeightedByteSum(c.text, c.offset, c.start), ByteByByteSum(c.text, c.offset, c.start));
  }
}

TEST(FormatHashSum, FifteenSignificantDigitsWithoutExponent) {
  EXPECT_EQ(FormatHashSum(0), "0");
  EXPECT_EQ(FormatHashSum(123.5L), "123.5");
  EXPECT_EQ(FormatHashSum(1.0L / 3), "0.333333333333333");
  EXPECT_EQ(FormatHashSum(999999999999999.0L), "999999999999999");
  // The smallest sum a non-empty text can have: one byte of value 1.
  const std::string smallest = FormatHashSum(std::ldexp(1.0L, -11));
  EXPECT_EQ(smallest, "0.00048828125");
}

struct SeedCase {
  const char* formatted;
  const char* seed;
};

TEST(SeedText, FractionFirstThenIntegerPartCutToNine) {
  const SeedCase cases[] = {
      {"0", "0"},
      {"123", "123"},
      {"123.5", "5123"},
      {"123.456789", "4567123"},
      {"12345.6789012", "678912345"},
      {"1234567.891", "891123456"},
      {"12,5", "512"},          // a comma separator is found first
      {"0.00048828125", "00040"},
  };
  for (const SeedCase& c : cases) EXPECT_EQ(SeedText(c.formatted), c.seed) << c.formatted;
}

TEST(HashSeed, SeedsTheSharedGenerator) {
  EXPECT_EQ(HashSeedValue(""), 0u);
  HashSeed("Zentavo");
  const std::uint32_t a = SharedGenerator().Next();
  SharedGenerator().Seed(HashSeedValue("Zentavo"));
  EXPECT_EQ(SharedGenerator().Next(), a);
}

TEST(HashKey, TwentyDigitsIndependentOfEarlierDraws) {
  for (const char* text : {"", "a", "Žltý kôň", "[Info]FileName=test"}) {
    const std::string key = HashKey(text);
    ASSERT_EQ(key.size(), 20u) << text;
    EXPECT_EQ(key.find_first_not_of("0123456789"), std::string::npos) << key;
    SharedGenerator().Seed(99);
    SharedGenerator().Next();
    EXPECT_EQ(HashKey(text), key) << "depends on earlier state";
  }
}

TEST(HashKey, EverySingleByteChangeGivesAnotherKey) {
  std::string text =
      "[Info]FileName=zemepisVersion=1.0 (15/12/2026)IDT=0.0Type=00110000Author=Ján Novák"
      "Name=Hory a riekyDescription=Slovenské pohoria[Questions]Q020 1 Ktorý vrch?{;}";
  const std::string original_key = HashKey(text);
  std::set<std::string> keys = {original_key};
  for (std::size_t i = 0; i < text.size(); ++i) {
    for (int delta : {1, -1, 7, 32}) {
      std::string changed = text;
      changed[i] = static_cast<char>(static_cast<unsigned char>(changed[i]) + delta);
      const std::string key = HashKey(changed);
      EXPECT_NE(key, original_key) << "byte " << i << " delta " << delta;
      keys.insert(key);
    }
  }
  // Small changes land on nearby seeds, so different changes may share a key;
  // they still spread over many keys rather than a handful.
  EXPECT_GT(keys.size(), 200u);
}

TEST(HashKey, OrderOfLettersMatters) {
  EXPECT_NE(HashKey("ab"), HashKey("ba"));
  EXPECT_NE(HashKey("abc"), HashKey("abc "));
}

}  // namespace
}  // namespace core
