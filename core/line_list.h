#pragma once

#include <string>
#include <vector>

namespace core {

// An ordered list of UTF-8 lines, addressed from 0. A line never holds a
// line-break character. This is what the programs' hidden text boxes hold.
using LineList = std::vector<std::string>;

}  // namespace core
