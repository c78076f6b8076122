// The bytes of a GIFT file, read as a question bank; see bank_checks.h for
// what must hold of the result.

#include <cstddef>
#include <cstdint>

#include "bank_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CheckBankReader(data, size, interchange::Format::Gift);
  return 0;
}
