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

  static constexpr std::size_t kStateSize = 624;

  // The tempering that makes an output of a state word, and the draw below n
  // taken from an output.
  static std::uint32_t Temper(std::uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680U;
    y ^= (y << 15) & 0xefc60000U;
    return y ^ (y >> 18);
  }

  static std::uint32_t Scale(std::uint32_t output, std::uint32_t n) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(output) * n) >> 32);
  }

  // The draws below one fixed n (at most 256) of a tight loop, such as the
  // cipher's one draw per character. Each state word's draw is scaled once,
  // in a loop over the whole block that the compiler vectorises, into a
  // table kept beside the state; the loop then takes the draws from that
  // table by position. The draws and the generator's position afterwards are
  // exactly those of as many DrawBelow(n) calls. The generator itself must
  // not be used while a cursor on it lives.
  class ScaledCursor {
   public:
    ScaledCursor(Generator& generator, std::uint32_t n)
        : generator_(generator), n_(n), index_(generator.index_), table_(generator.ScaledFrom(index_, n)) {}
    ~ScaledCursor() { generator_.index_ = index_; }
    ScaledCursor(const ScaledCursor&) = delete;
    ScaledCursor& operator=(const ScaledCursor&) = delete;

    // The next draw.
    std::uint32_t Draw() {
      if (index_ >= kStateSize) {
        generator_.RegenerateScaled(n_);
        index_ = 0;
      }
      return table_[index_++];
    }

    // How many draws the table holds before the state must be renewed, the
    // first of them, and taking `count` of them (at most Available()).
    std::size_t Available() const { return kStateSize - index_; }
    const std::uint8_t* Peek() const { return table_ + index_; }
    void Skip(std::size_t count) { index_ += count; }

   private:
    Generator& generator_;
    std::uint32_t n_;
    std::size_t index_;
    const std::uint8_t* table_;
  };

 private:
  static constexpr std::uint32_t kDefaultSeed = 5489;

  // Computes the next 624 state words (the "twist") and starts on them.
  void Regenerate();
  // The same, and scales the whole new block's draws below n into scaled_.
  void RegenerateScaled(std::uint32_t n);
  // scaled_, holding the draws below n from state word `from` on.
  const std::uint8_t* ScaledFrom(std::size_t from, std::uint32_t n);
  void ScaleBlock(std::size_t from, std::size_t to, std::uint32_t n);

  std::array<std::uint32_t, kStateSize> state_{};
  std::size_t index_ = kStateSize;
  // Draws below scaledBelow_ of the state words from scaledFrom_ on; none
  // while scaledBelow_ is 0.
  std::array<std::uint8_t, kStateSize> scaled_{};
  std::uint32_t scaledBelow_ = 0;
  std::size_t scaledFrom_ = kStateSize;
};

// The one generator shared by HashSeed, HashKey and the cipher.
Generator& SharedGenerator();

}  // namespace core
