#include "core/generator.h"

#include "core/platform.h"

namespace core {

namespace {

constexpr std::size_t kShift = 397;  // the distance of the word mixed in
constexpr std::uint32_t kUpperBit = 0x80000000U;
constexpr std::uint32_t kLowerBits = 0x7fffffffU;
constexpr std::uint32_t kMatrix = 0x9908b0dfU;

// One new state word from the old words at i, i + 1 and i + 397.
inline std::uint32_t Twist(std::uint32_t current, std::uint32_t next, std::uint32_t shifted) {
  const std::uint32_t y = (current & kUpperBit) | (next & kLowerBits);
  return shifted ^ (y >> 1) ^ ((0U - (y & 1U)) & kMatrix);
}

constexpr std::size_t kStateSize = Generator::kStateSize;

// The renewal and the scaling run as free functions, each compiled twice,
// for AVX2 and for the processor's baseline, the one chosen when the program
// starts; both give the very same words.
ZENTAVO_AVX2_CLONES void Renew(std::uint32_t* s) {
  // Words that mix in a word not yet renewed, then those that mix in one
  // already renewed, then the last word, which wraps round to the first.
  for (std::size_t i = 0; i < kStateSize - kShift; ++i) s[i] = Twist(s[i], s[i + 1], s[i + kShift]);
  for (std::size_t i = kStateSize - kShift; i < kStateSize - 1; ++i)
    s[i] = Twist(s[i], s[i + 1], s[i + kShift - kStateSize]);
  s[kStateSize - 1] = Twist(s[kStateSize - 1], s[0], s[kShift - 1]);
}

ZENTAVO_AVX2_CLONES void ScaleWords(const std::uint32_t* s, std::uint8_t* out,
                                                                   std::size_t from, std::size_t to, std::uint32_t n) {
  for (std::size_t i = from; i < to; ++i)
    out[i] = static_cast<std::uint8_t>(Generator::Scale(Generator::Temper(s[i]), n));
}

}  // namespace

void Generator::Seed(std::uint32_t seed) {
  state_[0] = seed;
  for (std::size_t i = 1; i < kStateSize; ++i)
    state_[i] = 1812433253U * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
  index_ = kStateSize;
  scaledBelow_ = 0;
}

void Generator::Regenerate() {
  Renew(state_.data());
  index_ = 0;
  scaledBelow_ = 0;
}

void Generator::ScaleBlock(std::size_t from, std::size_t to, std::uint32_t n) {
  ScaleWords(state_.data(), scaled_.data(), from, to, n);
}

void Generator::RegenerateScaled(std::uint32_t n) {
  Regenerate();
  ScaleBlock(0, kStateSize, n);
  scaledBelow_ = n;
  scaledFrom_ = 0;
}

const std::uint8_t* Generator::ScaledFrom(std::size_t from, std::uint32_t n) {
  if (scaledBelow_ != n) {
    ScaleBlock(from, kStateSize, n);
    scaledBelow_ = n;
    scaledFrom_ = from;
  } else if (from < scaledFrom_) {
    ScaleBlock(from, scaledFrom_, n);
    scaledFrom_ = from;
  }
  return scaled_.data();
}

Generator& SharedGenerator() {
  static Generator generator;
  return generator;
}

}  // namespace core
