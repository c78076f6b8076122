#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

// The process-wide pseudo-random generator of the key and cipher routines:
// MT19937 with its standard 32-bit seeding, giving the same outputs as
// std::mt19937. It is written out here, with 32-bit state words and the
// regeneration split into loops the compiler can vectorise, because the
// cipher makes one draw per character and is bound by their cost.
class Generator {
 public:
  Generator() { Seed(kDefaultSeed); }

  // Restarts the sequence from `seed`.
  void Seed(std::uint32_t seed);

  // The next 32-bit output.
  std::uint32_t Next() {
    if (index_ >= kStateSize) Regenerate();
    return Temper(state_[index_++]);
  }

  // A whole number from 0 to n - 1: the upper 32 bits of next output * n.
  std::uint32_t DrawBelow(std::uint32_t n) { return Scale(Next(), n); }

  // Draws for one tight loop. It keeps the position in the state in a local
  // variable, which the compiler can hold in a register, and writes it back
  // when it ends; the generator itself must not be used while a cursor on it
  // lives.
  class Cursor {
   public:
    explicit Cursor(Generator& generator) : generator_(generator), index_(generator.index_) {}
    ~Cursor() { generator_.index_ = index_; }
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    std::uint32_t DrawBelow(std::uint32_t n) {
      if (index_ >= kStateSize) {
        generator_.Regenerate();
        index_ = 0;
      }
      return Scale(Temper(generator_.state_[index_++]), n);
    }

   private:
    Generator& generator_;
    std::size_t index_;
  };

 private:
  static constexpr std::size_t kStateSize = 624;
  static constexpr std::uint32_t kDefaultSeed = 5489;

  // Computes the next 624 state words (the "twist") and starts on them.
  void Regenerate();

  static std::uint32_t Temper(std::uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680U;
    y ^= (y << 15) & 0xefc60000U;
    return y ^ (y >> 18);
  }

  static std::uint32_t Scale(std::uint32_t output, std::uint32_t n) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(output) * n) >> 32);
  }

  std::array<std::uint32_t, kStateSize> state_{};
  std::size_t index_ = kStateSize;
};

// The one generator shared by HashSeed, HashKey and the cipher.
Generator& SharedGenerator();

}  // namespace core
