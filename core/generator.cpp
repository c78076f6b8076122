#include "core/generator.h"

namespace core {

void Generator::Seed(std::uint32_t seed) {
  seed_ = seed;
  reseed_pending_ = true;
}

std::uint32_t Generator::Next() {
  if (reseed_pending_) {
    engine_.seed(seed_);
    reseed_pending_ = false;
  }
  return static_cast<std::uint32_t>(engine_());
}

std::uint32_t Generator::DrawBelow(std::uint32_t n) {
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(Next()) * n) >> 32);
}

Generator& SharedGenerator() {
  static Generator generator;
  return generator;
}

}  // namespace core
