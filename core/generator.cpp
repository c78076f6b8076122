#include "core/generator.h"

namespace core {

Generator& SharedGenerator() {
  static Generator generator;
  return generator;
}

}  // namespace core
