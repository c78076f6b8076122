#pragma once

#include <cstdint>
#include <random>

namespace core {

// The process-wide pseudo-random generator of the key and cipher routines:
// MT19937 with its standard 32-bit seeding. Seed() only stores the seed; the
// engine is re-initialised from it before the next draw.
class Generator {
 public:
  void Seed(std::uint32_t seed) {
    seed_ = seed;
    reseed_pending_ = true;
  }

  // The next 32-bit output.
  std::uint32_t Next() {
    if (reseed_pending_) {
      engine_.seed(seed_);
      reseed_pending_ = false;
    }
    return static_cast<std::uint32_t>(engine_());
  }

  // A whole number from 0 to n - 1: the upper 32 bits of next output * n.
  std::uint32_t DrawBelow(std::uint32_t n) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(Next()) * n) >> 32);
  }

 private:
  std::mt19937 engine_;
  std::uint32_t seed_ = std::mt19937::default_seed;
  bool reseed_pending_ = true;
};

// The one generator shared by HashSeed, HashKey and the cipher.
Generator& SharedGenerator();

}  // namespace core
