/*
 * Converts between questions and the records and lines of a .test file. For reading, ReadTestLines
 * lets the core decipher and split the file, then QuestionsFromRecords turns each record that is
 * not blank into a Candidate. For writing, RecordsFor adapts the texts to what a record can hold
 * and builds the records, and TestFileBytes wraps them in a complete file. Texts are QString here
 * and std::string in the core, converted as UTF-8 at the border.
 */
#include "interchange/test_file.h"

#include "core/grade_scale.h"
#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "core/text_utils.h"

namespace interchange {

namespace {

QString FromCore(const std::string& text) { return QString::fromStdString(text); }

bool IsBlank(const core::QuestionRecord& record) {
  // White space alone counts as nothing, in the text and in the answers. A single flag of "1" is
  // enough to make the record not blank, so it is then judged like a written one.
  if (!QString::fromStdString(record.text).trimmed().isEmpty()) return false;
  for (const core::Answer& answer : record.answers)
    if (!QString::fromStdString(answer.text).trimmed().isEmpty()) return false;
  for (const std::string& flag : record.flags)
    if (flag == "1") return false;
  return true;
}

// Changes `text` by replacing every `find`; tells whether there was one.
bool ReplaceIn(QString& text, const QString& find, const QString& replacement) {
  if (!text.contains(find)) return false;
  text.replace(find, replacement);
  return true;
}

}  // namespace

bool IsBlankRecord(const std::string& record) { return IsBlank(core::ParseQuestionRecord(record)); }

Bank QuestionsFromRecords(const core::LineList& records, int firstLine) {
  Bank bank;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const core::QuestionRecord record = core::ParseQuestionRecord(records[i]);
    if (IsBlank(record)) continue;
    Candidate candidate;
    candidate.line = firstLine + static_cast<int>(i);
    candidate.text = FromCore(record.text);
    for (std::size_t a = 0; a < 4; ++a) {
      candidate.answers.push_back(FromCore(record.answers[a].text));
      candidate.right.push_back(record.flags[a] == "1");
    }
    Accept(bank, std::move(candidate));
  }
  return bank;
}

Bank ReadTestLines(core::LineList stored) {
  Bank bank;
  core::TestDocument doc;
  doc.storedLines = std::move(stored);
  // Must come first: the sections below are looked up in the plain lines of `doc`, and nothing
  // else here fills them.
  switch (core::TestDecrypt(doc)) {
    case core::DecryptResult::Empty:
      bank.unreadable = true;
      bank.problems.push_back({0, QStringLiteral("súbor je prázdny")});
      return bank;
    case core::DecryptResult::Changed:
      // The check dropped the empty lines at the end: the last line left is
      // the key line.
      bank.unreadable = true;
      bank.problems.push_back({static_cast<int>(doc.storedLines.size()),
                               QStringLiteral("súbor bol zmenený alebo nie je test (kľúč súboru nesedí)")});
      return bank;
    // Reading gives these two; the lines here were read before, so they
    // stand only so that no result passes as a good one.
    case core::DecryptResult::Unreadable:
    case core::DecryptResult::TooLarge:
      bank.unreadable = true;
      bank.problems.push_back({0, QStringLiteral("súbor sa nedá prečítať")});
      return bank;
    case core::DecryptResult::Ok:
      break;
  }
  // Index 0 is a valid place, so only a negative result means there is no such section; `testInfo`
  // then keeps its defaults.
  if (const int info = core::FindSection(doc.plainLines, core::kSectionInfo); info >= 0)
    bank.testInfo = core::ReadInfo(doc.plainLines, info);
  core::ReadAllSections(doc);
  const int section = core::FindSection(doc.plainLines, core::kSectionQuestions);
  // A plain line after the information block stands one line lower in the
  // file ("[Test]" comes before it); lines are counted from 1.
  Bank questions = QuestionsFromRecords(doc.memQuestions, section + 3);
  // Moved one by one because assigning the whole bank would wipe the `testInfo` set above.
  bank.questions = std::move(questions.questions);
  bank.problems = std::move(questions.problems);
  return bank;
}

const std::array<QString, 4>& DefaultLabels() {
  // Static, so the reference stays valid for callers and for the default argument of RecordsFor.
  static const std::array<QString, 4> labels = {QStringLiteral("&A"), QStringLiteral("&B"),
                                                QStringLiteral("&C"), QStringLiteral("&D")};
  return labels;
}

Records RecordsFor(const std::vector<Question>& questions, int firstNumber,
                   const std::array<QString, 4>& labels) {
  Records result;
  int number = firstNumber;
  const QString brokenBrace = QStringLiteral("{\n}");
  const QString keptBrace = QStringLiteral("{ \n}");
  for (const Question& source : questions) {
    Question question = source;
    // A record has no title, and `questions` must match what reading the records gives.
    question.title.clear();
    // "|" has to be replaced before the braces are looked at: "{|}" first becomes a brace, a line
    // break and a brace, and only then can the space be put in.
    bool pipe = ReplaceIn(question.text, QStringLiteral("|"), QStringLiteral("\n"));
    const bool separator = ReplaceIn(question.text, QStringLiteral("{;}"), QStringLiteral("{,}"));
    bool brace = ReplaceIn(question.text, brokenBrace, keptBrace);
    bool semicolon = false;
    for (QString& answer : question.answers) {
      // ReplaceIn stands on the left so that it runs for every answer; with `pipe` first, a change
      // already found would skip the replacement. The flags collect over the text and all answers,
      // giving one report per kind of change.
      pipe = ReplaceIn(answer, QStringLiteral("|"), QStringLiteral("\n")) || pipe;
      semicolon = ReplaceIn(answer, QStringLiteral(";"), QStringLiteral(",")) || semicolon;
      brace = ReplaceIn(answer, brokenBrace, keptBrace) || brace;
    }
    // What is left after the changes, as a reader will see it.
    question.text = CleanText(question.text);
    bool empty = question.text.isEmpty();
    for (QString& answer : question.answers) {
      answer = CleanText(answer);
      empty = empty || answer.isEmpty();
    }
    if (empty) {
      // Leaves before the changes are reported and before a number is used, so a skipped question
      // has one problem and leaves no gap in the numbering.
      Skip(result.problems, source.line, QStringLiteral("text by bol v teste prázdny (obsahuje len znaky „|“)"));
      continue;
    }
    const auto report = [&](bool changed, const char* what) {
      // The messages hold characters outside ASCII, so they are decoded as UTF-8.
      if (changed) result.problems.push_back({source.line, QString::fromUtf8(what)});
    };
    report(pipe, "znak „|“ zapísaný ako zalomenie riadku (test ho tak číta)");
    report(separator, "„{;}“ v texte otázky zapísané ako „{,}“");
    report(semicolon, "„;“ v odpovedi zapísaná ako „,“");
    report(brace, "za „{“ pred zalomením riadku a „}“ pridaná medzera");

    std::array<core::Answer, 4> answers;
    for (std::size_t i = 0; i < 4; ++i)
      answers[i] = {labels[i].toStdString(), question.answers[i].toStdString()};
    result.records.push_back(
        core::BuildQuestionRecord(number++, question.text.toStdString(), answers, question.correct));
    // Moved only after the record is built from it. `records` and `questions` stay in step, index
    // by index.
    result.questions.push_back(std::move(question));
  }
  return result;
}

QString VersionValue(const QString& version, const QDate& date, const QString& separator) {
  // Drops a date from an earlier save, so saving again replaces it instead of adding a second one.
  const QString firstWord = version.section(QLatin1Char(' '), 0, 0);
  const QChar zero(QLatin1Char('0'));
  // Day and month are padded to two digits: day 5 of month 3 with the separator "." starts
  // "05.03.". The separator goes in last, so a "%" in it is not taken for a place marker of arg().
  const QString day = QStringLiteral("%1/%2/%3")
                          .arg(date.day(), 2, 10, zero)
                          .arg(date.month(), 2, 10, zero)
                          .arg(date.year(), 4, 10, zero)
                          .replace(QLatin1Char('/'), separator);
  return firstWord + QStringLiteral(" (") + day + QLatin1Char(')');
}

QString LeftCharacters(const QString& text, int limit) {
  qsizetype i = 0;
  for (int counted = 0; i < text.size() && counted < limit; ++counted) {
    // `i` counts UTF-16 units and `counted` characters. A surrogate pair moves `i` by two, so the
    // cut never splits one; a lone surrogate counts as one character. A limit of zero or less
    // gives an empty text.
    const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    i += pair ? 2 : 1;
  }
  return text.left(i);
}

QString FileNameRule(const QString& name) {
  // One character replaces one, so the length changes only through the cut: "unit 1.a" becomes
  // "unit_1_a".
  QString result = name;
  for (QChar& c : result)
    if (QStringLiteral(" /\\?%*:|\"<>.").contains(c)) c = QLatin1Char('_');
  return LeftCharacters(result, kFileNameLimit);
}

QByteArray TestFileBytes(const core::LineList& records, const TestFileInfo& info) {
  core::PlainTest test;
  test.info.fileName = info.fileName.toStdString();
  // The information fields other than this one are taken as given; none is cut to its limit here.
  test.info.version = VersionValue(info.version, info.date, info.dateSeparator).toStdString();
  test.info.idt = std::string(core::kAcceptedIdt);
  test.info.type = std::string(core::kAcceptedType);
  test.info.author = info.author.toStdString();
  test.info.name = info.name.toStdString();
  test.info.description = info.description.toStdString();
  test.info.comment = info.comment.toStdString();
  test.info.verified = std::string(core::kEditorStamp);
  test.questions = records;
  // The scale is made for the number of records, so a blank record counts as well.
  test.grades = core::PresetScale(static_cast<int>(core::GradePreset::Basic), static_cast<int>(records.size()));
  test.instructions = core::SplitLines(core::kDefaultInstructions);

  core::TestDocument doc;
  // The order is fixed: the layout gives the plain lines, TestCrypt works on them, and the bytes
  // are taken from the document after that.
  doc.plainLines = core::BuildPlainLayout(test);
  core::TestCrypt(doc);
  return QByteArray::fromStdString(core::StoredFileBytes(doc));
}

}  // namespace interchange
