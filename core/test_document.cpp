#include "core/test_document.h"

#include "core/text_utils.h"

namespace core {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

int FindLineStartingWith(const LineList& lines, std::string_view prefix) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (StartsWith(lines[i], prefix)) return static_cast<int>(i);
  return -1;
}

}  // namespace

int FindSection(const LineList& text, std::string_view name) {
  std::string key;
  key.reserve(name.size() + 2);
  key.append("[").append(name).append("]");
  return FindLineStartingWith(text, key);
}

int FindNorm(const LineList& norms, std::string_view id) { return FindLineStartingWith(norms, id); }

void ReadSection(const LineList& text, std::string_view name, LineList& target) {
  target.clear();
  const int section = FindSection(text, name);
  if (section < 0) return;
  for (std::size_t i = static_cast<std::size_t>(section) + 1; i < text.size(); ++i) {
    const std::string& line = text[i];
    if (line.empty()) break;
    target.push_back(line == "|" ? std::string() : line);
  }
}

std::string InfoValue(const LineList& text, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= text.size()) return {};
  const std::string& line = text[static_cast<std::size_t>(index)];
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return {};
  return UnfoldLineBreaks(std::string_view(line).substr(equals + 1));
}

TestInfo ReadInfo(const LineList& text, int info_index) {
  TestInfo info;
  for (std::size_t i = 0; i < kInfoValues.size(); ++i)
    info.*kInfoValues[i] = InfoValue(text, info_index + 1 + static_cast<int>(i));
  return info;
}

void ReadAllSections(TestDocument& doc) {
  ReadSection(doc.plainLines, kSectionQuestions, doc.memQuestions);
  ReadSection(doc.plainLines, kSectionFactors, doc.memFactors);
  ReadSection(doc.plainLines, kSectionNorms, doc.memNorms);
  ReadSection(doc.plainLines, kSectionInterpretations, doc.memInterpretations);
  ReadSection(doc.plainLines, kSectionInstructions, doc.memInstructions);
}

std::string FoldLineBreaks(std::string_view text) {
  // Most texts have no line break at all.
  if (FindLineBreak(text) == std::string_view::npos) return std::string(text);
  // CR LF first, then any lone CR or LF, so that no line break can ever split
  // a record across lines of the file.
  std::string folded = ReplaceAll(text, kCrLf, "|");
  for (char& c : folded)
    if (c == '\r' || c == '\n') c = '|';
  return folded;
}

std::string UnfoldLineBreaks(std::string_view text) { return ReplaceAll(text, "|", kCrLf); }

std::string GradeRow(std::string_view label, std::string_view value) {
  // A row of nothing but the separating space would read back as an empty
  // line (stored lines lose their trailing spaces) and end the section there,
  // dropping every later row; a no-break space keeps such a row in place.
  if (label.empty() && value.empty()) return std::string(kNoBreakSpace) + " ";
  return ReplaceAll(label, " ", kNoBreakSpace) + " " + ReplaceAll(value, " ", kNoBreakSpace);
}

std::pair<std::string, std::string> SplitGradeRow(std::string_view row) {
  std::string rest(row);
  std::string label = CutToken(" ", rest);
  return {std::move(label), std::move(rest)};
}

LineList BuildPlainLayout(const PlainTest& test) {
  const TestInfo& info = test.info;
  LineList text;
  text.reserve(30 + test.questions.size() + 2 * test.grades.size() + test.instructions.size());
  // Values are single-line texts; any line break in them is folded.
  const auto add_value = [&](std::string_view key, std::string_view value) {
    text.push_back(std::string(key) + "=" + FoldLineBreaks(value));
  };
  text.emplace_back("[Info]");
  add_value("FileName", info.fileName);
  add_value("Version", info.version);
  add_value("IDT", info.idt);
  add_value("Type", info.type);
  add_value("Author", info.author);
  add_value("Name", info.name);
  add_value("Description", info.description);
  add_value("Comment", info.comment);
  add_value("Verified", info.verified);
  add_value("VerifyKey", info.verifyKey);
  text.emplace_back();

  text.emplace_back("[Questions]");
  for (const std::string& record : test.questions) text.push_back(FoldLineBreaks(record));
  text.emplace_back();

  text.emplace_back("[Factors]");
  text.emplace_back();

  text.emplace_back("[Norms]");
  text.emplace_back(kNormComment);
  text.emplace_back(kNormHeader);
  for (const GradeScaleRow& row : test.grades)
    text.push_back(FoldLineBreaks(GradeRow(row.grade, row.bound)));
  text.emplace_back();

  text.emplace_back("[Interpretations]");
  text.emplace_back(kNormComment);
  text.emplace_back(kNormHeader);
  for (const GradeScaleRow& row : test.grades)
    text.push_back(FoldLineBreaks(GradeRow(row.grade, row.interpretation)));
  text.emplace_back();

  text.emplace_back("[Instructions]");
  // A line of nothing but spaces is written as an empty one: stored lines
  // lose their trailing spaces, and an empty line would end the section.
  for (const std::string& line : test.instructions)
    text.push_back(line.find_first_not_of(' ') == std::string::npos ? std::string("|")
                                                                     : FoldLineBreaks(line));
  text.emplace_back();
  return text;
}

}  // namespace core
