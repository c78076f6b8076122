// Lines of a grade scale with very many fields, as a crafted .test file can
// hold them (a file with a matching key can hold anything). The lookups must
// give the same answers as on short lines; walking the fields used to copy
// the rest of the line for every field, which made a line of a million
// fields take minutes. These tests run under a time limit of their own
// (tests/core/CMakeLists.txt), so such a walk fails them instead of hanging
// the suite.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/evaluation.h"

namespace core {
namespace {

constexpr int kFields = 1'000'000;

// "<first>" followed by `count` times " <filler>" and then " <last>".
std::string Fields(const std::string& first, int count, const std::string& filler, const std::string& last) {
  std::string line = first;
  line.reserve(first.size() + static_cast<std::size_t>(count) * (filler.size() + 1) + last.size() + 1);
  for (int i = 0; i < count; ++i) line.append(" ").append(filler);
  return line.append(" ").append(last);
}

struct LongLineCase {
  const char* what;
  LineList norms;
  int score;
  int column;                        // expected of FindNormColumn(norms, 0, "S")
  std::optional<std::string> grade;  // expected of FindGrade at that column
};

TEST(LongLines, LookupsFindTheFarColumnAndItsBound) {
  const std::string header = Fields("N00", kFields, "x", "S");
  const LongLineCase cases[] = {
      {"bound in the far column reaches the score",
       {header, Fields("A", kFields, "7", "3"), Fields("B", kFields, "7", "9")}, 3, kFields + 2, "A"},
      {"the first bound is too low, the second row's is not",
       {header, Fields("A", kFields, "7", "3"), Fields("B", kFields, "7", "9")}, 4, kFields + 2, "B"},
      {"a row cut short reads an empty bound",
       {header, "A 1 2 3"}, 0, kFields + 2, std::nullopt},
      {"';' after the far bound ends the lookup",
       {header, Fields("A", kFields, "0", "0 ;"), "B 99"}, 5, kFields + 2, "A"},
      {"spaces between the far fields are skipped",
       {Fields("N00", kFields, "  x", "S"), Fields("A", kFields, "  1", " 2")}, 2, kFields + 2, "A"},
      {"no column of that name",
       {Fields("N00", kFields, "x", "T"), "A 1"}, 0, -1, std::nullopt},
  };
  for (const LongLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    const int column = FindNormColumn(c.norms, 0, "S");
    EXPECT_EQ(column, c.column);
    EXPECT_EQ(FindGrade(c.norms, 0, c.score, column), c.grade);
  }
}

}  // namespace
}  // namespace core
