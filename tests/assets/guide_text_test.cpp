// The guide texts of both programs, as configured into the build folder and
// compiled into the resources. The guide page navigates by line numbers and by
// searching for "marker + title", so the texts must keep a fixed layout:
//
//   0            "Obsah:"
//   1 .. N       TAB + section title
//   N + 1        empty
//   N + 2, N + 3 the two hint lines
//   N + 4, N + 5 empty
//   N + 6        a single TAB
//   then         per section: marker + title, the underline ("  " and one
//                "¯" per character of the title), the body, and three empty
//                lines before the next heading.
//
// Each check below returns the faults it finds, so that a failing run names
// every offending line. The second half of the file feeds deliberately broken
// copies of the texts to the checks to show that each check notices its fault.

#include <cstddef>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app_assets.h"
#include "core/text_utils.h"
#include "core/utf8.h"

namespace {

using Lines = std::vector<std::string>;
using Faults = std::vector<std::string>;

const std::string kNoBreakSpace = "\u00A0";
const std::string kMacron = "\u00AF";
const std::string kHomePage = GUIDE_HOME_PAGE;
const std::string kPlaceholder = "@ZENTAVO_HOME_PAGE@";

// The guide box keeps a tab stop every 80 pixels, which is at most 11
// characters of either Courier New size; a TAB is counted that wide.
constexpr std::size_t kTabColumns = 11;

struct GuideCase {
  const char* program;
  const char* file;      // the configured text in the build folder
  const char* resource;  // the same text in the resources
  std::string marker;    // heading marker
  Lines titles;          // section titles, in contents order
  std::size_t max_columns;  // widest line that shows as one line
  std::string hint1;
  std::string hint2;
};

const std::vector<GuideCase>& Guides() {
  static const std::vector<GuideCase> guides = {
      {"Zentavo", ZENTAVO_GUIDE_FILE, ":/texts/zentavo_guide.txt",
       "\u00B7 ",
       {"Načo príručka?", "Klávesové skratky", "Ovládanie programu myškou",
        "Ovládanie programu klávesnicou", "O programe", "Informácie o teste",
        "Pokyny pre test", "Otázky", "Hodnotenie"},
       60,
       "Dvojklik myškou na položku obsahu zobrazí zvolenú časť ",
       "príručky. Klávesom\u00A0F2 sa možno vrátiť na obsah príručky."},
      {"Brovana", BROVANA_GUIDE_FILE, ":/texts/brovana_guide.txt",
       "\u00A0 ",
       {"Načo príručka?", "Klávesové skratky", "Ovládanie programu myškou",
        "Ovládanie programu klávesnicou", "O programe"},
       66,
       "Dvojklik myškou na položku obsahu zobrazí zvolenú časť príručky. ",
       "Klávesom\u00A0F2 sa možno vrátiť na obsah príručky."},
  };
  return guides;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a text whose lines end with "\n" (a missing last "\n" is
// accepted). A CR stays in its line, where the character check finds it.
Lines SplitAtNewlines(std::string_view text) {
  Lines lines;
  if (text.empty()) return lines;
  if (text.back() == '\n') text.remove_suffix(1);
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find('\n', from);
    lines.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  return lines;
}

// The text as the guide box holds it: lines joined by "\n".
std::string JoinLines(const Lines& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

std::size_t CharCount(std::string_view text) { return core::utf8::CharCount(text); }

std::string Repeat(const std::string& piece, std::size_t count) {
  std::string result;
  for (std::size_t i = 0; i < count; ++i) result += piece;
  return result;
}

std::string Heading(const GuideCase& guide, std::size_t section) {
  return guide.marker + guide.titles[section];
}

std::string Underline(const std::string& title) { return "  " + Repeat(kMacron, CharCount(title)); }

std::optional<std::size_t> FindLine(const Lines& lines, const std::string& wanted, std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i] == wanted) return i;
  return std::nullopt;
}

std::string Where(std::size_t line) { return "line " + std::to_string(line) + ": "; }

std::size_t CountOccurrences(std::string_view text, std::string_view needle) {
  std::size_t count = 0;
  for (std::size_t at = text.find(needle); at != std::string_view::npos;
       at = text.find(needle, at + needle.size()))
    ++count;
  return count;
}

// ---------------------------------------------------------------------------
// The checks.

// Contents, hint and the lines up to the first heading.
Faults CheckOpening(const Lines& lines, const GuideCase& guide) {
  const std::size_t n = guide.titles.size();
  Lines expected = {"Obsah:"};
  for (const std::string& title : guide.titles) expected.push_back("\t" + title);
  expected.insert(expected.end(), {"", guide.hint1, guide.hint2, "", "", "\t"});

  Faults faults;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (i >= lines.size()) {
      faults.push_back(Where(i) + "missing, expected \"" + expected[i] + "\"");
    } else if (lines[i] != expected[i]) {
      faults.push_back(Where(i) + "\"" + lines[i] + "\", expected \"" + expected[i] + "\"");
    }
  }
  if (lines.size() <= n + 7) faults.push_back("no section follows the contents");
  return faults;
}

// Headings in contents order, each with its underline, a body, and exactly
// three empty lines before the next heading; no other line starts with the
// heading marker.
Faults CheckSections(const Lines& lines, const GuideCase& guide) {
  const std::size_t n = guide.titles.size();
  Faults faults;
  std::size_t heading = n + 7;
  for (std::size_t section = 0; section < n; ++section) {
    if (heading >= lines.size() || lines[heading] != Heading(guide, section)) {
      faults.push_back(Where(heading) + "expected the heading \"" + Heading(guide, section) + "\"");
      return faults;
    }
    const std::size_t underline = heading + 1;
    if (underline >= lines.size() || lines[underline] != Underline(guide.titles[section]))
      faults.push_back(Where(underline) + "expected the underline of \"" + guide.titles[section] + "\"");
    const std::size_t body = heading + 2;

    if (section + 1 == n) {
      bool has_text = false;
      for (std::size_t i = body; i < lines.size(); ++i) has_text = has_text || !lines[i].empty();
      if (!has_text) faults.push_back("the section \"" + guide.titles[section] + "\" has no body");
      break;
    }
    const std::optional<std::size_t> next = FindLine(lines, Heading(guide, section + 1), body);
    if (!next) {
      faults.push_back("no heading \"" + Heading(guide, section + 1) + "\" after line " +
                       std::to_string(heading));
      return faults;
    }
    if (*next < body + 4 || lines[*next - 4].empty() || !lines[*next - 3].empty() ||
        !lines[*next - 2].empty() || !lines[*next - 1].empty())
      faults.push_back(Where(*next) + "a body and exactly three empty lines must come before \"" +
                       lines[*next] + "\"");
    heading = *next;
  }

  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with(guide.marker) && !FindLine(guide.titles, lines[i].substr(guide.marker.size())))
      faults.push_back(Where(i) + "starts with the heading marker but is no heading");
  }
  return faults;
}

// Marker + title occurs once in the whole text, compared as the guide's search
// compares: without regard to letter case.
Faults CheckHeadingsUnique(const Lines& lines, const GuideCase& guide) {
  const std::string upper = core::UpperCaseText(JoinLines(lines));
  Faults faults;
  for (std::size_t section = 0; section < guide.titles.size(); ++section) {
    const std::size_t count = CountOccurrences(upper, core::UpperCaseText(Heading(guide, section)));
    if (count != 1)
      faults.push_back("\"" + Heading(guide, section) + "\" occurs " + std::to_string(count) + " times");
  }
  return faults;
}

// A double-click on any word of a contents entry finds its heading: the
// search for marker + entry (leading TAB and spaces dropped) that starts 10
// characters after the clicked word lands on the first character of the
// heading line.
Faults CheckNavigation(const Lines& lines, const GuideCase& guide) {
  const std::string text = JoinLines(lines);
  std::vector<std::size_t> line_start = {0};
  for (const std::string& line : lines) line_start.push_back(line_start.back() + CharCount(line) + 1);

  Faults faults;
  for (std::size_t y = 1; y <= guide.titles.size() && y < lines.size(); ++y) {
    const std::optional<std::size_t> heading = FindLine(lines, Heading(guide, y - 1));
    if (!heading) {
      faults.push_back("no heading line for the contents entry \"" + guide.titles[y - 1] + "\"");
      continue;
    }
    const std::string needle = guide.marker + core::TrimLeadingChars(lines[y], " \t");
    // Character positions in the line where a word starts.
    std::vector<std::size_t> word_starts;
    bool in_word = false;
    std::size_t column = 0;
    for (std::size_t pos = 0; pos < lines[y].size(); ++column) {
      const core::utf8::Unit unit = core::utf8::DecodeAt(lines[y], pos);
      const bool blank = !unit.raw && (unit.code_point == U' ' || unit.code_point == U'\t');
      if (!blank && !in_word) word_starts.push_back(column);
      in_word = !blank;
      pos += unit.length;
    }
    for (const std::size_t word : word_starts) {
      const std::optional<std::size_t> found = core::FindInText(text, needle, line_start[y] + word + 10);
      if (!found || *found != line_start[*heading])
        faults.push_back(Where(y) + "a double-click on the word at column " + std::to_string(word) +
                         " does not reach line " + std::to_string(*heading));
    }
  }
  return faults;
}

std::size_t Columns(std::string_view line) {
  std::size_t columns = 0;
  for (std::size_t pos = 0; pos < line.size();) {
    const core::utf8::Unit unit = core::utf8::DecodeAt(line, pos);
    columns += (!unit.raw && unit.code_point == U'\t') ? kTabColumns : 1;
    pos += unit.length;
  }
  return columns;
}

// Every line shows as one line in the guide box.
Faults CheckWidths(const Lines& lines, const GuideCase& guide) {
  Faults faults;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Columns(lines[i]) > guide.max_columns)
      faults.push_back(Where(i) + std::to_string(Columns(lines[i])) + " columns, at most " +
                       std::to_string(guide.max_columns) + " fit");
  }
  return faults;
}

// The home page address stands on a body line of "O programe" and nowhere
// else: a double-click on any line holding it opens the browser.
Faults CheckHomePage(const Lines& lines, const GuideCase& guide) {
  Faults faults;
  if (kHomePage.empty()) return {"the home page address is empty"};
  std::optional<std::size_t> about;
  for (std::size_t section = 0; section < guide.titles.size(); ++section)
    if (guide.titles[section] == "O programe") about = FindLine(lines, Heading(guide, section));
  if (!about) return {"no heading \"" + guide.marker + "O programe\""};
  std::size_t about_end = *about + 1;
  while (about_end < lines.size() && !lines[about_end].starts_with(guide.marker)) ++about_end;

  bool in_about = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(kHomePage) == std::string::npos) continue;
    if (i >= *about + 2 && i < about_end) {
      in_about = true;
    } else {
      faults.push_back(Where(i) + "holds the home page address outside the body of \"O programe\"");
    }
  }
  if (!in_about) faults.push_back("no line of \"O programe\" shows the home page address");
  return faults;
}

// UTF-8 with "\n" line ends only, the placeholder replaced, no cipher
// delimiter "{|}", and TABs only where the layout puts them.
Faults CheckCharacters(const Lines& lines, const GuideCase& guide) {
  Faults faults;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!core::utf8::IsValid(line)) faults.push_back(Where(i) + "is not valid UTF-8");
    if (line.find('\r') != std::string::npos) faults.push_back(Where(i) + "holds a carriage return");
    if (line.find("{|}") != std::string::npos) faults.push_back(Where(i) + "holds \"{|}\"");
    if (line.find(kPlaceholder) != std::string::npos)
      faults.push_back(Where(i) + "still holds " + kPlaceholder);
    if (i == 0 && line.starts_with("\xEF\xBB\xBF")) faults.push_back(Where(i) + "starts with a byte-order mark");
    const bool tab_allowed = (i >= 1 && i <= guide.titles.size()) || i == guide.titles.size() + 6;
    if (!tab_allowed && line.find('\t') != std::string::npos) faults.push_back(Where(i) + "holds a TAB");
  }
  return faults;
}

enum class Check { Opening, Sections, HeadingsUnique, Navigation, Widths, HomePage, Characters };

Faults RunCheck(Check check, const Lines& lines, const GuideCase& guide) {
  switch (check) {
    case Check::Opening: return CheckOpening(lines, guide);
    case Check::Sections: return CheckSections(lines, guide);
    case Check::HeadingsUnique: return CheckHeadingsUnique(lines, guide);
    case Check::Navigation: return CheckNavigation(lines, guide);
    case Check::Widths: return CheckWidths(lines, guide);
    case Check::HomePage: return CheckHomePage(lines, guide);
    case Check::Characters: return CheckCharacters(lines, guide);
  }
  return {"unknown check"};
}

std::string GuideName(const GuideCase& guide) { return guide.program; }

void PrintTo(const GuideCase& guide, std::ostream* out) { *out << guide.program; }

// ---------------------------------------------------------------------------
// The configured texts pass every check.

class GuideText : public ::testing::TestWithParam<GuideCase> {
 protected:
  void SetUp() override {
    text_ = ReadFile(GetParam().file);
    ASSERT_FALSE(text_.empty()) << "cannot read " << GetParam().file;
    lines_ = SplitAtNewlines(text_);
  }
  std::string text_;
  Lines lines_;
};

TEST_P(GuideText, OpensWithContentsHintAndTabLine) {
  EXPECT_EQ(CheckOpening(lines_, GetParam()), Faults{});
}

TEST_P(GuideText, SectionsFollowTheContentsWithUnderlinesAndSpacing) {
  EXPECT_EQ(CheckSections(lines_, GetParam()), Faults{});
}

TEST_P(GuideText, MarkerAndTitleOccurOnlyInTheHeading) {
  EXPECT_EQ(CheckHeadingsUnique(lines_, GetParam()), Faults{});
}

TEST_P(GuideText, ContentsEntriesLeadToTheirHeadings) {
  EXPECT_EQ(CheckNavigation(lines_, GetParam()), Faults{});
}

TEST_P(GuideText, EveryLineFitsTheGuideBox) {
  EXPECT_EQ(CheckWidths(lines_, GetParam()), Faults{});
}

TEST_P(GuideText, HomePageStandsOnlyInTheAboutSection) {
  EXPECT_EQ(CheckHomePage(lines_, GetParam()), Faults{});
}

TEST_P(GuideText, HoldsOnlyPlainLinesOfUtf8) {
  EXPECT_EQ(CheckCharacters(lines_, GetParam()), Faults{});
  EXPECT_EQ(text_.back(), '\n');
}

TEST_P(GuideText, ResourceHoldsTheConfiguredText) {
  const std::string resource = app_assets::readText(QString::fromUtf8(GetParam().resource)).toStdString();
  EXPECT_EQ(resource, text_) << GetParam().resource;
}

INSTANTIATE_TEST_SUITE_P(Programs, GuideText, ::testing::ValuesIn(Guides()),
                         [](const ::testing::TestParamInfo<GuideCase>& info) { return GuideName(info.param); });

// ---------------------------------------------------------------------------
// Each check notices its fault in an otherwise correct text.

struct FaultCase {
  const char* name;
  Check check;
  std::function<void(Lines&, const GuideCase&)> inject;
};

std::size_t LineOf(const Lines& lines, const std::string& wanted) {
  const std::optional<std::size_t> at = FindLine(lines, wanted);
  return at ? *at : lines.size();
}

std::size_t HomePageLine(const Lines& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(kHomePage) != std::string::npos) return i;
  return lines.size();
}

const std::vector<FaultCase>& FaultCases() {
  static const std::vector<FaultCase> cases = {
      {"ContentsEntryRenamed", Check::Opening,
       [](Lines& lines, const GuideCase&) { lines[3] = "\tOvládanie myškou"; }},
      {"HintWithPlainSpace", Check::Opening,
       [](Lines& lines, const GuideCase& guide) {
         std::string& hint = lines[guide.titles.size() + 3];
         hint.replace(hint.find(kNoBreakSpace), kNoBreakSpace.size(), " ");
       }},
      {"OnlyOneEmptyLineAfterHint", Check::Opening,
       [](Lines& lines, const GuideCase& guide) { lines.erase(lines.begin() + guide.titles.size() + 4); }},
      {"UnderlineCountsBytes", Check::Sections,
       [](Lines& lines, const GuideCase& guide) {
         lines[LineOf(lines, Heading(guide, 0)) + 1] = "  " + Repeat(kMacron, guide.titles[0].size());
       }},
      {"FourEmptyLinesBeforeHeading", Check::Sections,
       [](Lines& lines, const GuideCase& guide) {
         lines.insert(lines.begin() + LineOf(lines, Heading(guide, 2)), "");
       }},
      {"TwoEmptyLinesBeforeHeading", Check::Sections,
       [](Lines& lines, const GuideCase& guide) {
         lines.erase(lines.begin() + LineOf(lines, Heading(guide, 2)) - 1);
       }},
      {"MarkerStartsBodyLine", Check::Sections,
       [](Lines& lines, const GuideCase& guide) {
         lines.insert(lines.begin() + LineOf(lines, Heading(guide, 1)) + 2, guide.marker + "poznámka");
       }},
      {"TitleRepeatedInCapitals", Check::HeadingsUnique,
       [](Lines& lines, const GuideCase& guide) {
         lines.insert(lines.begin() + LineOf(lines, Heading(guide, 0)) + 2,
                      "Pozri" + core::UpperCaseText(Heading(guide, 3)));
       }},
      {"ContentsEntryWithTrailingSpace", Check::Navigation,
       [](Lines& lines, const GuideCase&) { lines[2] += " "; }},
      {"HeadingMissing", Check::Navigation,
       [](Lines& lines, const GuideCase& guide) { lines[LineOf(lines, Heading(guide, 4))] += "!"; }},
      {"LineTooLong", Check::Widths,
       [](Lines& lines, const GuideCase& guide) {
         lines.insert(lines.begin() + LineOf(lines, Heading(guide, 0)) + 2,
                      Repeat("ž", guide.max_columns + 1));
       }},
      {"TabWidensLine", Check::Widths,
       [](Lines& lines, const GuideCase& guide) {
         lines.insert(lines.begin() + LineOf(lines, Heading(guide, 0)) + 2,
                      "\t" + std::string(guide.max_columns - 4, 'x'));
       }},
      {"AddressInContents", Check::HomePage,
       [](Lines& lines, const GuideCase&) { lines[5] += " " + kHomePage; }},
      {"AddressInFirstSection", Check::HomePage,
       [](Lines& lines, const GuideCase& guide) {
         lines.insert(lines.begin() + LineOf(lines, Heading(guide, 0)) + 2, "  " + kHomePage);
       }},
      {"AddressMissing", Check::HomePage,
       [](Lines& lines, const GuideCase&) { lines.erase(lines.begin() + HomePageLine(lines)); }},
      {"CipherDelimiter", Check::Characters,
       [](Lines& lines, const GuideCase& guide) { lines[LineOf(lines, Heading(guide, 0)) + 2] += "{|}"; }},
      {"CarriageReturn", Check::Characters,
       [](Lines& lines, const GuideCase& guide) { lines[LineOf(lines, Heading(guide, 1)) + 2] += "\r"; }},
      {"PlaceholderLeft", Check::Characters,
       [](Lines& lines, const GuideCase&) { lines[HomePageLine(lines)] = "  " + kPlaceholder; }},
      {"TabInBody", Check::Characters,
       [](Lines& lines, const GuideCase& guide) { lines[LineOf(lines, Heading(guide, 1)) + 2] += "\tx"; }},
  };
  return cases;
}

void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

class GuideFault : public ::testing::TestWithParam<std::tuple<GuideCase, FaultCase>> {};

TEST_P(GuideFault, IsReportedByItsCheck) {
  const auto& [guide, fault] = GetParam();
  const Lines good = SplitAtNewlines(ReadFile(guide.file));
  ASSERT_EQ(RunCheck(fault.check, good, guide), Faults{}) << "the configured text must pass first";

  Lines broken = good;
  fault.inject(broken, guide);
  ASSERT_NE(broken, good);
  EXPECT_NE(RunCheck(fault.check, broken, guide), Faults{}) << fault.name << " went unnoticed";
}

INSTANTIATE_TEST_SUITE_P(
    Programs, GuideFault, ::testing::Combine(::testing::ValuesIn(Guides()), ::testing::ValuesIn(FaultCases())),
    [](const ::testing::TestParamInfo<std::tuple<GuideCase, FaultCase>>& info) {
      return GuideName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
